/*
 * Turns bytes into base64 text and back through 24-bit groups: three bytes on one side, four 6-bit
 * characters on the other. Neither function keeps state or reports an error; the decoder returns
 * what it could read up to the point where it stopped.
 */
#include "utils/Base64.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The character's 6-bit value, or -1 outside the alphabet.
int sextetOf(char character) {
    if (character >= 'A' && character <= 'Z') return character - 'A';
    if (character >= 'a' && character <= 'z') return character - 'a' + 26;
    if (character >= '0' && character <= '9') return character - '0' + 52;
    if (character == '+') return 62;
    if (character == '/') return 63;
    return -1;
}

}  // namespace

std::string base64_encode(const unsigned char* bytes, unsigned int length) {
    std::string text;
    text.reserve((length + 2) / 3 * 4);
    for (unsigned int i = 0; i < length; i += 3) {
        unsigned int remaining = length - i;
        // Missing bytes stay zero in the group. The single byte 0x4D gives 0x4D0000, whose top two
        // sextets are 19 and 16, so the text is "TQ==".
        unsigned long group = static_cast<unsigned long>(bytes[i]) << 16;
        if (remaining > 1) group |= static_cast<unsigned long>(bytes[i + 1]) << 8;
        if (remaining > 2) group |= bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += remaining > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += remaining > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::string base64_decode(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    unsigned long group = 0;
    int count = 0;
    for (char character : text) {
        int sextet = sextetOf(character);
        // Padding has no sextet either, so "=" ends the loop here and leaves the partial group to
        // the code below.
        if (sextet < 0) break;
        group = (group << 6) | static_cast<unsigned long>(sextet);
        if (++count == 4) {
            bytes += static_cast<char>((group >> 16) & 0xFF);
            bytes += static_cast<char>((group >> 8) & 0xFF);
            bytes += static_cast<char>(group & 0xFF);
            group = 0;
            count = 0;
        }
    }
    // A partial group of n characters carries n - 1 whole bytes, left-aligned in its 6n bits.
    if (count >= 2) {
        // "TQ" has collected 19 * 64 + 16 = 0x4D0; moved up 12 bits it is 0x4D0000, whose top byte
        // is 0x4D. A lone left-over character has only 6 bits and gives no byte.
        group <<= 6 * (4 - count);
        bytes += static_cast<char>((group >> 16) & 0xFF);
        if (count == 3) bytes += static_cast<char>((group >> 8) & 0xFF);
    }
    return bytes;
}
