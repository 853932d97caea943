#include "support/Factory.h"

#include <set>

#include "engine/base/Singletons.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformLog.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/ActionTimeline.h"
#include "engine/scenefile/SceneFile.h"

std::map<std::string, std::vector<uint8_t>> Factory::_dataCSB;
std::map<std::string, std::vector<engine::RefPtr<engine::Node>>> Factory::_totalNodes;

namespace {
// Scene files whose failure is on the log already.
std::set<std::string> _reportedFiles;

constexpr const char* kMalformedTree = "its node tree is malformed";
// A file whose animations cannot be read is not a usable scene file: screens play them.
constexpr const char* kMalformedTimeline = "its timeline is malformed";

// Why the file's `bytes`, parsed as `scene`, are no scene file; empty when they are one.
std::string problemOfBytes(const std::string& file, const std::vector<uint8_t>& bytes, const engine::SceneFile& scene) {
    if (bytes.empty()) return engine::FileUtils::getInstance()->isFileExist(file) ? "it is empty" : "it is missing";
    return scene.getProblem();
}
}  // namespace

Factory* Factory::share() {
    static Factory* instance = nullptr;
    if (!instance) {
        // The stores are the class's own: a reset process starts with them empty.
        engine::Singletons::registerTeardown(&_dataCSB, [] {
            _totalNodes.clear();
            _dataCSB.clear();
            _reportedFiles.clear();
        });
    }
    return engine::Singletons::instance(instance);
}

engine::Node* Factory::getNodeCSB(const std::string& file) {
    auto stored = _totalNodes.find(file);
    if (stored != _totalNodes.end() && !stored->second.empty()) {
        engine::RefPtr<engine::Node> node = std::move(stored->second.front());
        stored->second.erase(stored->second.begin());
        node->setVisible(true);
        // A tree taken off its screen had its actions stopped: its timeline runs on it again, so
        // its animations play as on a fresh tree.
        auto* timeline = dynamic_cast<engine::ActionTimeline*>(node->getUserObject());
        if (timeline && timeline->getTarget() != node) node->runAction(timeline);
        // The store's reference goes to the caller's frame, as for a freshly built tree.
        return node.autorelease();
    }

    std::string problem;
    engine::Node* root = buildTree(file, getDataCSB(file), problem);
    // Once per file: a screen asking again every frame must not flood the log.
    if (!root && _reportedFiles.insert(file).second) {
        engine::PlatformLog::write(engine::PlatformLog::Level::Error, "Factory",
                                   "the scene file " + file + " cannot be used: " + problem);
    }
    return root;
}

std::string Factory::problemOf(const std::string& file) {
    const std::vector<uint8_t> bytes = getDataCSB(file);
    const engine::SceneFile scene(bytes);
    if (const std::string problem = problemOfBytes(file, bytes, scene); !problem.empty()) return problem;
    if (!scene.hasWellFormedTree()) return kMalformedTree;
    if (!scene.createTimeline()) return kMalformedTimeline;
    return "";
}

engine::Node* Factory::buildTree(const std::string& file, const std::vector<uint8_t>& bytes, std::string& problem) {
    // Tree and timeline come from one parse of the bytes.
    const engine::SceneFile scene(bytes);
    problem = problemOfBytes(file, bytes, scene);
    if (!problem.empty()) return nullptr;
    engine::Node* root = scene.createNode();
    if (!root) {
        problem = kMalformedTree;
        return nullptr;
    }
    engine::ActionTimeline* timeline = scene.createTimeline();
    if (!timeline) {
        problem = kMalformedTimeline;
        return nullptr;
    }
    root->runAction(timeline);
    root->setUserObject(timeline);
    return root;
}

void Factory::addToStore(const std::string& file, engine::Node* node) {
    if (!node) return;
    node->setVisible(false);
    _totalNodes[file].emplace_back(node);
}

std::vector<uint8_t> Factory::getDataCSB(const std::string& file) {
    if (_dataCSB.find(file) == _dataCSB.end()) addDataCSB(file);
    return _dataCSB[file];
}

bool Factory::addDataCSB(const std::string& file) {
    std::vector<uint8_t> bytes = engine::FileUtils::getInstance()->getDataFromFile(file);
    if (bytes.empty()) return false;
    _dataCSB[file] = std::move(bytes);
    return true;
}

void Factory::clear() { _totalNodes.clear(); }
