/*
 * Keeps the four key parts in process-wide statics, each beside a flag saying whether it was
 * given. The flags decide completeness, so a part whose value is 0 still counts as given.
 */
#include "engine/platform/ZipUtils.h"

namespace engine {

std::array<uint32_t, 4> ZipUtils::_keyParts{};
std::array<bool, 4> ZipUtils::_keyPartsGiven{};

void ZipUtils::setPvrEncryptionKeyPart(int index, uint32_t value) {
    // An index outside 0 to 3 is ignored, leaving parts and flags as they were.
    if (index < 0 || index >= static_cast<int>(_keyParts.size())) return;
    _keyParts[index] = value;
    _keyPartsGiven[index] = true;
}

void ZipUtils::setPvrEncryptionKey(uint32_t part0, uint32_t part1, uint32_t part2, uint32_t part3) {
    setPvrEncryptionKeyPart(0, part0);
    setPvrEncryptionKeyPart(1, part1);
    setPvrEncryptionKeyPart(2, part2);
    setPvrEncryptionKeyPart(3, part3);
}

bool ZipUtils::hasPvrEncryptionKey() {
    for (bool given : _keyPartsGiven)
        if (!given) return false;
    return true;
}

uint32_t ZipUtils::getPvrEncryptionKeyPart(int index) {
    if (index < 0 || index >= static_cast<int>(_keyParts.size())) return 0;
    return _keyParts[index];
}

void ZipUtils::resetPvrEncryptionKey() {
    _keyParts.fill(0);
    _keyPartsGiven.fill(false);
}

}  // namespace engine
