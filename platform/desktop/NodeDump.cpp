#include "platform/desktop/NodeDump.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"
#include "engine/utils/FiniteJsonWriter.h"

namespace desktop {

namespace {

using Writer = engine::json::FiniteWriter<rapidjson::PrettyWriter<rapidjson::StringBuffer>>;

void writePair(Writer& out, const char* key, float first, float second) {
    out.Key(key);
    out.StartArray();
    out.Double(first);
    out.Double(second);
    out.EndArray();
}

void writeNode(Writer& out, engine::Node* node) {
    // getChildren() is read further down, so sorting here is what puts the children array in
    // drawing order.
    node->sortAllChildren();
    out.StartObject();
    out.Key("type");
    out.String(node->getTypeName().c_str());
    out.Key("name");
    out.String(node->getName().c_str());
    out.Key("visible");
    out.Bool(node->isVisible());
    engine::Vec2 world = node->convertToWorldSpaceAR(engine::Vec2::ZERO);
    writePair(out, "position", world.x, world.y);
    writePair(out, "size", node->getContentSize().width, node->getContentSize().height);
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) {
        out.Key("text");
        out.String(label->getString().c_str());
    }
    out.Key("children");
    out.StartArray();
    for (engine::Node* child : node->getChildren()) writeNode(out, child);
    out.EndArray();
    out.EndObject();
}

}  // namespace

std::string dumpNodeTree(engine::Node* root) {
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    // Extra decimals are cut off, not rounded: 1.23456 is written as 1.234.
    out.SetMaxDecimalPlaces(3);
    out.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    // A null root gives the text "null", still valid JSON.
    if (root) writeNode(out, root);
    else out.Null();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

}  // namespace desktop
