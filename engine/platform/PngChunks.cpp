/*
 * Steps through a PNG's chunks in place: each chunk points into the caller's bytes, which must
 * outlive it. The walk does not test checksums; callers ask checksumHolds for each chunk.
 */
#include "engine/platform/PngChunks.h"

#include <cstring>

#if defined(__EMSCRIPTEN__)
// The web page's libraries have zlib but not libdeflate.
#include <zlib.h>
#else
#include <libdeflate.h>
#endif

namespace engine {

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A chunk's length, its type and, after the body, its checksum.
constexpr size_t kFrameBytes = 12;

uint32_t checksumOf(const uint8_t* bytes, size_t length) {
#if defined(__EMSCRIPTEN__)
    return static_cast<uint32_t>(crc32(0, bytes, static_cast<uInt>(length)));
#else
    return libdeflate_crc32(0, bytes, length);
#endif
}
}  // namespace

uint32_t readBigEndian32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

bool PngChunk::is(const char* name) const { return std::memcmp(type, name, 4) == 0; }

// Type and body lie back to back, so one run of size + 4 bytes covers both.
bool PngChunk::checksumHolds() const { return checksumOf(type, size + 4) == readBigEndian32(body + size); }

PngChunks::PngChunks(const uint8_t* data, size_t length)
    : _data(data),
      _length(data ? length : 0),
      _at(sizeof kSignature),
      _signed(_length >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0) {}

bool PngChunks::next(PngChunk& chunk) {
    // A valid signature means at least 8 bytes, so testing _signed first keeps the unsigned
    // subtraction from wrapping.
    if (!_signed || _ended || _length - _at < kFrameBytes) return false;
    const uint32_t size = readBigEndian32(_data + _at);
    // With 50 bytes and _at at 8, a body may take 50 - 8 - 12 = 30 bytes; 31 overruns.
    if (size > _length - _at - kFrameBytes) {
        _overran = true;
        return false;
    }
    chunk.type = _data + _at + 4;
    chunk.body = chunk.type + 4;
    chunk.size = size;
    _at += kFrameBytes + size;
    _ended = chunk.is("IEND");
    return true;
}

}  // namespace engine
