#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The key with which encrypted compressed textures are decrypted, given by the game at launch in
// four 32-bit parts. Until all four are given, such textures cannot be read.
class ZipUtils {
public:
    static void setPvrEncryptionKeyPart(int index, uint32_t value);
    static void setPvrEncryptionKey(uint32_t part0, uint32_t part1, uint32_t part2, uint32_t part3);
    static bool hasPvrEncryptionKey();
    // The part as given (0 when it has not been); for the texture loader.
    static uint32_t getPvrEncryptionKeyPart(int index);
    // Forgets the key, as a fresh process has none.
    static void resetPvrEncryptionKey();

private:
    static std::array<uint32_t, 4> _keyParts;
    static std::array<bool, 4> _keyPartsGiven;
};

}  // namespace engine
