#include "engine/platform/ImageHeader.h"

#include <cstring>

namespace engine {

namespace {
uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint16_t bigEndian16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

std::optional<ImageHeader> sized(uint32_t width, uint32_t height) {
    // PNG allows up to 2^31 - 1 each way; the texture keeps sizes as int.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
    return ImageHeader{static_cast<int>(width), static_cast<int>(height)};
}

// The signature, then the first chunk, which must be IHDR: width and height lead its data.
std::optional<ImageHeader> pngHeader(const uint8_t* data, size_t length) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (length < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0 ||
        bigEndian32(data + 8) != 13)
        return std::nullopt;
    return sized(bigEndian32(data + 16), bigEndian32(data + 20));
}

// Walks the segments up to the first start-of-frame, whose data holds the height, then the width.
std::optional<ImageHeader> jpegHeader(const uint8_t* data, size_t length) {
    if (length < 4 || data[0] != 0xff || data[1] != 0xd8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= length) {
        if (data[at] != 0xff) return std::nullopt;
        const uint8_t marker = data[at + 1];
        if (marker == 0xff) {  // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // markers without a length
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // the image ends or its scan begins
        const size_t segment = bigEndian16(data + at + 2);
        if (segment < 2) return std::nullopt;
        const bool startOfFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            if (segment < 7 || at + 9 > length) return std::nullopt;
            return sized(bigEndian16(data + at + 7), bigEndian16(data + at + 5));
        }
        at += 2 + segment;
    }
    return std::nullopt;
}
}  // namespace

std::optional<ImageHeader> readImageHeader(const uint8_t* data, size_t length) {
    if (!data) return std::nullopt;
    if (auto png = pngHeader(data, length)) return png;
    return jpegHeader(data, length);
}

bool isDecodable(const ImageHeader& header) {
    return header.width > 0 && header.height > 0 && header.width <= MAX_PICTURE_SIDE && header.height <= MAX_PICTURE_SIDE &&
           static_cast<size_t>(header.width) * static_cast<size_t>(header.height) * 4 <= MAX_DECODED_BYTES;
}

}  // namespace engine
