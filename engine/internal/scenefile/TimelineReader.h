#pragma once

#include <rapidjson/document.h>

namespace engine {

class ActionTimeline;

// Builds a scene file's timeline from its "timeline" object: the named animations and the
// key-frame tracks (docs/scene-files.md).
class TimelineReader {
public:
    // Autoreleased; null when the object is malformed: an unknown property or easing, a value of
    // the wrong shape, frames that are negative or not in increasing order, an animation whose
    // end comes before its start, or two animations of one name.
    static ActionTimeline* read(const rapidjson::Value& object);
};

}  // namespace engine
