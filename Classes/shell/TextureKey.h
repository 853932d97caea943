#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The texture decryption key as the settings give it: 32 hexadecimal digits, read as four 32-bit
// parts of eight digits each, part 0 first. Nothing when the text is anything else.
std::optional<std::array<uint32_t, 4>> parseTextureKey(const std::string& text);
