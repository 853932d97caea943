/*
 * Holds one value whose type can change at run time. Scalars sit directly in `_field`, while
 * strings, vectors and maps are heap objects owned through a pointer there; `_type` tells which
 * member is live, and the two must change together. Copies are deep, while moves hand the pointer
 * over and leave the source null. The const readers convert between scalars and text and fall back
 * to zero, empty text or an empty container. The mutable container readers can turn a null value
 * into a container, and getDescription renders the whole tree as text.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// Doubles outside an integer type's range (and NaN) would make a plain cast undefined; data
// files do carry such values now and then, so they saturate instead.
template <typename Integer>
Integer saturatingCast(double value) {
    // NaN fails every comparison, so it would slip past both range checks below.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<Integer>::min())) return std::numeric_limits<Integer>::min();
    // With a 32-bit int, 3e9 becomes 2147483647. Values inside the range lose their fraction
    // towards zero, so -2.7 becomes -2.
    if (value >= static_cast<double>(std::numeric_limits<Integer>::max())) return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(value);
}

// The shortest text that reads back as the same number, e.g. "0.1", "3", "1e+20".
template <typename Real>
std::string shortestText(Real value) {
    char buffer[64];
#if defined(__cpp_lib_to_chars)
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length has to come from `result.ptr`.
    return std::string(buffer, result.ptr);
#else
    // A standard library without floating-point to_chars (the web build's): the fewest significant
    // digits that read back as the same number.
    for (int digits = 1;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        // max_digits10 (9 for float, 17 for double) is enough to tell any two values apart, so the
        // loop ends there at the latest, even for NaN, which never equals itself. The float 0.1f
        // stops at one digit, because "0.1" reads back as the same float.
        if (digits >= std::numeric_limits<Real>::max_digits10 || static_cast<Real>(std::strtod(buffer, nullptr)) == value)
            return buffer;
    }
#endif
}

// Leading digits, as atoi reads them, but saturating where atoi would be undefined.
double leadingInteger(const std::string& text) { return static_cast<double>(std::strtoll(text.c_str(), nullptr, 10)); }

// The match is exact: "False", "0.0" and " 0" all count as true.
bool stringAsBool(const std::string& text) { return !(text.empty() || text == "0" || text == "false"); }

// Quotes inside the text are not escaped; the result is meant for reading, not for parsing back.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

template <typename Map>
std::string describeMap(const Map& map, std::string (*describeKey)(const typename Map::key_type&)) {
    // Hash order changes between runs; sorted keys keep log lines comparable.
    std::vector<const typename Map::value_type*> entries;
    // Pointers avoid copying whole entries and stay valid because the map is not changed here.
    for (const auto& entry : map) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string text = "{";
    for (const auto* entry : entries) {
        // Before the first entry the text is only the opening brace, so a longer text means a
        // separator is due.
        if (text.size() > 1) text += ", ";
        text += describeKey(entry->first) + ": " + entry->second.getDescription();
    }
    return text + "}";
}

}  // namespace

const Value Value::Null;

Value::Value() = default;
Value::Value(unsigned char v) : _type(Type::BYTE) { _field.byteVal = v; }
Value::Value(int v) : _type(Type::INTEGER) { _field.intVal = v; }
Value::Value(unsigned int v) : _type(Type::UNSIGNED) { _field.unsignedVal = v; }
Value::Value(float v) : _type(Type::FLOAT) { _field.floatVal = v; }
Value::Value(double v) : _type(Type::DOUBLE) { _field.doubleVal = v; }
Value::Value(bool v) : _type(Type::BOOLEAN) { _field.boolVal = v; }
// Without this overload a string literal would become a bool, since the built-in pointer
// conversion wins over the one to std::string. A null pointer gives empty text.
Value::Value(const char* v) : Value(std::string(v ? v : "")) {}
Value::Value(const std::string& v) : _type(Type::STRING) { _field.strVal = new std::string(v); }
Value::Value(const ValueVector& v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(v); }
Value::Value(ValueVector&& v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(std::move(v)); }
Value::Value(const ValueMap& v) : _type(Type::MAP) { _field.mapVal = new ValueMap(v); }
Value::Value(ValueMap&& v) : _type(Type::MAP) { _field.mapVal = new ValueMap(std::move(v)); }
Value::Value(const ValueMapIntKey& v) : _type(Type::INT_KEY_MAP) { _field.intKeyMapVal = new ValueMapIntKey(v); }
Value::Value(ValueMapIntKey&& v) : _type(Type::INT_KEY_MAP) { _field.intKeyMapVal = new ValueMapIntKey(std::move(v)); }

// copyFrom starts by resetting this value, which reads `_type`, so the members' defaults must
// already describe a null value.
Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept : _type(other._type), _field(other._field) {
    // Clearing the source keeps both destructors from deleting the same storage.
    other._type = Type::NONE;
    other._field = {};
}

Value::~Value() { reset(Type::NONE); }

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copy first: `other` may live inside this value's own container.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // In `v = std::move(v.asValueVector()[0])` the reset below deletes the vector that holds
        // `other`, so its type and pointer are saved in locals first.
        Type type = other._type;
        auto field = other._field;
        // Detach before releasing our storage, for the same reason as the copy above.
        other._type = Type::NONE;
        other._field = {};
        // From here on `other` may no longer exist and must not be touched.
        reset(Type::NONE);
        _type = type;
        _field = field;
    }
    return *this;
}

// Frees what the current type owns, then leaves an empty value of the new type. Container types
// get a fresh heap object at once, so their pointer can be followed without a null check.
// Resetting to the type already held also discards the contents.
void Value::reset(Type type) {
    switch (_type) {
        case Type::STRING: delete _field.strVal; break;
        case Type::VECTOR: delete _field.vectorVal; break;
        case Type::MAP: delete _field.mapVal; break;
        case Type::INT_KEY_MAP: delete _field.intKeyMapVal; break;
        default: break;
    }
    _type = type;
    _field = {};
    switch (type) {
        case Type::STRING: _field.strVal = new std::string; break;
        case Type::VECTOR: _field.vectorVal = new ValueVector; break;
        case Type::MAP: _field.mapVal = new ValueMap; break;
        case Type::INT_KEY_MAP: _field.intKeyMapVal = new ValueMapIntKey; break;
        default: break;
    }
}

// reset allocates an empty object of the right type and the assignment fills it; nested values are
// copied in turn. `other` must not be this value or live inside it, because reset frees the old
// storage before anything is read.
void Value::copyFrom(const Value& other) {
    reset(other._type);
    switch (other._type) {
        case Type::STRING: *_field.strVal = *other._field.strVal; break;
        case Type::VECTOR: *_field.vectorVal = *other._field.vectorVal; break;
        case Type::MAP: *_field.mapVal = *other._field.mapVal; break;
        case Type::INT_KEY_MAP: *_field.intKeyMapVal = *other._field.intKeyMapVal; break;
        // Scalars own nothing, so copying the whole field carries over whichever member is live.
        default: _field = other._field; break;
    }
}

// Types must match before contents are compared, so an INTEGER 1 and a DOUBLE 1.0 differ although
// asInt reads both as 1. Containers compare item by item through this same operator.
bool Value::operator==(const Value& other) const {
    if (_type != other._type) return false;
    switch (_type) {
        case Type::NONE: return true;
        case Type::BYTE: return _field.byteVal == other._field.byteVal;
        case Type::INTEGER: return _field.intVal == other._field.intVal;
        case Type::UNSIGNED: return _field.unsignedVal == other._field.unsignedVal;
        case Type::FLOAT: return _field.floatVal == other._field.floatVal;
        case Type::DOUBLE: return _field.doubleVal == other._field.doubleVal;
        case Type::BOOLEAN: return _field.boolVal == other._field.boolVal;
        case Type::STRING: return *_field.strVal == *other._field.strVal;
        case Type::VECTOR: return *_field.vectorVal == *other._field.vectorVal;
        case Type::MAP: return *_field.mapVal == *other._field.mapVal;
        case Type::INT_KEY_MAP: return *_field.intKeyMapVal == *other._field.intKeyMapVal;
    }
    return false;
}

unsigned char Value::asByte() const {
    if (_type == Type::BYTE) return _field.byteVal;
    // Keeps the low eight bits and does not saturate: 300 gives 44 and -1 gives 255.
    return static_cast<unsigned char>(asInt());
}

int Value::asInt() const {
    switch (_type) {
        case Type::BYTE: return _field.byteVal;
        case Type::INTEGER: return _field.intVal;
        // Converts without saturating, unlike the cases below: 4294967295 reads as -1.
        case Type::UNSIGNED: return static_cast<int>(_field.unsignedVal);
        case Type::FLOAT: return saturatingCast<int>(_field.floatVal);
        case Type::DOUBLE: return saturatingCast<int>(_field.doubleVal);
        case Type::BOOLEAN: return _field.boolVal ? 1 : 0;
        // Reading stops at the first character that is not a digit: "12abc" gives 12, "3.9" gives
        // 3 and "abc" gives 0.
        case Type::STRING: return saturatingCast<int>(leadingInteger(*_field.strVal));
        default: return 0;
    }
}

// Reals and text skip asInt, which would cut them at the int limit: "3000000000" keeps its value
// here. Negative ones become 0, whereas a negative INTEGER goes through asInt and wraps, -1 giving
// 4294967295.
unsigned int Value::asUnsignedInt() const {
    switch (_type) {
        case Type::UNSIGNED: return _field.unsignedVal;
        case Type::FLOAT: return saturatingCast<unsigned int>(_field.floatVal);
        case Type::DOUBLE: return saturatingCast<unsigned int>(_field.doubleVal);
        case Type::STRING: return saturatingCast<unsigned int>(leadingInteger(*_field.strVal));
        default: return static_cast<unsigned int>(asInt());
    }
}

float Value::asFloat() const {
    if (_type == Type::FLOAT) return _field.floatVal;
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (_type) {
        case Type::BYTE: return _field.byteVal;
        case Type::INTEGER: return _field.intVal;
        case Type::UNSIGNED: return _field.unsignedVal;
        case Type::FLOAT: return _field.floatVal;
        case Type::DOUBLE: return _field.doubleVal;
        case Type::BOOLEAN: return _field.boolVal ? 1.0 : 0.0;
        // Fractions and exponents count here, so "1e3" is 1000 while asInt reads it as 1. Text
        // with no leading number gives 0.
        case Type::STRING: return std::strtod(_field.strVal->c_str(), nullptr);
        default: return 0.0;
    }
}

bool Value::asBool() const {
    switch (_type) {
        case Type::BOOLEAN: return _field.boolVal;
        case Type::STRING: return stringAsBool(*_field.strVal);
        case Type::FLOAT:
        // asInt would truncate 0.5 to 0 and report false, so reals are compared with their
        // fraction.
        case Type::DOUBLE: return asDouble() != 0.0;
        // Null and containers read as 0 through asInt and are therefore false, even a container
        // with items in it.
        default: return asInt() != 0;
    }
}

std::string Value::asString() const {
    switch (_type) {
        case Type::BYTE: return std::to_string(_field.byteVal);
        case Type::INTEGER: return std::to_string(_field.intVal);
        case Type::UNSIGNED: return std::to_string(_field.unsignedVal);
        // Floats are formatted at their own precision; widened to double first, 0.1f would print
        // as 0.10000000149011612.
        case Type::FLOAT: return shortestText(_field.floatVal);
        case Type::DOUBLE: return shortestText(_field.doubleVal);
        case Type::BOOLEAN: return _field.boolVal ? "true" : "false";
        case Type::STRING: return *_field.strVal;
        // Null and containers have no text form here; getDescription shows them.
        default: return "";
    }
}

// A null value becomes the container on first mutable access, so a fresh Value can be filled in
// place; any other type asked for as a container is a caller's mistake.
ValueVector& Value::asValueVector() {
    assert((_type == Type::VECTOR || _type == Type::NONE) && "Value does not hold a vector");
    // With asserts compiled out, a value of another type loses its contents here and becomes an
    // empty vector.
    if (_type != Type::VECTOR) reset(Type::VECTOR);
    return *_field.vectorVal;
}

// Reading through a const Value never changes its type: anything but a vector reads as one shared
// empty vector, static so that the returned reference stays valid. A non-const Value picks the
// overload above even when it is only read.
const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    return _type == Type::VECTOR ? *_field.vectorVal : empty;
}

ValueMap& Value::asValueMap() {
    assert((_type == Type::MAP || _type == Type::NONE) && "Value does not hold a map");
    if (_type != Type::MAP) reset(Type::MAP);
    return *_field.mapVal;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return _type == Type::MAP ? *_field.mapVal : empty;
}

ValueMapIntKey& Value::asIntKeyMap() {
    assert((_type == Type::INT_KEY_MAP || _type == Type::NONE) && "Value does not hold an int-keyed map");
    if (_type != Type::INT_KEY_MAP) reset(Type::INT_KEY_MAP);
    return *_field.intKeyMapVal;
}

const ValueMapIntKey& Value::asIntKeyMap() const {
    static const ValueMapIntKey empty;
    return _type == Type::INT_KEY_MAP ? *_field.intKeyMapVal : empty;
}

// Keeps apart what asString merges: a null prints as null without quotes, and the text "null" with
// them. Nested values recurse, giving for example [1, "a"].
std::string Value::getDescription() const {
    switch (_type) {
        case Type::NONE: return "null";
        case Type::STRING: return quoted(*_field.strVal);
        case Type::VECTOR: {
            std::string text = "[";
            for (const Value& item : *_field.vectorVal) {
                if (text.size() > 1) text += ", ";
                text += item.getDescription();
            }
            return text + "]";
        }
        case Type::MAP:
            // Quoted keys set this map apart from the int-keyed one: {"1": true} against {1:
            // true}.
            return describeMap(
                *_field.mapVal, +[](const std::string& key) { return quoted(key); });
        case Type::INT_KEY_MAP:
            return describeMap(
                *_field.intKeyMapVal, +[](const int& key) { return std::to_string(key); });
        // Only scalars get this far, so asString never answers with its empty fallback.
        default: return asString();
    }
}

}  // namespace engine
