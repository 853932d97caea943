/*
 * Writes an engine value as compact JSON text. visit picks the form by type and comes back to
 * itself through the vector and map writers for nested values; each call appends to one shared
 * stream, so the text grows in reading order and a visitor serves one document. Strings and text
 * keys share writeString, so both get the same escaping.
 */
#include "json/ZuValueJsonStringVisitor.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <locale>

using engine::Value;

namespace {

void writeUnicodeEscape(std::ostream& out, unsigned char code) {
    char escape[7];
    std::snprintf(escape, sizeof escape, "\\u%04x", code);
    out << escape;
}

}  // namespace

// The classic locale keeps numbers valid JSON: another global locale could write 1234567 with
// group separators or 0.5 with a comma.
ZuValueJsonStringVisitor::ZuValueJsonStringVisitor() { _stream.imbue(std::locale::classic()); }

void ZuValueJsonStringVisitor::visit(const Value& value) {
    switch (value.getType()) {
        case Value::Type::NONE: _stream << "null"; break;
        case Value::Type::BYTE: {
            // One character, as a string: the byte read as the Latin-1 character of that code.
            unsigned char byte = value.asByte();
            if (byte < 0x80) {
                writeString(std::string(1, static_cast<char>(byte)));
            } else {
                _stream << '"';
                writeUnicodeEscape(_stream, byte);
                _stream << '"';
            }
            break;
        }
        case Value::Type::INTEGER: _stream << value.asInt(); break;
        case Value::Type::UNSIGNED: _stream << value.asUnsignedInt(); break;
        case Value::Type::FLOAT: writeReal(value.asFloat(), 7); break;
        case Value::Type::DOUBLE: writeReal(value.asDouble(), 16); break;
        case Value::Type::BOOLEAN: _stream << (value.asBool() ? "true" : "false"); break;
        case Value::Type::STRING: writeString(value.asString()); break;
        case Value::Type::VECTOR: visit(value.asValueVector()); break;
        case Value::Type::MAP: visitMap(value.asValueMap()); break;
        case Value::Type::INT_KEY_MAP: visitMap(value.asIntKeyMap()); break;
    }
}

void ZuValueJsonStringVisitor::visit(const engine::ValueVector& vector) {
    _stream << '[';
    for (size_t i = 0; i < vector.size(); ++i) {
        if (i > 0) _stream << ',';
        visit(vector[i]);
    }
    _stream << ']';
}

// One body for both kinds of map: the key's type selects the writeKey overload. Members come in
// the map's own iteration order.
template <typename Map>
void ZuValueJsonStringVisitor::writeObject(const Map& map) {
    _stream << '{';
    bool first = true;
    for (const auto& [key, member] : map) {
        if (!first) _stream << ',';
        first = false;
        writeKey(key);
        _stream << ':';
        visit(member);
    }
    _stream << '}';
}

void ZuValueJsonStringVisitor::writeKey(const std::string& key) { writeString(key); }

// JSON keys are text: an integer key is written as its digits in quotes.
void ZuValueJsonStringVisitor::writeKey(int key) { _stream << '"' << key << '"'; }

void ZuValueJsonStringVisitor::visitMap(const engine::ValueMap& map) { writeObject(map); }

void ZuValueJsonStringVisitor::visitMap(const engine::ValueMapIntKey& map) { writeObject(map); }

void ZuValueJsonStringVisitor::writeString(const std::string& text) {
    _stream << '"';
    for (char character : text) {
        switch (character) {
            case '"': _stream << "\\\""; break;
            case '\\': _stream << "\\\\"; break;
            case '\b': _stream << "\\b"; break;
            case '\f': _stream << "\\f"; break;
            case '\n': _stream << "\\n"; break;
            case '\r': _stream << "\\r"; break;
            case '\t': _stream << "\\t"; break;
            default:
                // The cast matters where char is signed: the bytes of é (0xC3 0xA9) would be
                // negative there and be taken for control characters. With it, UTF-8 text passes
                // unchanged.
                if (static_cast<unsigned char>(character) < 0x20) writeUnicodeEscape(_stream, character);
                else _stream << character;
        }
    }
    _stream << '"';
}

template <typename Real>
void ZuValueJsonStringVisitor::writeReal(Real value, int digits) {
    // JSON has no word for infinity or not-a-number.
    if (!std::isfinite(value)) {
        _stream << "null";
        return;
    }
    // With std::fixed the precision counts digits after the point and no exponent appears: the
    // float 0.5 gives 0.5000000. A whole double such as 2 also gets a fraction, so ZuJsonUtils
    // reads it back as a double.
    _stream << std::fixed << std::setprecision(digits) << value;
}
