#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scenefile/TimelineTrack.h"

namespace engine {

// A named stretch of a timeline, in frames.
struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

// The animations of a scene file: key-frame tracks over the nodes of one tree, played at 60
// frames per second between the frames of a named animation, once or looped. It runs as an
// action on the tree's root for as long as the tree lives (it is never done); while nothing
// plays it leaves the nodes alone. Played once, it stops on the end frame with the nodes at
// their values there; looped, time past the end frame carries on from the start frame.
class ActionTimeline : public Action {
public:
    static constexpr float FRAME_RATE = 60.f;

    static ActionTimeline* create();
    ~ActionTimeline() override;

    // A timeline over the same animations and tracks, not playing and not started on any tree.
    ActionTimeline* clone() const override;
    // A timeline has no reverse: null.
    ActionTimeline* reverse() const override { return nullptr; }
    bool isDone() const override { return false; }
    // Finds the node of every track in the tree below `target`.
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    // Building. Later animations of an existing name replace it.
    void addAnimationInfo(const AnimationInfo& info);
    void addTrack(const TimelineTrack& track);

    bool isAnimationInfoExists(const std::string& name) const;
    // A name not in the timeline gives an info with an empty name and frames 0 to 0.
    AnimationInfo getAnimationInfo(const std::string& name) const;

    // Plays the named animation from its start frame; an unknown name changes nothing.
    void play(const std::string& name, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    // Shows one frame and stops there.
    void gotoFrameAndPause(int frame);
    void pause() { _playing = false; }
    void resume() { _playing = true; }
    bool isPlaying() const { return _playing; }
    bool isLooping() const { return _loop; }

    // The frame now shown (rounded down) and the range being played.
    int getCurrentFrame() const;
    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _endFrame; }

protected:
    ActionTimeline();

private:
    // What clones share: built once when the scene file is read, never changed after that.
    struct Data {
        std::map<std::string, AnimationInfo> animations;
        std::vector<TimelineTrack> tracks;
    };
    Data& editableData();
    void bindNodes();
    void releaseNodes();
    void applyFrame();

    std::shared_ptr<Data> _data;
    // The node of each track in the tree it runs on, null where the tree has none. All but the
    // tree's root are retained: the root holds this timeline as its user object.
    std::vector<Node*> _trackNodes;
    Node* _boundRoot = nullptr;
    double _frame = 0.0;
    int _startFrame = 0;
    int _endFrame = 0;
    bool _playing = false;
    bool _loop = false;
    friend struct Create;
};

}  // namespace engine
