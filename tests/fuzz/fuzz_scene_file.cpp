// Scene files (.csb): a valid file builds the same tree every time, and its timeline; the check
// without a build finds the same.
#include <vector>

#include "FuzzSupport.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/ActionTimeline.h"
#include "engine/scenefile/SceneFile.h"

namespace {

size_t countNodes(engine::Node* node) {
    size_t count = 1;
    for (engine::Node* child : node->getChildren()) count += countNodes(child);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    engine::SceneFile file(std::vector<uint8_t>(data, data + size));
    if (file.isValid()) {
        engine::Node* first = file.createNode();
        engine::Node* second = file.createNode();
        fuzz::check((first == nullptr) == (second == nullptr), "a file builds a tree every time or never");
        fuzz::check(file.hasWellFormedTree() == (first != nullptr), "the check finds the trees a build gives");
        if (first) fuzz::check(countNodes(first) == countNodes(second), "every build has the same nodes");
        file.createTimeline();
    }
    fuzz::drainAutoreleased();
    return 0;
}
