#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class ActionTimeline;
class Node;

// Turns the bytes of a scene file (".csb": UTF-8 JSON, docs/scene-files.md) into what it
// describes. The tree and the timeline are read separately from the same bytes, so each tree can
// be given a timeline of its own. Bytes that are not a well-formed scene file give null. To build
// both from one parse, use SceneFile.
class CSLoader {
public:
    // The root of a new node tree, autoreleased.
    static Node* createNode(const std::vector<uint8_t>& bytes);
    // A new timeline over the file's animations, autoreleased and not yet started on a tree; a
    // file without animations gives an empty one.
    static ActionTimeline* createTimeline(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
