#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageHeader.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

// A JPEG's start: an APP0 segment, then a baseline start-of-frame of 300 x 200 (height first).
Bytes jpegStart(uint8_t frameMarker) {
    return {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J',  'F',  'I',  'F',  0,    1,    1,    0,    0,    1,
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
    png[19] = 4;
    const Bytes wrongChunk = [png] {
        Bytes bytes = png;
        bytes[12] = 'X';
        return bytes;
    }();
    const Bytes text = {'h', 'e', 'l', 'l', 'o'};
    const Bytes endless = {0xff, 0xd8, 0xff, 0xe0, 0x7f, 0xff};  // a segment longer than the bytes
    const Bytes zeroLength = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x00, 0xff, 0xc0};
    EXPECT_TRUE(readImageHeader(png.data(), png.size()));
    for (const Bytes* bytes : {&zeroWide, &wrongChunk, &text, &endless, &zeroLength})
        EXPECT_FALSE(readImageHeader(bytes->data(), bytes->size()));
    EXPECT_FALSE(readImageHeader(nullptr, 0));
}

}  // namespace
