/*
 * Compares the PNG decoders with libpng's own simplified reader. A test describes a picture as an
 * Encoding, encode writes it to memory from fixed samples, and the bytes then go through
 * decodePlainPng, decodePngAsBgra and decodePngToBgra. Plain 8-bit RGB and RGBA must pass all
 * three, while other kinds must be turned down by decodePlainPng and still decode through the
 * other two. Damaged files, or sizes that differ from the file's, must be refused.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/PngDecode.h"
#include "engine/platform/PngRows.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

// How a test picture is written: libpng's own writer, with one filter for every row.
struct Encoding {
    // The defaults describe a picture that decodePlainPng accepts; a test changes single fields to
    // move away from it.
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int filter = PNG_FILTER_PAETH;
    int bitDepth = 8;
    int interlace = PNG_INTERLACE_NONE;
    bool gamma = false;
    // Small buffers make the image data many chunks.
    size_t chunkBytes = 8192;
};

int channelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        // Grey has one sample a pixel, and a palette picture has one index a pixel.
        default: return 1;
    }
}

// Samples that vary in every direction and channel, so each filter predicts something different.
Bytes samples(int width, int height, int channels, int bytesPerSample) {
    Bytes rows(static_cast<size_t>(width) * height * channels * bytesPerSample);
    // The shift binds tighter than the xor, and the cast keeps the low 8 bits: byte 0 is 0 and
    // byte 1 is 187. Nothing is random, so a failure repeats with the same picture.
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>((i * 2654435761u) >> 13 ^ (i / 7) * 31);
    return rows;
}

// libpng calls this with each piece of output; the io pointer is the vector that encode passed to
// png_set_write_fn.
void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A vector has nothing to flush, but the function must be given: with a null one libpng falls back
// to its stdio flush, which would treat the vector as a FILE.
void flush(png_structp) {}

bool writeRows(png_structp png, png_infop info, const Encoding& encoding, int width, int height, const Bytes& rows) {
    // libpng reports an error by jumping back here, so a failed write returns false and encode
    // still gets to destroy its structs.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, width, height, encoding.bitDepth, encoding.colourType, encoding.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (encoding.colourType == PNG_COLOR_TYPE_PALETTE) {
        // All 256 entries are filled because the samples use any byte as an index. Index 10, for
        // instance, is red 10, green 245, blue 128.
        png_color palette[256];
        for (int i = 0; i < 256; ++i) palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), 128};
        png_set_PLTE(png, info, palette, 256);
    }
    if (encoding.gamma) png_set_gAMA(png, info, 0.8);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, encoding.filter);
    // libpng writes out an image data chunk whenever this buffer fills, so a small size splits the
    // compressed stream over several chunks.
    png_set_compression_buffer_size(png, encoding.chunkBytes);
    png_write_info(png, info);
    const size_t rowBytes = rows.size() / height;
    std::vector<png_bytep> pointers;
    for (int y = 0; y < height; ++y) pointers.push_back(const_cast<png_bytep>(rows.data() + y * rowBytes));
    // Takes all rows at once because an interlaced picture goes over them in several passes, which
    // this call handles itself.
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    return true;
}

Bytes encode(const Encoding& encoding, int width, int height) {
    // Gives 1 byte a sample at 8 bits and 2 at 16; depths under 8 would divide to 0 and are raised
    // to 1.
    const Bytes rows = samples(width, height, channelsOf(encoding.colourType),
                               encoding.bitDepth / 8 + (encoding.bitDepth < 8 ? 1 : 0));
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, append, flush);
    const bool written = writeRows(png, info, encoding, width, height, rows);
    png_destroy_write_struct(&png, &info);
    // Checked only after the structs are destroyed, so a failed write frees them too.
    EXPECT_TRUE(written);
    return file;
}

// What libpng's simplified reader gives as B, G, R, A rows; empty when it refuses the bytes.
Bytes libpngBgra(const Bytes& file) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
    // Set after the begin call, which fills in the file's own format, and before PNG_IMAGE_SIZE,
    // which works out the buffer size from this field.
    image.format = PNG_FORMAT_BGRA;
    Bytes rows(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr)) return {};
    return rows;
}

// decodePngAsBgra's rows at a pitch wider than the picture; the padding must stay untouched.
Bytes decodedBgra(const Bytes& file, int width, int height, bool& decoded) {
    // The 12 extra bytes a row catch a decoder that ignores the pitch or writes past the pixels: a
    // width of 13 gives 52 bytes of pixels in a pitch of 64.
    const int pitch = width * 4 + 12;
    Bytes padded(static_cast<size_t>(pitch) * height, 0xab);
    decoded = decodePngAsBgra(file.data(), file.size(), width, height, padded.data(), pitch);
    Bytes rows;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = padded.data() + static_cast<size_t>(y) * pitch;
        // Only the pixels are kept, so the result compares directly with the tightly packed rows
        // of libpngBgra.
        rows.insert(rows.end(), row, row + width * 4);
        for (int i = width * 4; i < pitch; ++i) EXPECT_EQ(row[i], 0xab) << "row " << y << " wrote past its pixels";
    }
    return rows;
}

}  // namespace

TEST(PngDecodeTest, PackagedKindsDecodeTheWayTheyAreMadeToTheBytesLibpngGives) {
    // PNG_ALL_FILTERS lets libpng choose among the filters row by row, so one picture can mix
    // them.
    const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB,   PNG_FILTER_UP,
                           PNG_FILTER_AVG,  PNG_FILTER_PAETH, PNG_ALL_FILTERS};
    for (int colourType : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA}) {
        for (int filter : filters) {
            // At width 1 no pixel has a left neighbour, which the sub, average and Paeth filters
            // otherwise predict from; width 2 has just one that does.
            for (int width : {1, 2, 17}) {
                SCOPED_TRACE("colour type " + std::to_string(colourType) + ", filters " + std::to_string(filter) +
                             ", width " + std::to_string(width));
                Encoding encoding;
                encoding.colourType = colourType;
                encoding.filter = filter;
                encoding.chunkBytes = 64;
                const int height = 9;
                const Bytes file = encode(encoding, width, height);
                Bytes direct(static_cast<size_t>(width) * height * 4);
                EXPECT_TRUE(decodePlainPng(file.data(), file.size(), width, height, direct.data(), width * 4))
                    << "a plain picture takes the short way";
                bool decoded = false;
                const Bytes rows = decodedBgra(file, width, height, decoded);
                EXPECT_TRUE(decoded);
                // The libpng rows are the reference; the direct and the returned rows are then
                // compared with these same rows, so all the routes must agree byte for byte.
                EXPECT_EQ(rows, libpngBgra(file));
                EXPECT_EQ(direct, rows);
                EXPECT_EQ(decodePngToBgra(file.data(), file.size(), width, height), rows);
            }
        }
    }
}

TEST(PngDecodeTest, OtherKindsAreLeftToLibpngAndDecodeAsItDecodesThem) {
    struct Case {
        const char* what;
        Encoding encoding;
    };
    // Starts from the plain defaults and applies one change, so a refusal by decodePlainPng can
    // come only from that change.
    auto with = [](auto change) {
        Encoding encoding;
        change(encoding);
        return encoding;
    };
    const Case cases[] = {
        {"grey", with([](Encoding& e) { e.colourType = PNG_COLOR_TYPE_GRAY; })},
        {"grey and alpha", with([](Encoding& e) { e.colourType = PNG_COLOR_TYPE_GRAY_ALPHA; })},
        {"palette", with([](Encoding& e) { e.colourType = PNG_COLOR_TYPE_PALETTE; })},
        {"16 bits a channel", with([](Encoding& e) { e.bitDepth = 16; })},
        {"interlaced", with([](Encoding& e) { e.interlace = PNG_INTERLACE_ADAM7; })},
        {"a gamma chunk", with([](Encoding& e) { e.gamma = true; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int width = 13, height = 6;
        const Bytes file = encode(c.encoding, width, height);
        Bytes direct(static_cast<size_t>(width) * height * 4);
        EXPECT_FALSE(decodePlainPng(file.data(), file.size(), width, height, direct.data(), width * 4));
        bool decoded = false;
        const Bytes rows = decodedBgra(file, width, height, decoded);
        EXPECT_TRUE(decoded);
        EXPECT_EQ(rows, libpngBgra(file));
        EXPECT_EQ(decodePngToBgra(file.data(), file.size(), width, height), rows);
    }
}

TEST(PngDecodeTest, DamagedOrMisdescribedPicturesAreRefused) {
    const int width = 16, height = 8;
    const Bytes good = encode(Encoding{}, width, height);
    // The first image data chunk's body starts after the signature (8), IHDR (25) and its own
    // length and type (8).
    const size_t imageData = 8 + 25 + 8;
    // The edits below count from this offset, so the test stops if the first image data chunk is
    // not where they expect it.
    ASSERT_EQ(std::memcmp(good.data() + imageData - 4, "IDAT", 4), 0);
    struct Case {
        const char* what;
        Bytes file;
        int width, height;
    };
    Bytes flipped = good;
    flipped[imageData + 10] ^= 0x40;
    Bytes overlong = good;
    // The length's highest byte makes it at least 0x70000000, about 1.9 billion. That is still
    // within PNG's limit of 2^31 - 1, so only comparing it with the bytes present shows it to be
    // wrong.
    overlong[imageData - 8] = 0x70;
    Bytes badChecksum = good;
    // Byte 32 is the last of the IHDR checksum; the header's fields themselves stay correct.
    badChecksum[8 + 25 - 1] ^= 1;
    const Case cases[] = {
        {"a byte of the image data changed", flipped, width, height},
        {"the header's checksum wrong", badChecksum, width, height},
        {"a chunk stating more bytes than the file holds", overlong, width, height},
        {"cut inside the image data", Bytes(good.begin(), good.begin() + imageData + 20), width, height},
        {"another width", good, width + 1, height},
        {"another height", good, width, height - 1},
        {"not a PNG", Bytes(good.begin() + 1, good.end()), width, height},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sized by the case's stated width and height, not the file's, as a caller would size it.
        Bytes rows(static_cast<size_t>(c.width) * c.height * 4);
        EXPECT_FALSE(decodePngAsBgra(c.file.data(), c.file.size(), c.width, c.height, rows.data(), c.width * 4));
        // This form has no flag to return, so an empty vector is how it reports a refusal.
        EXPECT_TRUE(decodePngToBgra(c.file.data(), c.file.size(), c.width, c.height).empty());
    }
}
