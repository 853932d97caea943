#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <rapidjson/document.h>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// Reads the members of one JSON object of a scene file. Each getter fills `out` and returns true
// when the member is present and of the right shape; a member that is present with the wrong
// shape returns false and marks the object malformed, so a reader checks ok() once at the end.
//
// Fields made for checking only check every member they are asked for in the same way but hand
// out no values: the value getters return false whatever the member holds, so a reader that
// applies what it gets applies nothing. The arrays and objects that give a document its shape are
// handed out all the same, so the reader still walks all of it.
class JsonFields {
public:
    enum class Use { READ, CHECK_ONLY };

    explicit JsonFields(const rapidjson::Value& object, Use use = Use::READ);

    bool ok() const { return _ok; }
    void fail() { _ok = false; }
    Use use() const { return _use; }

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
        const rapidjson::Value* text = findText(key);
        if (!text) return false;
        for (const auto& entry : names)
            if (std::string_view(text->GetString(), text->GetStringLength()) == entry.first) {
                if (_use == Use::CHECK_ONLY) return false;
                out = entry.second;
                return true;
            }
        _ok = false;
        return false;
    }
    // The text of the first of `keys` present, with its position among them in `which`. The
    // object is malformed when that member is not a text or none of the keys is present.
    template <size_t N>
    bool getFirstText(const char* const (&keys)[N], std::string& out, size_t& which) {
        for (which = 0; which < N; ++which)
            if (find(keys[which])) return get(keys[which], out);
        _ok = false;
        return false;
    }
    // The text of the member that says what the object is, handed out for checking too.
    bool getKind(const char* key, std::string& out);
    // The array, or null when absent (and malformed when not an array).
    const rapidjson::Value* getArray(const char* key);
    const rapidjson::Value* getObject(const char* key);

private:
    const rapidjson::Value* find(const char* key) const;
    // The member when it is a text (also for checking); marks the object malformed when present
    // but not a text.
    const rapidjson::Value* findText(const char* key);
    // `value` for reading, nothing for checking.
    const rapidjson::Value* handOut(const rapidjson::Value* value) const { return _use == Use::READ ? value : nullptr; }
    // The member when present; marks the object malformed when present but failing `shapeOk`.
    template <typename Check>
    const rapidjson::Value* member(const char* key, Check shapeOk);

    const rapidjson::Value& _object;
    Use _use;
    // One bit per present member name (by its first two letters), so most absent names are
    // answered without looking at the members.
    uint64_t _presentNames = 0;
    bool _ok = true;
};

}  // namespace engine
