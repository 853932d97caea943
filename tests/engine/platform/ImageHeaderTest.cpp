/*
 * Feeds whole, cut and altered picture bytes to readImageHeader and checks that it gives a size,
 * or nothing when the bytes hold none. PNGs are made by saving an Image into the fixture's
 * writable folder, while JPEG starts are built by hand. The last test follows oversized pictures
 * through Image and TextureCache, to show that the size limit holds on both paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageHeader.h"
#include "engine/render/TextureCache.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

// A JPEG's start: an APP0 segment, then a baseline start-of-frame of 300 x 200 (height first).
Bytes jpegStart(uint8_t frameMarker) {
    // The APP0 length 0x0010 counts its own two bytes plus 14 of body. Two fill bytes of 0xff
    // follow, which a reader must skip before the marker. In the frame, 0x00c8 is 200 and 0x012c
    // is 300. The bytes stop at the component count, so the size must be read without the rest of
    // the segment.
    return {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J',  'F',         'I',  'F',  0,    1,    1,    0,    0,    1,
            0,    1,    0,    0,    0xff, 0xff, 0xff, frameMarker, 0x00, 0x11, 0x08, 0x00, 0xc8, 0x01, 0x2c, 0x03};
}

class ImageHeaderTest : public testing_support::EngineFixture {};

TEST_F(ImageHeaderTest, APngHeaderGivesTheSizeTheDecoderFinds) {
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithRawData(Bytes(7 * 3 * 4, 200), 7, 3));
    const std::string path = writablePath() + "picture.png";
    ASSERT_TRUE(image->saveToFile(path));
    const Bytes bytes = FileUtils::getInstance()->getDataFromFile(path);
    auto header = readImageHeader(bytes.data(), bytes.size());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 7);
    EXPECT_EQ(header->height, 3);
    // The height takes bytes 20 to 23, so 23 bytes lack its last one; 24 would be enough.
    EXPECT_FALSE(readImageHeader(bytes.data(), 23)) << "cut inside IHDR";
}

TEST_F(ImageHeaderTest, AJpegHeaderIsFoundPastItsFirstSegments) {
    for (uint8_t marker : {uint8_t{0xc0}, uint8_t{0xc2}}) {
        const Bytes bytes = jpegStart(marker);
        auto header = readImageHeader(bytes.data(), bytes.size());
        ASSERT_TRUE(header) << int{marker};
        EXPECT_EQ(header->width, 300);
        EXPECT_EQ(header->height, 200);
    }
    // 0xc4 is a Huffman table, not a frame: no size before the bytes end.
    const Bytes table = jpegStart(0xc4);
    EXPECT_FALSE(readImageHeader(table.data(), table.size()));
}

TEST_F(ImageHeaderTest, BytesThatAreNoHeaderGiveNothing) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 0, 0, 0, 0, 5};
    const Bytes zeroWide = png;
    // Done after zeroWide was copied, so that copy keeps width 0 while png becomes a valid 4 x 5
    // header.
    png[19] = 4;
    const Bytes wrongChunk = [png] {
        Bytes bytes = png;
        bytes[12] = 'X';
        return bytes;
    }();
    const Bytes text = {'h', 'e', 'l', 'l', 'o'};
    const Bytes endless = {0xff, 0xd8, 0xff, 0xe0, 0x7f, 0xff};  // a segment longer than the bytes
    // A segment length counts its own two bytes, so 0 is impossible and gives no way forward to
    // the frame marker behind it.
    const Bytes zeroLength = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x00, 0xff, 0xc0};
    EXPECT_TRUE(readImageHeader(png.data(), png.size()));
    for (const Bytes* bytes : {&zeroWide, &wrongChunk, &text, &endless, &zeroLength})
        EXPECT_FALSE(readImageHeader(bytes->data(), bytes->size()));
    EXPECT_FALSE(readImageHeader(nullptr, 0));
}

// A picture's declared size is checked before it is decoded: one side past the limit is refused,
// as is a header declaring 100000 x 100000 (a 40 GB block), whichever way the picture is read.
TEST_F(ImageHeaderTest, PicturesDeclaringMoreThanTheLimitAreNotDecoded) {
    // The size is part of the file name, so pictures of different sizes never share a path.
    auto pngOf = [this](int width, int height) {
        Image* image = Image::create();
        EXPECT_TRUE(image->initWithRawData(Bytes(static_cast<size_t>(width) * height * 4, 90), width, height));
        const std::string path = writablePath() + std::to_string(width) + "x" + std::to_string(height) + ".png";
        EXPECT_TRUE(image->saveToFile(path));
        return path;
    };
    // The other side is 1, which keeps these pictures small although one side is at or just past
    // the limit.
    const std::string widest = pngOf(MAX_PICTURE_SIDE, 1), tooWide = pngOf(MAX_PICTURE_SIDE + 1, 1),
                      tooHigh = pngOf(1, MAX_PICTURE_SIDE + 1);
    EXPECT_TRUE(Image::create()->initWithImageFile(widest));
    EXPECT_TRUE(TextureCache::getInstance()->addImage(widest));
    for (const std::string& path : {tooWide, tooHigh}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Image::create()->initWithImageFile(path));
        EXPECT_EQ(TextureCache::getInstance()->addImage(path), nullptr);
    }

    // A header declaring 100000 x 100000 with a sound checksum.
    Bytes huge = FileUtils::getInstance()->getDataFromFile(pngOf(2, 2));
    const uint8_t side[4] = {0x00, 0x01, 0x86, 0xa0};
    // Width starts at byte 16, after the signature (8), chunk length (4) and type (4); height
    // follows at 20. The four bytes 0x000186a0 are 100000.
    std::copy(side, side + 4, huge.begin() + 16);
    std::copy(side, side + 4, huge.begin() + 20);
    // The checksum covers the type and 13 bytes of data, 17 from byte 12, and is stored at byte
    // 29, highest byte first. Left stale, it could get the picture refused for a reason other than
    // its size.
    const uLong crc = crc32(0L, huge.data() + 12, 17);
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    // Reading the header applies no limit: it reports the size as declared, and isDecodable judges
    // it.
    ASSERT_EQ(readImageHeader(huge.data(), huge.size())->width, 100000);
    EXPECT_FALSE(Image::create()->initWithImageData(huge.data(), huge.size()));
    EXPECT_FALSE(isDecodable({MAX_PICTURE_SIDE, MAX_PICTURE_SIDE + 1}));
    EXPECT_TRUE(isDecodable({MAX_PICTURE_SIDE, MAX_PICTURE_SIDE}));
}

}  // namespace
