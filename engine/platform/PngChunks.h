#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// One chunk of a PNG file: its four-letter type, its body of `size` bytes, and the checksum it
// carries, which covers the type and the body.
struct PngChunk {
    const uint8_t* type = nullptr;
    const uint8_t* body = nullptr;
    uint32_t size = 0;

    bool is(const char* name) const;
    bool checksumHolds() const;
};

// Walks the chunks of a PNG file's bytes in order, from the one after the signature to IEND.
class PngChunks {
public:
    PngChunks(const uint8_t* data, size_t length);

    bool hasSignature() const { return _signed; }
    // The next whole chunk; false after IEND, at the end of the bytes, or at a chunk whose stated
    // size runs past them (overran() then says so).
    bool next(PngChunk& chunk);
    bool overran() const { return _overran; }
    bool ended() const { return _ended; }

private:
    const uint8_t* _data;
    size_t _length;
    size_t _at;
    bool _signed;
    bool _overran = false;
    bool _ended = false;
};

uint32_t readBigEndian32(const uint8_t* bytes);

}  // namespace engine
