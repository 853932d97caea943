#pragma once

#include <string>

namespace engine {
class Node;
}

namespace desktop {

// A node and everything below it as indented JSON: for each node its type, name, visible flag,
// world position (of its anchor point, in design coordinates), content size, text when it shows
// one, and children in drawing order.
std::string dumpNodeTree(engine::Node* root);

}  // namespace desktop
