#pragma once

namespace engine {
class Node;
}

namespace engine::ui {

// Copies what every node has: geometry, appearance, z-order, name and tag. The user object stays
// with the original: it belongs to the tree it was attached to (a scene file's timeline).
void copyNodeProperties(const Node& from, Node& to);

// A deep copy of a node and its children: widgets clone themselves, the engine's plain nodes are
// rebuilt from their type and properties.
Node* cloneNode(const Node* model);

}  // namespace engine::ui
