/*
 * Checks that the texture cache keeps one shared texture per picture file, however the file is
 * named, and what removing and reloading do to those who hold it. Each test writes tiny one-row
 * pictures and tells them apart by width and red value. The cache is shared through `getInstance`,
 * so teardown empties it to keep the expected counts true.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Picture files written into the writable folder, which is also the resource root.
class TextureCacheTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::getInstance()->setDefaultResourceRootPath(writablePath());
        cache = TextureCache::getInstance();
    }
    void TearDown() override {
        cache->removeAllTextures();
        EngineFixture::TearDown();
    }

    void writePicture(const std::string& name, int width, uint8_t red) {
        Image* image = Image::create();
        // Every byte gets the value `red`, alpha included; the tests look only at width and red.
        image->initWithRawData(std::vector<uint8_t>(static_cast<size_t>(width) * 4, red), width, 1);
        // A failed assertion here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(image->saveToFile(writablePath() + name));
    }

    TextureCache* cache = nullptr;
};

TEST_F(TextureCacheTest, OneTexturePerFileWhateverItsName) {
    writePicture("chip.png", 4, 10);
    Texture2D* texture = cache->addImage("chip.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(cache->addImage("chip.png"), texture);
    // Bare name and full path must lead to the same entry, so the count below stays at 1.
    EXPECT_EQ(cache->addImage(writablePath() + "chip.png"), texture);
    EXPECT_EQ(cache->getTextureForKey("chip.png"), texture);
    EXPECT_EQ(texture->getFilePath(), writablePath() + "chip.png");
    EXPECT_EQ(cache->getTextureCount(), 1u);

    EXPECT_EQ(cache->addImage("missing.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("missing.png"), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, RemovedTexturesLoadAfresh) {
    writePicture("a.png", 2, 10);
    writePicture("b.png", 2, 20);
    Texture2D* a = cache->addImage("a.png");
    Texture2D* b = cache->addImage("b.png");
    // This reference also keeps the address of `a` in use, so the later check that the new texture
    // differs from it cannot be upset by reused memory.
    a->retain();  // a sprite still showing it
    cache->removeTextureForKey(writablePath() + "a.png");
    EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(a->getPixelsWide(), 2) << "holders keep a removed texture";
    Texture2D* again = cache->addImage("a.png");
    EXPECT_NE(again, nullptr);
    EXPECT_NE(again, a);
    a->release();

    cache->removeTexture(b);
    EXPECT_EQ(cache->getTextureForKey("b.png"), nullptr);
    // What remains is the freshly loaded "a.png".
    EXPECT_EQ(cache->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, ReloadReplacesThePixelsUnderEveryHolder) {
    writePicture("table.png", 2, 10);
    Texture2D* texture = cache->addImage("table.png");
    const unsigned int version = texture->getVersion();

    // Both width and red change, so the checks see new dimensions as well as new contents behind
    // the unchanged pointer.
    writePicture("table.png", 3, 200);
    EXPECT_TRUE(cache->reloadTexture("table.png"));
    EXPECT_EQ(cache->addImage("table.png"), texture);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getImage()->getPixel(0, 0).r, 200);
    // Holders keep the same pointer, so the growing version is how they can tell that the pixels
    // were replaced.
    EXPECT_GT(texture->getVersion(), version);

    // A file that went bad keeps the pixels the texture has.
    FileUtils::getInstance()->writeStringToFile("broken", writablePath() + "table.png");
    EXPECT_FALSE(cache->reloadTexture("table.png"));
    EXPECT_EQ(texture->getPixelsWide(), 3);

    // Reloading a file never loaded loads it.
    writePicture("new.png", 5, 1);
    EXPECT_TRUE(cache->reloadTexture("new.png"));
    ASSERT_NE(cache->getTextureForKey("new.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("new.png")->getPixelsWide(), 5);
}

}  // namespace
