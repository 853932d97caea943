/*
 * Parses the bytes once in the constructor and keeps the document, from which each create call
 * reads afresh. Those calls and hasWellFormedTree first ask _valid, which becomes true only after
 * both the parse and the version check succeed.
 */
#include "engine/scenefile/SceneFile.h"

#include "engine/internal/scenefile/JsonFields.h"
#include "engine/internal/scenefile/NodeReader.h"
#include "engine/internal/scenefile/TimelineReader.h"
#include "engine/scenefile/ActionTimeline.h"
#include "engine/utils/JsonDocument.h"

namespace engine {

SceneFile::SceneFile(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) {
        _problem = "it holds no bytes";
        return;
    }
    std::string why;
    if (!json::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), _document, &why)) {
        _problem = "it does not parse: " + why;
        return;
    }
    JsonFields f(_document);
    int version = 0;
    // A file without a version fails at get and one of version 2 fails the comparison with 1; both
    // end in the same problem text.
    _valid = _document.IsObject() && f.get("version", version) && version == FORMAT_VERSION;
    if (!_valid) _problem = "it is no scene file of format version " + std::to_string(FORMAT_VERSION);
}

Node* SceneFile::createNode() const {
    if (!_valid) return nullptr;
    auto root = _document.FindMember("root");
    return root == _document.MemberEnd() ? nullptr : NodeReader::read(root->value);
}

bool SceneFile::hasWellFormedTree() const {
    if (!_valid) return false;
    auto root = _document.FindMember("root");
    return root != _document.MemberEnd() && NodeReader::check(root->value);
}

ActionTimeline* SceneFile::createTimeline() const {
    if (!_valid) return nullptr;
    auto timeline = _document.FindMember("timeline");
    // Animations are optional, so their absence gives an empty timeline, while a file without a
    // root gives no tree.
    return timeline == _document.MemberEnd() ? ActionTimeline::create() : TimelineReader::read(timeline->value);
}

}  // namespace engine
