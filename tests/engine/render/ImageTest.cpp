/*
 * Checks that Image keeps pixels exactly through a PNG save and load, decodes a JPEG closely
 * enough, and stays empty when given something that is no picture. Files go to the fixture's
 * writable folder and are read back either as bytes or by path.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ImageTest : public testing_support::EngineFixture {
protected:
    // 3 x 2 pixels: opaque red, half-transparent green, clear blue; then white, black, grey.
    static Image* sample() {
        Image* image = Image::create();
        // Four bytes a pixel in the order red, green, blue, alpha, top row first: 3 x 2 x 4 makes
        // 24.
        image->initWithRawData({255, 0,   0,   255, 0, 255, 0, 128, 0,   0,   255, 0,  //
                                255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 255},
                               3, 2);
        return image;
    }

    std::vector<uint8_t> bytesOf(const std::string& path) { return FileUtils::getInstance()->getDataFromFile(path); }
};

TEST_F(ImageTest, PngWithAlphaRoundTripsExactly) {
    Image* original = sample();
    const std::string path = writablePath() + "sample.png";
    ASSERT_TRUE(original->saveToFile(path));

    auto bytes = bytesOf(path);
    Image* decoded = Image::create();
    ASSERT_TRUE(decoded->initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(decoded->getWidth(), 3);
    EXPECT_EQ(decoded->getHeight(), 2);
    // This includes the clear pixel's blue: colour under zero alpha must survive, so it may be
    // neither dropped nor multiplied by alpha on the way.
    EXPECT_EQ(decoded->getData(), original->getData());
    EXPECT_TRUE(decoded->hasTransparency());
    EXPECT_EQ(decoded->getPixel(1, 0).a, 128);
    EXPECT_EQ(decoded->getPixel(0, 1).r, 255) << "row 0 is the top row";

    // Passing false saves without alpha, so the same pixels load back as opaque.
    ASSERT_TRUE(original->saveToFile(path, false));
    Image* opaque = Image::create();
    ASSERT_TRUE(opaque->initWithImageFile(path));
    EXPECT_FALSE(opaque->hasTransparency());
    EXPECT_EQ(opaque->getPixel(2, 1).r, 128);
    // The second save replaced the first whole, leaving no temporary file beside it.
    std::vector<std::string> entries;
    // Lists the whole folder, so any extra file left by either save makes the comparison fail.
    for (const auto& entry : std::filesystem::directory_iterator(writablePath()))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{"sample.png"});
}

TEST_F(ImageTest, DecodesJpegBytes) {
    // A 16 x 8 JPEG: left half red, right half blue.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Rect left{0, 0, 8, 8}, right{8, 0, 8, 8};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    const std::string path = writablePath() + "sample.jpg";
    ASSERT_EQ(IMG_SaveJPG(surface, path.c_str(), 95), 0) << IMG_GetError();
    // The picture is on disk by now, and the checks below use only the decoded copy.
    SDL_FreeSurface(surface);

    auto bytes = bytesOf(path);
    Image* decoded = Image::create();
    ASSERT_TRUE(decoded->initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(decoded->getWidth(), 16);
    EXPECT_EQ(decoded->getHeight(), 8);
    EXPECT_FALSE(decoded->hasTransparency());
    // JPEG is lossy, so colours are checked against bounds, at x = 2 and x = 13, away from the
    // blurred edge at x = 8.
    EXPECT_GT(decoded->getPixel(2, 4).r, 200);
    EXPECT_LT(decoded->getPixel(2, 4).b, 60);
    EXPECT_GT(decoded->getPixel(13, 4).b, 200);
}

TEST_F(ImageTest, WhatIsNotAPictureLeavesItEmpty) {
    const std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    // One image goes through all the failed loads, so the emptiness check at the end covers every
    // one of them.
    Image* image = Image::create();
    EXPECT_FALSE(image->initWithImageData(text.data(), text.size()));
    EXPECT_FALSE(image->initWithImageData(nullptr, 0));
    EXPECT_FALSE(image->initWithImageFile("missing.png"));
    // A 1 x 1 picture needs 4 bytes and gets 3.
    EXPECT_FALSE(image->initWithRawData({1, 2, 3}, 1, 1)) << "too few bytes for the size";
    EXPECT_TRUE(image->isEmpty());
    // With no pixels to write, saving must report failure.
    EXPECT_FALSE(image->saveToFile(writablePath() + "empty.png"));
}

}  // namespace
