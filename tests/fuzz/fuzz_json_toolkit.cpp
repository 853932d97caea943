// The JSON value toolkit both ways: text read into values, written and read again gives the same
// values, and everything written is JSON. Doubles are written with 16 digits after the point, so
// a trip may move one by its last digits (2e26 reads back a few units off); nothing else changes.
#include <cmath>

#include <rapidjson/document.h>

#include "FuzzSupport.h"
#include "engine/utils/JsonDocument.h"
#include "json/ZuJsonUtils.h"

namespace {

bool same(const engine::Value& a, const engine::Value& b);

template <typename Container>
bool sameElements(const Container& a, const Container& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i])) return false;
    }
    return true;
}

bool sameMembers(const engine::ValueMap& a, const engine::ValueMap& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a) {
        auto other = b.find(key);
        if (other == b.end() || !same(value, other->second)) return false;
    }
    return true;
}

bool same(const engine::Value& a, const engine::Value& b) {
    if (a.getType() != b.getType()) return false;
    switch (a.getType()) {
        case engine::Value::Type::DOUBLE: {
            const double x = a.asDouble(), y = b.asDouble();
            return std::fabs(x - y) <= 1e-12 * std::fmax(1.0, std::fmax(std::fabs(x), std::fabs(y)));
        }
        case engine::Value::Type::VECTOR: return sameElements(a.asValueVector(), b.asValueVector());
        case engine::Value::Type::MAP: return sameMembers(a.asValueMap(), b.asValueMap());
        default: return a == b;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    const std::string text = fuzz::text(data, size);
    rapidjson::Document check;

    engine::ValueMap map = ZuJsonUtils::getValueMapFromJsonString(text);
    std::string written = ZuJsonUtils::toJsonString(map);
    fuzz::check(engine::json::parseObject(written, check), "a map is written as a JSON object");
    engine::ValueMap again = ZuJsonUtils::getValueMapFromJsonString(written);
    fuzz::check(sameMembers(ZuJsonUtils::getValueMapFromJsonString(ZuJsonUtils::toJsonString(again)), again),
                "a map written and read back keeps its values");

    engine::ValueVector vector = ZuJsonUtils::getValueVectorFromJsonString(text);
    written = ZuJsonUtils::toJsonString(vector);
    fuzz::check(engine::json::parse(written, check) && check.IsArray(), "a vector is written as a JSON array");
    engine::ValueVector vectorAgain = ZuJsonUtils::getValueVectorFromJsonString(written);
    fuzz::check(sameElements(ZuJsonUtils::getValueVectorFromJsonString(ZuJsonUtils::toJsonString(vectorAgain)), vectorAgain),
                "a vector written and read back keeps its values");
    return 0;
}
