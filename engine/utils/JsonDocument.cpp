#include "engine/utils/JsonDocument.h"

#include <cmath>

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "engine/platform/FileUtils.h"

namespace engine::json {

namespace {

// The reader turns an escaped surrogate without its partner ("\uDDDD") into the bytes ED A0..BF ..,
// which are no UTF-8: a string holding them could be read but never written back as JSON.
bool holdsSurrogate(const char* text, rapidjson::SizeType length) {
    for (rapidjson::SizeType i = 0; i + 1 < length; ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xED && static_cast<unsigned char>(text[i + 1]) >= 0xA0) return true;
    }
    return false;
}

constexpr const char* kTooBig = "a number does not fit a double";

// Passes every reader event on to the document and stops the reader at the first array or object
// that would nest deeper than the limit, string that holds a lone surrogate or number that does not
// fit a double, saying which it was.
class DepthLimitedHandler {
public:
    explicit DepthLimitedHandler(rapidjson::Document& document) : _document(document) {}

    const char* refusal() const { return _refusal; }

    bool Null() { return _document.Null(); }
    bool Bool(bool b) { return _document.Bool(b); }
    bool Int(int i) { return _document.Int(i); }
    bool Uint(unsigned i) { return _document.Uint(i); }
    bool Int64(int64_t i) { return _document.Int64(i); }
    bool Uint64(uint64_t i) { return _document.Uint64(i); }
    bool Double(double d) { return std::isfinite(d) ? _document.Double(d) : refuse(kTooBig); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return _document.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return holdsSurrogate(text, length) ? refuse(kSurrogate) : _document.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        return holdsSurrogate(text, length) ? refuse(kSurrogate) : _document.Key(text, length, copy);
    }
    bool StartObject() { return ++_depth <= kMaxDepth ? _document.StartObject() : refuse(kTooDeep); }
    bool EndObject(rapidjson::SizeType members) {
        --_depth;
        return _document.EndObject(members);
    }
    bool StartArray() { return ++_depth <= kMaxDepth ? _document.StartArray() : refuse(kTooDeep); }
    bool EndArray(rapidjson::SizeType elements) {
        --_depth;
        return _document.EndArray(elements);
    }

private:
    static constexpr const char* kSurrogate = "a string holds half of a surrogate pair";
    static constexpr const char* kTooDeep = "the values nest too deep";

    bool refuse(const char* why) {
        _refusal = why;
        return false;
    }

    rapidjson::Document& _document;
    unsigned _depth = 0;
    const char* _refusal = "";
};

}  // namespace

bool parse(const char* text, size_t size, rapidjson::Document& document, std::string* why) {
    bool parsed = false;
    auto generate = [&](rapidjson::Document& target) {
        rapidjson::MemoryStream bytes(text, size);
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
        DepthLimitedHandler handler(target);
        rapidjson::Reader reader;
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
        const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, handler);
        // The reader takes a NUL byte for the end of the text; whatever follows one is no JSON.
        parsed = !result.IsError() && bytes.Tell() == size;
        if (!parsed && why) {
            const char* reason = !result.IsError()                                    ? "a NUL byte ends the text"
                                 : result.Code() == rapidjson::kParseErrorTermination ? handler.refusal()
                                 : result.Code() == rapidjson::kParseErrorNumberTooBig
                                     ? kTooBig
                                     : rapidjson::GetParseError_En(result.Code());
            *why = std::string(reason) + " (at byte " + std::to_string(result.IsError() ? result.Offset() : bytes.Tell()) +
                   ")";
        }
        return parsed;
    };
    document.SetNull();
    document.Populate(generate);
    if (!parsed) document.SetNull();
    return parsed;
}

bool parse(const std::string& text, rapidjson::Document& document, std::string* why) {
    return parse(text.data(), text.size(), document, why);
}

bool parseObject(const std::string& text, rapidjson::Document& document, std::string* why) {
    if (!parse(text, document, why)) return false;
    if (document.IsObject()) return true;
    if (why) *why = "the document is no JSON object";
    return false;
}

bool readObjectFile(const std::string& path, rapidjson::Document& document, std::string* why) {
    return parseObject(FileUtils::getInstance()->getStringFromFile(path), document, why);
}

}  // namespace engine::json
