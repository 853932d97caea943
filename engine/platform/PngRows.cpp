#include "engine/platform/PngRows.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__EMSCRIPTEN__)
// The web page's libraries have zlib but not libdeflate.
#include <zlib.h>
#else
#include <libdeflate.h>
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/platform/PngChunks.h"

namespace engine {

namespace {

#if defined(__EMSCRIPTEN__)
bool inflateWhole(const std::vector<uint8_t>& stream, std::vector<uint8_t>& out) {
    uLongf size = out.size();
    return uncompress(out.data(), &size, stream.data(), stream.size()) == Z_OK && size == out.size();
}
#else
bool inflateWhole(const std::vector<uint8_t>& stream, std::vector<uint8_t>& out) {
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(libdeflate_alloc_decompressor(),
                                                                                          libdeflate_free_decompressor);
    // Without a place for the actual size, anything but exactly the rows' size is a failure.
    return inflater && libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), out.data(), out.size(),
                                                  nullptr) == LIBDEFLATE_SUCCESS;
}
#endif

// Chunks that leave the decoded colours as they are; any other one sends the file to libpng.
bool changesNoColour(const uint8_t* type) {
    static const char* const kHarmless[] = {"IDAT", "IEND", "bKGD", "pHYs", "tIME", "tEXt", "zTXt", "iTXt"};
    for (const char* harmless : kHarmless)
        if (std::memcmp(type, harmless, 4) == 0) return true;
    return false;
}

// The row filters, for pixels of kPixelBytes (3 or 4) bytes, known when compiled so that each
// pixel is moved as one word.
template <size_t kPixelBytes>
struct Filters {
#if defined(__SSE2__)
    static __m128i load(const uint8_t* at) {
        uint32_t word = 0;
        std::memcpy(&word, at, kPixelBytes);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(word)), _mm_setzero_si128());
    }

    static __m128i magnitude(__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value)); }

    static __m128i select(__m128i mask, __m128i yes, __m128i no) {
        return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    }

    // A whole pixel at a time, its channels in 16-bit lanes.
    static void undoPaeth(uint8_t* row, const uint8_t* above, size_t bytes) {
        const __m128i zero = _mm_setzero_si128(), lowByte = _mm_set1_epi16(0xff);
        __m128i left = zero, upLeft = zero;
        for (size_t at = 0; at < bytes; at += kPixelBytes) {
            const __m128i up = load(above + at);
            const __m128i fromUpLeftToUp = _mm_sub_epi16(up, upLeft), fromUpLeftToLeft = _mm_sub_epi16(left, upLeft);
            const __m128i toLeft = magnitude(fromUpLeftToUp), toUp = magnitude(fromUpLeftToLeft);
            const __m128i toUpLeft = magnitude(_mm_add_epi16(fromUpLeftToUp, fromUpLeftToLeft));
            const __m128i nearest = _mm_min_epi16(toLeft, _mm_min_epi16(toUp, toUpLeft));
            const __m128i predicted = select(_mm_cmpeq_epi16(toLeft, nearest), left,
                                             select(_mm_cmpeq_epi16(toUp, nearest), up, upLeft));
            const __m128i value = _mm_and_si128(_mm_add_epi16(load(row + at), predicted), lowByte);
            const uint32_t word = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(value, zero)));
            std::memcpy(row + at, &word, kPixelBytes);
            left = value;
            upLeft = up;
        }
    }
#else
    // The PNG predictor: of the left, upper and upper-left bytes, the one nearest left + up - upper-left.
    static uint8_t paethPredictor(int left, int up, int upLeft) {
        const int toLeft = std::abs(up - upLeft), toUp = std::abs(left - upLeft);
        const int toUpLeft = std::abs(left + up - 2 * upLeft);
        if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
        return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
    }

    static void undoPaeth(uint8_t* row, const uint8_t* above, size_t bytes) {
        for (size_t i = 0; i < kPixelBytes; ++i) row[i] = static_cast<uint8_t>(row[i] + paethPredictor(0, above[i], 0));
        for (size_t i = kPixelBytes; i < bytes; ++i)
            row[i] = static_cast<uint8_t>(row[i] + paethPredictor(row[i - kPixelBytes], above[i], above[i - kPixelBytes]));
    }
