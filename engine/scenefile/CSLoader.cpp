#include "engine/scenefile/CSLoader.h"

#include <rapidjson/document.h>

#include "engine/scenefile/ActionTimeline.h"
#include "engine/scenefile/JsonFields.h"
#include "engine/scenefile/NodeReader.h"
#include "engine/scenefile/TimelineReader.h"

namespace engine {

namespace {

// The document's top-level object when the bytes hold a scene file of our format. Parsing is
// iterative so that deeply nested input cannot exhaust the stack.
bool parseSceneFile(const std::vector<uint8_t>& bytes, rapidjson::Document& document) {
    if (bytes.empty()) return false;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(
        reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    JsonFields f(document);
    int version = 0;
    return f.get("version", version) && version == CSLoader::FORMAT_VERSION;
}

}  // namespace

Node* CSLoader::createNode(const std::vector<uint8_t>& bytes) {
    rapidjson::Document document;
    if (!parseSceneFile(bytes, document)) return nullptr;
    auto root = document.FindMember("root");
    return root == document.MemberEnd() ? nullptr : NodeReader::read(root->value);
}

ActionTimeline* CSLoader::createTimeline(const std::vector<uint8_t>& bytes) {
    rapidjson::Document document;
    if (!parseSceneFile(bytes, document)) return nullptr;
    auto timeline = document.FindMember("timeline");
    return timeline == document.MemberEnd() ? ActionTimeline::create() : TimelineReader::read(timeline->value);
}

}  // namespace engine
