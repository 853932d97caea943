#include "support/DigitNameXml.h"

#include <cctype>
#include <cstring>

namespace {

// The XML library takes any byte from 0x80 up for a letter of a name, and 0xFF is part of no UTF-8
// text, so a name that begins with it can only be one this rewrite made.
constexpr char kEscape = '\xff';

bool needsEscape(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

// Copies text[from, to) into out, and returns `to`.
size_t copyUpTo(const std::string& text, size_t from, size_t to, std::string& out) {
    out.append(text, from, to - from);
    return to;
}

// The end of a construct that holds no element names (comment, CDATA, declaration, processing
// instruction), so that a "<" inside it is left alone. Its end is looked for after its whole
// opening, as XML reads it: "<!--->" does not close itself, nor does "<?>".
size_t endOfMarkup(const std::string& text, size_t start) {
    struct Markup {
        const char* opening;
        const char* terminator;
    };
    static constexpr Markup kMarkups[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};
    for (const Markup& markup : kMarkups) {
        const size_t opening = std::strlen(markup.opening);
        if (text.compare(start, opening, markup.opening) != 0) continue;
        size_t found = text.find(markup.terminator, start + opening);
        return found == std::string::npos ? text.size() : found + std::strlen(markup.terminator);
    }
    return text.size();
}

// The end of a tag's remainder after its name: attribute values are quoted and may hold ">".
size_t endOfTag(const std::string& text, size_t from) {
    // Holds the quote character that opened the current value, or 0 outside one. Only the same
    // character closes it, so an apostrophe inside double quotes changes nothing.
    char quote = 0;
    for (size_t i = from; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return text.size();
}

}  // namespace

std::string DigitNameXml::escapeNames(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    size_t position = 0;
    while (position < text.size()) {
        size_t open = text.find('<', position);
        if (open == std::string::npos) {
            copyUpTo(text, position, text.size(), out);
            break;
        }
        position = copyUpTo(text, position, open, out);
        if (text.compare(open, 2, "<!") == 0 || text.compare(open, 2, "<?") == 0) {
            position = copyUpTo(text, position, endOfMarkup(text, open), out);
            continue;
        }
        size_t nameStart = open + 1;
        // Closing tags get the same escape as opening ones; otherwise the pair would no longer
        // match and the parse would fail.
        if (nameStart < text.size() && text[nameStart] == '/') ++nameStart;
        position = copyUpTo(text, position, nameStart, out);
        if (nameStart < text.size() && needsEscape(text[nameStart])) out += kEscape;
        position = copyUpTo(text, position, endOfTag(text, nameStart), out);
    }
    return out;
}

void DigitNameXml::parse(const std::string& text) {
    std::string escaped = escapeNames(text);
    _document.Parse(escaped.data(), escaped.size());
}

std::string DigitNameXml::nameOf(const tinyxml2::XMLElement& element) {
    const char* name = element.Name();
    if (name[0] == kEscape) return name + 1;
    return name;
}
