/*
 * Turns cairo's premultiplied pixels into a PNG held in memory. encodePng first decides between
 * three and four channels, then converts all rows, and only then starts libpng, which delivers its
 * output piece by piece to append. The rows and the output vector belong to encodePng, so they
 * outlive a long jump out of write.
 */
#include "PngFile.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace assets {

namespace {

// The pointer registered with png_set_write_fn comes back here as the output vector.
void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but passing null instead would select libpng's default, which expects
// a FILE.
void flush(png_structp) {}

// Straight colour from a premultiplied channel, rounded as cairo's encoder rounds it.
unsigned char unpremultiply(uint32_t channel, uint32_t alpha) {
    // Alpha must not be zero, and adding half of it rounds to nearest: channel 64 at alpha 128
    // gives (16320 + 64) / 128 = 128.
    return static_cast<unsigned char>((channel * 255 + alpha / 2) / alpha);
}

// The rows as R G B (A): `channels` bytes a pixel.
std::vector<unsigned char> straightRows(const unsigned char* pixels, int width, int height, int stride, int channels) {
    std::vector<unsigned char> rows(static_cast<size_t>(width) * height * channels);
    unsigned char* out = rows.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += channels) {
            uint32_t word;
            // Copying a whole word works for any alignment and keeps alpha in the top bits on
            // either byte order. The stride is used because rows may carry padding.
            std::memcpy(&word, pixels + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, sizeof word);
            const uint32_t alpha = word >> 24;
            // A fully transparent pixel has no colour to recover, and dividing by its alpha would
            // fail.
            if (alpha == 0) {
                std::memset(out, 0, channels);
                continue;
            }
            out[0] = unpremultiply((word >> 16) & 0xff, alpha);
            out[1] = unpremultiply((word >> 8) & 0xff, alpha);
            out[2] = unpremultiply(word & 0xff, alpha);
            if (channels == 4) out[3] = static_cast<unsigned char>(alpha);
        }
    }
    return rows;
}

bool everyPixelOpaque(const unsigned char* pixels, int width, int height, int stride) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t word;
            std::memcpy(&word, pixels + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, sizeof word);
            if ((word >> 24) != 0xff) return false;
        }
    return true;
}

// libpng reports a failure by a long jump back here, so nothing with a destructor lives in this
// function: the caller owns the rows and the output.
bool write(png_structp png, png_infop info, int width, int height, int channels, const unsigned char* rows) {
    // The jump point must be set before the libpng calls below, since any of them may fail and
    // return here.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Given several filters, libpng picks one for each row. This and the compression level have to
    // be set before the header is written.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, rows + static_cast<size_t>(y) * width * channels);
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<unsigned char> encodePng(const unsigned char* pixels, int width, int height, int stride) {
    const int channels = everyPixelOpaque(pixels, width, height, stride) ? 3 : 4;
    const std::vector<unsigned char> rows = straightRows(pixels, width, height, stride, channels);
    std::vector<unsigned char> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info) png_set_write_fn(png, &bytes, append, flush);
    const bool written = info && write(png, info, width, height, channels, rows.data());
    // Cleanup comes before the throw, so it happens on success and failure alike; libpng accepts
    // null structures here.
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("cannot encode a picture as PNG");
    return bytes;
}

}  // namespace assets
