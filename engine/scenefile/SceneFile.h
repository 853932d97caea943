#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace engine {

class ActionTimeline;
class Node;

// The parsed bytes of one scene file (UTF-8 JSON, docs/scene-files.md), from which any number of
// node trees and timelines can be built without parsing the bytes again.
class SceneFile {
public:
    static constexpr int FORMAT_VERSION = 1;

    explicit SceneFile(const std::vector<uint8_t>& bytes);
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;

    // Whether the bytes are JSON of this format's version; nothing can be built otherwise.
    bool isValid() const { return _valid; }
    // Why the bytes are not valid (no bytes, not JSON: what and where, another version); empty
    // when they are.
    const std::string& getProblem() const { return _problem; }
    // The root of a new node tree, autoreleased; null when the tree is malformed.
    Node* createNode() const;
    // Whether createNode() gives a tree, found by the same reading without giving any node its
    // fields, so no text is laid out and no picture looked up.
    bool hasWellFormedTree() const;
    // A new timeline, autoreleased and not started on any tree; null when the timeline is
    // malformed, empty when the file has none.
    ActionTimeline* createTimeline() const;

private:
    rapidjson::Document _document;
    bool _valid = false;
    std::string _problem;
};

}  // namespace engine
