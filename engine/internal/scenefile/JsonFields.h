#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <rapidjson/document.h>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// Reads the members of one JSON object of a scene file. Each getter fills `out` and returns true
// when the member is present and of the right shape; a member that is present with the wrong
// shape returns false and marks the object malformed, so a reader checks ok() once at the end.
class JsonFields {
public:
    explicit JsonFields(const rapidjson::Value& object);

    bool ok() const { return _ok; }
    void fail() { _ok = false; }

    bool get(const char* key, bool& out);
    bool get(const char* key, int& out);
    bool get(const char* key, float& out);
    bool get(const char* key, std::string& out);
    // [x, y] and [width, height].
    bool get(const char* key, Vec2& out);
    bool get(const char* key, Size& out);
    // [red, green, blue], each 0..255.
    bool get(const char* key, Color3B& out);
    // [red, green, blue] or [red, green, blue, alpha], each 0..255; alpha 255 when left out.
    bool get(const char* key, Color4B& out);
    // An integer 0..255.
    bool getByte(const char* key, uint8_t& out);
    // A text naming one of `names`: fills `out` with the value paired with it. An unknown name
    // marks the object malformed.
    template <typename T, size_t N>
    bool getNamed(const char* key, const std::pair<const char*, T> (&names)[N], T& out) {
        std::string name;
        if (!get(key, name)) return false;
        for (const auto& entry : names)
            if (name == entry.first) {
                out = entry.second;
                return true;
            }
        _ok = false;
        return false;
    }
    // The array, or null when absent (and malformed when not an array).
    const rapidjson::Value* getArray(const char* key);
    const rapidjson::Value* getObject(const char* key);

private:
    const rapidjson::Value* find(const char* key) const;
    // The member when present; marks the object malformed when present but failing `shapeOk`.
    template <typename Check>
    const rapidjson::Value* member(const char* key, Check shapeOk);

    const rapidjson::Value& _object;
    // One bit per present member name (by its first two letters), so most absent names are
    // answered without looking at the members.
    uint64_t _presentNames = 0;
    bool _ok = true;
};

}  // namespace engine
