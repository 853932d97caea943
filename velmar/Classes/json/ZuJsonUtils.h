#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Value.h"

// Conversion between JSON text and the engine's values. Reading never fails loudly: text that is
// not JSON, or JSON of the wrong shape, gives an empty container.
class ZuJsonUtils {
public:
    static std::string toJsonString(const engine::ValueMap& map);
    static std::string toJsonString(const std::vector<std::string>& strings);
    static std::string toJsonString(const engine::ValueVector& vector);
    static std::string toJsonString(const engine::Value& value);

    // Integers from 0 to 4,294,967,295 keep their 32 bits read as signed (3,000,000,000 gives
    // -1,294,967,296); integers beyond 32 bits give null; numbers with a fraction or an exponent
    // give doubles; strings end at their first zero byte; a repeated key keeps its last value.
    static engine::Value parseValueFromJsonValue(const rapidjson::Value& json);

    static engine::ValueMap getValueMapFromJsonString(const std::string& text);
    // The file is found by the engine's search rules; a missing file reads as empty text.
    static engine::ValueMap getValueMapFromJsonFile(const std::string& path);
    static engine::ValueVector getValueVectorFromJsonString(const std::string& text);
    static engine::ValueVector getValueVectorFromJsonFile(const std::string& path);
};
