/*
 * Splits form text at its separators first and decodes each key and value afterwards, so an
 * escaped "%26" or "%3D" stays data and cannot split a pair.
 */
#include "FormText.h"

namespace publisher {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string percentDecode(const std::string& text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // "%4a" gives 4 * 16 + 10 = 74, the byte 'J'. A "%" without two hex digits after it,
            // as in "5%" or "%zz", falls to the last branch and is kept as it is.
            decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

Pairs parseForm(const std::string& text) {
    Pairs pairs;
    size_t start = 0;
    // A start equal to the size is still let in: after a trailing "&" it gives one last empty
    // piece, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        if (!piece.empty()) {
            size_t equals = piece.find('=');
            if (equals == std::string::npos) pairs.emplace_back(percentDecode(piece), "");
            else pairs.emplace_back(percentDecode(piece.substr(0, equals)), percentDecode(piece.substr(equals + 1)));
        }
        start = end + 1;
    }
    return pairs;
}

std::string queryOf(const std::string& target) {
    size_t mark = target.find('?');
    return mark == std::string::npos ? "" : target.substr(mark + 1);
}

}  // namespace publisher
