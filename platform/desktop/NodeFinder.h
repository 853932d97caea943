#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace desktop {

// Finds what a scenario names: the first shown node (it and every ancestor visible) called
// path[0] anywhere in the running scene, then path[1] below it, and so on. When the first match
// of a segment has nothing matching below it, later matches are tried. The overlay layer, drawn
// in front of the scene, is searched first. Null when nothing matches.
engine::Node* findVisibleNode(const std::vector<std::string>& path);

// The centre of a node's content rectangle in design coordinates, where a tap on it lands.
engine::Vec2 centreInWorld(const engine::Node* node);

// "a/b" for messages.
std::string joinPath(const std::vector<std::string>& path);

}  // namespace desktop
