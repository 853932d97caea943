#include "engine/scenefile/SceneFile.h"

#include "engine/scenefile/ActionTimeline.h"
#include "engine/internal/scenefile/JsonFields.h"
#include "engine/internal/scenefile/NodeReader.h"
#include "engine/internal/scenefile/TimelineReader.h"
#include "engine/utils/JsonDocument.h"

namespace engine {

SceneFile::SceneFile(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return;
    if (!json::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), _document) || !_document.IsObject()) {
        return;
    }
    JsonFields f(_document);
    int version = 0;
    _valid = f.get("version", version) && version == FORMAT_VERSION;
}

Node* SceneFile::createNode() const {
    if (!_valid) return nullptr;
    auto root = _document.FindMember("root");
    return root == _document.MemberEnd() ? nullptr : NodeReader::read(root->value);
}

ActionTimeline* SceneFile::createTimeline() const {
    if (!_valid) return nullptr;
    auto timeline = _document.FindMember("timeline");
    return timeline == _document.MemberEnd() ? ActionTimeline::create() : TimelineReader::read(timeline->value);
}

}  // namespace engine