#endif

    // Undoes one row's filter in place, given the row above as already decoded (zeros for the first).
    static bool undo(uint8_t filter, uint8_t* row, const uint8_t* above, size_t bytes) {
        switch (filter) {
            case 0: return true;
            case 1:
                for (size_t i = kPixelBytes; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - kPixelBytes]);
                return true;
            case 2:
                for (size_t i = 0; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
                return true;
            case 3:
                for (size_t i = 0; i < kPixelBytes; ++i) row[i] = static_cast<uint8_t>(row[i] + (above[i] >> 1));
                for (size_t i = kPixelBytes; i < bytes; ++i)
                    row[i] = static_cast<uint8_t>(row[i] + ((row[i - kPixelBytes] + above[i]) >> 1));
                return true;
            case 4: undoPaeth(row, above, bytes); return true;
            default: return false;
        }
    }

    // One decoded row, R G B or R G B A, as B G R A.
    static void writeBgra(const uint8_t* row, int width, uint8_t* out) {
        for (int x = 0; x < width; ++x, row += kPixelBytes, out += 4) {
            out[0] = row[2];
            out[1] = row[1];
            out[2] = row[0];
            out[3] = kPixelBytes == 4 ? row[3] : 255;
        }
    }

    // Every row: its filter's byte, then its pixels.
    static bool decodeRows(uint8_t* filtered, int width, int height, uint8_t* rows, int pitch) {
        const size_t rowBytes = static_cast<size_t>(width) * kPixelBytes;
        const std::vector<uint8_t> zeros(rowBytes, 0);
        const uint8_t* above = zeros.data();
        for (int y = 0; y < height; ++y) {
            uint8_t* row = filtered + static_cast<size_t>(y) * (rowBytes + 1);
            if (!undo(row[0], row + 1, above, rowBytes)) return false;
            writeBgra(row + 1, width, rows + static_cast<size_t>(y) * pitch);
            above = row + 1;
        }
        return true;
    }
};

}  // namespace

bool decodePlainPng(const uint8_t* data, size_t length, int width, int height, uint8_t* rows, int pitch) {
    // The header, then the chunks up to the end, each with its checksum: the image data gathered
    // into one stream, any chunk that could change a colour refused.
    PngChunks chunks(data, length);
    PngChunk chunk;
    if (!chunks.next(chunk) || !chunk.is("IHDR") || chunk.size != 13 || !chunk.checksumHolds()) return false;
    // Width, height, depth 8, colour type 2 (RGB) or 6 (RGBA), deflate, filters, no interlace.
    const uint8_t* header = chunk.body;
    if (readBigEndian32(header) != static_cast<uint32_t>(width) ||
        readBigEndian32(header + 4) != static_cast<uint32_t>(height))
        return false;
    if (header[8] != 8 || (header[9] != 2 && header[9] != 6) || header[10] != 0 || header[11] != 0 || header[12] != 0)
        return false;
    const size_t pixelBytes = header[9] == 6 ? 4 : 3;
    std::vector<uint8_t> stream;
    // The image data is one run of chunks: libpng refuses a file whose run is broken.
    bool streamClosed = false;
    while (chunks.next(chunk)) {
        if (!changesNoColour(chunk.type) || !chunk.checksumHolds()) return false;
        if (chunk.is("IDAT")) {
            if (streamClosed) return false;
            stream.insert(stream.end(), chunk.body, chunk.body + chunk.size);
        } else {
            streamClosed = !stream.empty();
        }
    }
    if (!chunks.ended() || stream.empty()) return false;
    // Every row is its filter's byte and its pixels.
    std::vector<uint8_t> filtered((static_cast<size_t>(width) * pixelBytes + 1) * static_cast<size_t>(height));
    if (!inflateWhole(stream, filtered)) return false;
    return pixelBytes == 4 ? Filters<4>::decodeRows(filtered.data(), width, height, rows, pitch)
                           : Filters<3>::decodeRows(filtered.data(), width, height, rows, pitch);
}

}  // namespace engine
