#pragma once

#include <string>
#include <vector>

#include "engine/actions/Easing.h"

namespace engine {

class Node;

// What a track of a timeline animates on its node.
enum class TimelineProperty { POSITION, SCALE, ROTATION, OPACITY, VISIBLE, COLOR };

// The value of one property at one frame. Up to three numbers: x and y for position and scale,
// degrees for rotation, 0..255 for opacity, 0 or 1 for visibility, red, green and blue for colour.
struct TimelineKeyFrame {
    int frame = 0;
    float value[3] = {0.f, 0.f, 0.f};
    // How the value travels to the next key frame: along the curve, or held until it when set.
    Easing easing = Easing::Linear;
    bool hold = false;
};

// The key frames of one property of one node. The node is named by a path from the tree's root:
// each "/"-separated name is searched below the node the previous one found ("" is the root).
// Between key frames the value is interpolated with the easing of the earlier one; before the
// first key frame and after the last, their values hold. Visibility never interpolates.
class TimelineTrack {
public:
    TimelineTrack(std::string nodePath, TimelineProperty property, std::vector<TimelineKeyFrame> keyFrames);

    const std::string& getNodePath() const { return _nodePath; }
    TimelineProperty getProperty() const { return _property; }
    const std::vector<TimelineKeyFrame>& getKeyFrames() const { return _keyFrames; }

    // Sets the property of `node` to its value at `frame` (fractions of a frame interpolate).
    void apply(Node* node, double frame) const;

private:
    std::string _nodePath;
    TimelineProperty _property;
    std::vector<TimelineKeyFrame> _keyFrames;
};

}  // namespace engine
