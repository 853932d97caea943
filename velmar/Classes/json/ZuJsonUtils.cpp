#include "json/ZuJsonUtils.h"

#include "engine/platform/FileUtils.h"
#include "engine/utils/JsonDocument.h"
#include "json/ZuValueJsonStringVisitor.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

template <typename Container>
std::string written(const Container& container) {
    // A new visitor for each call, because its stream keeps adding to what it already holds.
    ZuValueJsonStringVisitor visitor;
    visitor.visit(container);
    return visitor.getResult();
}

Value parsed(const std::string& text) {
    rapidjson::Document document;
    if (!engine::json::parse(text, document)) return Value();
    return ZuJsonUtils::parseValueFromJsonValue(document);
}

Value numberOf(const rapidjson::Value& json) {
    // Doubles go first, then the unsigned test, which also takes ordinary non-negative integers;
    // IsInt is left with negatives down to -2,147,483,648. 5,000,000,000 passes none of the tests
    // and gives null.
    if (json.IsDouble()) return Value(json.GetDouble());
    if (json.IsUint()) return Value(static_cast<int>(json.GetUint()));
    if (json.IsInt()) return Value(json.GetInt());
    return Value();
}

}  // namespace

std::string ZuJsonUtils::toJsonString(const ValueMap& map) {
    ZuValueJsonStringVisitor visitor;
    // Maps have their own method in the visitor; written() calls visit, which is for a Value or a
    // vector.
    visitor.visitMap(map);
    return visitor.getResult();
}

std::string ZuJsonUtils::toJsonString(const std::vector<std::string>& strings) {
    ValueVector vector;
    vector.reserve(strings.size());
    // Wrapped as values so that the visitor quotes and escapes them; an empty list gives [].
    for (const std::string& text : strings) vector.emplace_back(text);
    return written(vector);
}

std::string ZuJsonUtils::toJsonString(const ValueVector& vector) { return written(vector); }

std::string ZuJsonUtils::toJsonString(const Value& value) { return written(value); }

Value ZuJsonUtils::parseValueFromJsonValue(const rapidjson::Value& json) {
    switch (json.GetType()) {
        case rapidjson::kNullType: return Value();
        case rapidjson::kFalseType: return Value(false);
        case rapidjson::kTrueType: return Value(true);
        case rapidjson::kStringType: return Value(std::string(json.GetString()));
        case rapidjson::kNumberType: return numberOf(json);
        case rapidjson::kObjectType: {
            ValueMap map;
            map.reserve(10);
            for (const auto& member : json.GetObject()) map[member.name.GetString()] = parseValueFromJsonValue(member.value);
            return Value(std::move(map));
        }
        case rapidjson::kArrayType: {
            ValueVector vector;
            vector.reserve(json.Size());
            for (const auto& element : json.GetArray()) vector.push_back(parseValueFromJsonValue(element));
            return Value(std::move(vector));
        }
    }
    return Value();
}

ValueMap ZuJsonUtils::getValueMapFromJsonString(const std::string& text) {
    Value value = parsed(text);
    // The type is checked before the map is taken, so the text [1,2] gives an empty map. The value
    // is local, so its map can be moved out instead of copied.
    return value.getType() == Value::Type::MAP ? std::move(value.asValueMap()) : ValueMap();
}

ValueMap ZuJsonUtils::getValueMapFromJsonFile(const std::string& path) {
    return getValueMapFromJsonString(engine::FileUtils::getInstance()->getStringFromFile(path));
}

ValueVector ZuJsonUtils::getValueVectorFromJsonString(const std::string& text) {
    Value value = parsed(text);
    return value.getType() == Value::Type::VECTOR ? std::move(value.asValueVector()) : ValueVector();
}

ValueVector ZuJsonUtils::getValueVectorFromJsonFile(const std::string& path) {
    return getValueVectorFromJsonString(engine::FileUtils::getInstance()->getStringFromFile(path));
}
