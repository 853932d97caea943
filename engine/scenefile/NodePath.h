#pragma once

#include <string>

namespace engine {

class Node;

// The node a path names below `root`: each "/"-separated name is searched depth-first below the
// node the previous name found, so "wooden_part/betNode" and a bare "betNode" both work. An empty
// path is the root itself; null when a name is not found.
Node* findNodeByPath(Node* root, const std::string& path);

}  // namespace engine
