/*
 * Resolves slash-separated paths by searching for each name below the previous match.
 */
#include "engine/scenefile/NodePath.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {

Node* findDescendant(Node* parent, const std::string& name) {
    for (Node* child : parent->getChildren()) {
        // A child is tested before its own descendants, and its whole subtree before the next
        // sibling, so the first match in that order wins.
        if (child->getName() == name) return child;
        if (Node* found = findDescendant(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Node* findNodeByPath(Node* root, const std::string& path) {
    Node* node = root;
    size_t begin = 0;
    while (node && begin < path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        node = findDescendant(node, path.substr(begin, end - begin));
        begin = end + 1;
    }
    return node;
}

}  // namespace engine
