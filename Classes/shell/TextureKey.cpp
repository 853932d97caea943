/*
 * Turns a hexadecimal text into four integers, or nothing if its length or any character is wrong.
 */
#include "shell/TextureKey.h"

#include <cctype>

std::optional<std::array<uint32_t, 4>> parseTextureKey(const std::string& text) {
    constexpr size_t kDigitsPerPart = 8;
    std::array<uint32_t, 4> parts{};
    if (text.size() != parts.size() * kDigitsPerPart) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char digit = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(digit)) return std::nullopt;
        const uint32_t value = std::isdigit(digit) ? digit - '0' : std::tolower(digit) - 'a' + 10;
        uint32_t& part = parts[i / kDigitsPerPart];
        // The first digit ends up highest: "1a" at the start of a part gives 0x1, then 0x1a.
        part = (part << 4) | value;
    }
    return parts;
}
