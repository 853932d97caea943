/*
 * Converts engine values to jansson trees and back by recursion: toJson hands containers to
 * objectOf and arrayOf, which call toJson on their members, and toValue does the same through
 * mapOf and vectorOf. toJson gives its caller a reference to release or pass on, while toValue
 * only borrows the tree it reads. Nesting depth is recursion depth in both directions.
 */
#include "bridge/BridgeJson.h"

#include <cstdint>

using engine::Value;

namespace {

// json_object_set_new takes over the member's reference, so the object is all that the caller has
// left to release.
json_t* objectOf(const engine::ValueMap& map) {
    json_t* object = json_object();
    for (const auto& [key, member] : map)
        if (json_t* json = BridgeJson::toJson(member)) json_object_set_new(object, key.c_str(), json);
    return object;
}

// An element without a JSON form gives up its place, so later ones move up: 1, null, 2 becomes
// [1,2].
json_t* arrayOf(const engine::ValueVector& vector) {
    json_t* array = json_array();
    for (const Value& element : vector)
        if (json_t* json = BridgeJson::toJson(element)) json_array_append_new(array, json);
    return array;
}

Value mapOf(const json_t* object) {
    engine::ValueMap map;
    map.reserve(10);
    const char* key;
    json_t* member;
    // The iteration macro takes a non-const object; it does not change it.
    json_object_foreach(const_cast<json_t*>(object), key, member) map[key] = BridgeJson::toValue(member);
    return Value(std::move(map));
}

// JSON null stays as a null element here, so positions are kept: [1,null,2] gives three elements.
Value vectorOf(const json_t* array) {
    engine::ValueVector vector;
    vector.reserve(json_array_size(array));
    for (size_t i = 0; i < json_array_size(array); ++i) vector.push_back(BridgeJson::toValue(json_array_get(array, i)));
    return Value(std::move(vector));
}

}  // namespace

json_t* BridgeJson::toJson(const Value& value) {
    switch (value.getType()) {
        case Value::Type::MAP: return objectOf(value.asValueMap());
        case Value::Type::VECTOR: return arrayOf(value.asValueVector());
        case Value::Type::BOOLEAN: return json_boolean(value.asBool());
        case Value::Type::INTEGER: return json_integer(value.asInt());
        case Value::Type::DOUBLE: return json_real(value.asDouble());
        case Value::Type::STRING: {
            const std::string text = value.asString();
            return json_stringn(text.data(), text.size());
        }
        default: return nullptr;
    }
}

Value BridgeJson::toValue(const json_t* json) {
    if (!json) return Value();
    switch (json_typeof(json)) {
        case JSON_OBJECT: return mapOf(json);
        case JSON_ARRAY: return vectorOf(json);
        case JSON_STRING: return Value(std::string(json_string_value(json), json_string_length(json)));
        // The low 32 bits are read as signed: 4,294,967,297 gives 1 and 3,000,000,000 gives
        // -1,294,967,296.
        case JSON_INTEGER:
            // Through the unsigned type, so the cut to 32 bits is defined for every value.
            return Value(static_cast<int>(static_cast<uint32_t>(json_integer_value(json))));
        case JSON_REAL: return Value(json_real_value(json));
        case JSON_TRUE: return Value(true);
        case JSON_FALSE: return Value(false);
        case JSON_NULL: return Value();
    }
    return Value();
}
