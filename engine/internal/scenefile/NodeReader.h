#pragma once

#include <rapidjson/document.h>

#include "engine/internal/scenefile/JsonFields.h"

namespace engine {

class Node;

// Builds the node tree of a scene file from its "root" object: the node of each object's "type"
// with the common fields, the type's own fields and its children (docs/scene-files.md).
class NodeReader {
public:
    // Deeper trees are refused, so a hostile file cannot exhaust the stack.
    static constexpr int MAX_DEPTH = 64;

    // The tree, autoreleased; null when any object of it is malformed or of an unknown type.
    static Node* read(const rapidjson::Value& object);
    // Whether read() gives a tree, found by the same reading with no node given its fields: no
    // text is laid out and no picture looked up.
    static bool check(const rapidjson::Value& object);

private:
    static Node* read(const rapidjson::Value& object, int depth, JsonFields::Use use);
};

}  // namespace engine
