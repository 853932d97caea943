/*
 * Resolves a path of names to a node by a depth-first search that backtracks. findVisibleNode
 * chooses the roots and findBelow walks down from each; a root's own name is not compared, just
 * those of its descendants.
 */
#include "platform/desktop/NodeFinder.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace desktop {

namespace {

// Needs segment < path.size(). For a/b, a child called "a" is searched for "b" first; if that
// fails, the same child is searched again for "a", so a/a/b is still found.
engine::Node* findBelow(engine::Node* root, const std::vector<std::string>& path, size_t segment) {
    root->sortAllChildren();
    for (engine::Node* child : root->getChildren()) {
        // Skipping a hidden child skips its whole subtree, whatever the flags below it say.
        if (!child->isVisible()) continue;
        if (child->getName() == path[segment]) {
            if (segment + 1 == path.size()) return child;
            if (engine::Node* found = findBelow(child, path, segment + 1)) return found;
        }
        if (engine::Node* found = findBelow(child, path, segment)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Node* findVisibleNode(const std::vector<std::string>& path) {
    if (path.empty()) return nullptr;
    auto* director = engine::Director::getInstance();
    for (engine::Node* root : {director->getNotificationNode(), static_cast<engine::Node*>(director->getRunningScene())}) {
        if (!root || !root->isVisible()) continue;
        if (engine::Node* found = findBelow(root, path, 0)) return found;
    }
    return nullptr;
}

engine::Vec2 centreInWorld(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

std::string joinPath(const std::vector<std::string>& path) {
    std::string joined;
    for (const std::string& segment : path) joined += (joined.empty() ? "" : "/") + segment;
    return joined;
}

}  // namespace desktop
