// The JSON value toolkit both ways: text read into values, written and read again gives the same
// values, and everything written is JSON.
#include <rapidjson/document.h>

#include "FuzzSupport.h"
#include "engine/utils/JsonDocument.h"
#include "json/ZuJsonUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    const std::string text = fuzz::text(data, size);
    rapidjson::Document check;

    engine::ValueMap map = ZuJsonUtils::getValueMapFromJsonString(text);
    std::string written = ZuJsonUtils::toJsonString(map);
    fuzz::check(engine::json::parseObject(written, check), "a map is written as a JSON object");
    engine::ValueMap again = ZuJsonUtils::getValueMapFromJsonString(written);
    fuzz::check(ZuJsonUtils::getValueMapFromJsonString(ZuJsonUtils::toJsonString(again)) == again,
                "a map written and read back keeps its values");

    engine::ValueVector vector = ZuJsonUtils::getValueVectorFromJsonString(text);
    written = ZuJsonUtils::toJsonString(vector);
    fuzz::check(engine::json::parse(written, check) && check.IsArray(), "a vector is written as a JSON array");
    engine::ValueVector vectorAgain = ZuJsonUtils::getValueVectorFromJsonString(written);
    fuzz::check(ZuJsonUtils::getValueVectorFromJsonString(ZuJsonUtils::toJsonString(vectorAgain)) == vectorAgain,
                "a vector written and read back keeps its values");
    return 0;
}
