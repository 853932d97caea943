/*
 * Looks up members of one rapidjson object by key, tests their shape and copies them out as engine
 * values. A lookup starts in find(), which consults a bit mask filled by the constructor; member()
 * adds the shape test and clears _ok on a mismatch; handOut() then withholds the value when the
 * fields are only being checked. Because the shape test comes before handOut(), a check marks the
 * same members malformed as a read does. An absent member leaves `out` and _ok untouched, so
 * callers keep their own default.
 */
#include "engine/internal/scenefile/JsonFields.h"

#include <cstring>

namespace engine {

namespace {

bool isNumberPair(const rapidjson::Value& v) { return v.IsArray() && v.Size() == 2 && v[0].IsNumber() && v[1].IsNumber(); }

bool isByte(const rapidjson::Value& v) { return v.IsInt() && v.GetInt() >= 0 && v.GetInt() <= 255; }

// For "tag" this gives 116 * 31 + 97 = 3693, and 3693 & 63 = 45, so bit 45. Names may share a bit,
// as "scale" and "scrollDuration" do, so a set bit means "perhaps present" and only a clear one is
// an answer.
uint64_t nameBit(const char* name) {
    auto letter = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)); };
    unsigned second = name[0] ? letter(name[1]) : 0u;
    return uint64_t{1} << ((letter(name[0]) * 31u + second) & 63u);
}

}  // namespace

// For a value that is not an object the mask stays 0, so find() returns null before it reaches the
// member walk, which rapidjson allows on objects only. The object is kept by reference and must
// outlive these fields.
JsonFields::JsonFields(const rapidjson::Value& object, Use use) : _object(object), _use(use) {
    if (!object.IsObject()) return;
    for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member)
        _presentNames |= nameBit(member->name.GetString());
}

// A reader asks for some twenty keys of every node object, most of them absent.
const rapidjson::Value* JsonFields::find(const char* key) const {
    if (!(_presentNames & nameBit(key))) return nullptr;
    const size_t length = std::strlen(key);
    for (auto member = _object.MemberBegin(); member != _object.MemberEnd(); ++member) {
        const char* name = member->name.GetString();
        // With duplicate keys the first member wins.
        if (member->name.GetStringLength() == length && name[0] == key[0] && std::memcmp(name, key, length) == 0)
            return &member->value;
    }
    return nullptr;
}

template <typename Check>
const rapidjson::Value* JsonFields::member(const char* key, Check shapeOk) {
    // A JSON null counts as present, so it fails the shape test and marks the object malformed,
    // unlike a member left out.
    const rapidjson::Value* value = find(key);
    if (value && !shapeOk(*value)) {
        _ok = false;
        return nullptr;
    }
    return value;
}

bool JsonFields::get(const char* key, bool& out) {
    const auto* v = handOut(member(key, [](const rapidjson::Value& m) { return m.IsBool(); }));
    if (v) out = v->GetBool();
    return v;
}

bool JsonFields::get(const char* key, int& out) {
    // 5.0 is refused here, since rapidjson parses it as a double.
    const auto* v = handOut(member(key, [](const rapidjson::Value& m) { return m.IsInt(); }));
    if (v) out = v->GetInt();
    return v;
}

bool JsonFields::get(const char* key, float& out) {
    const auto* v = handOut(member(key, [](const rapidjson::Value& m) { return m.IsNumber(); }));
    if (v) out = v->GetFloat();
    return v;
}

bool JsonFields::get(const char* key, std::string& out) {
    const auto* v = handOut(findText(key));
    if (v) out.assign(v->GetString(), v->GetStringLength());
    return v;
}

bool JsonFields::get(const char* key, Vec2& out) {
    const auto* v = handOut(member(key, isNumberPair));
    if (v) out = Vec2((*v)[0].GetFloat(), (*v)[1].GetFloat());
    return v;
}

bool JsonFields::get(const char* key, Size& out) {
    const auto* v = handOut(member(
        key, [](const rapidjson::Value& m) { return isNumberPair(m) && m[0].GetFloat() >= 0.f && m[1].GetFloat() >= 0.f; }));
    if (v) out = Size((*v)[0].GetFloat(), (*v)[1].GetFloat());
    return v;
}

bool JsonFields::get(const char* key, Color3B& out) {
    const auto* v = handOut(member(key, [](const rapidjson::Value& m) {
        return m.IsArray() && m.Size() == 3 && isByte(m[0]) && isByte(m[1]) && isByte(m[2]);
    }));
    if (v)
        out = Color3B(static_cast<uint8_t>((*v)[0].GetInt()), static_cast<uint8_t>((*v)[1].GetInt()),
                      static_cast<uint8_t>((*v)[2].GetInt()));
    return v;
}

bool JsonFields::get(const char* key, Color4B& out) {
    const auto* v = handOut(member(key, [](const rapidjson::Value& m) {
        if (!m.IsArray() || (m.Size() != 3 && m.Size() != 4)) return false;
        for (const auto& channel : m.GetArray())
            if (!isByte(channel)) return false;
        return true;
    }));
    if (!v) return false;
    auto channel = [v](rapidjson::SizeType i) { return static_cast<uint8_t>((*v)[i].GetInt()); };
    // [10, 20, 30] gives alpha 255. The casts cannot wrap, as isByte has passed each channel.
    out = Color4B(channel(0), channel(1), channel(2), v->Size() == 4 ? channel(3) : 255);
    return true;
}

bool JsonFields::getByte(const char* key, uint8_t& out) {
    const auto* v = handOut(member(key, isByte));
    if (v) out = static_cast<uint8_t>(v->GetInt());
    return v;
}

const rapidjson::Value* JsonFields::findText(const char* key) {
    return member(key, [](const rapidjson::Value& m) { return m.IsString(); });
}

bool JsonFields::getKind(const char* key, std::string& out) {
    const rapidjson::Value* v = findText(key);
    if (v) out.assign(v->GetString(), v->GetStringLength());
    return v;
}

const rapidjson::Value* JsonFields::getArray(const char* key) {
    return member(key, [](const rapidjson::Value& m) { return m.IsArray(); });
}

const rapidjson::Value* JsonFields::getObject(const char* key) {
    return member(key, [](const rapidjson::Value& m) { return m.IsObject(); });
}

}  // namespace engine
