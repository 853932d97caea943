/*
 * Measures the nesting of the raw text first and only then lets RapidJSON build a document from
 * it.
 */
#include "social/BoundedJson.h"

namespace {

constexpr unsigned kMaxDepth = 64;

bool nestingWithinLimit(const std::string& text) {
    unsigned depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // Brackets inside a string are not nesting, and an escaped quote does not end the
            // string: "a\"[" adds no depth.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if ((c == '[' || c == '{') && ++depth > kMaxDepth) {
            return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 is left to the parser to reject; counting it
            // would wrap the unsigned depth.
            --depth;
        }
    }
    return true;
}

}  // namespace

bool parseBoundedJson(const std::string& text, rapidjson::Document& document) {
    if (!nestingWithinLimit(text)) return false;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return !document.HasParseError();
}
