/*
 * Checks how sheet descriptions become named sprite frames and how sprites then show those frames.
 * Before each test the fixture writes two descriptions and their sheets into the writable folder
 * and makes that folder the resource root, so the tests can load them by bare name. The tests read
 * frames back, follow them through repeated loading and removal, feed in descriptions that must
 * add nothing, and finally draw sprites and probe their pixels. The frame cache is shared through
 * `getInstance`, and the expected frame counts rely on it being empty when a test starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "OffscreenFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

using namespace engine;
using namespace testing_support;

namespace {

// "sheet.png" is 32 x 16: "chip" at (0, 0) is 8 x 8 red; "card" is 8 wide and 16 tall upright
// (top half green, bottom half blue) stored turned a quarter clockwise in the 16 x 8 texels at
// (8, 0), so its top half lies on the right.
const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>chip</key><dict>
      <key>frame</key><string>{{0,0},{8,8}}</string>
      <key>offset</key><string>{1,-1}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{12,12}</string>
    </dict>
    <key>card</key><dict>
      <key>frame</key><string>{{8,0},{8,16}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{8,16}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict></plist>)";

// Format 3 says the same things under other keys and can give a frame further names. The alias
// counts as a frame of its own, so this description adds two.
const char* kFormat3 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>badge</key><dict>
      <key>aliases</key><array><string>badge_alias</string></array>
      <key>spriteOffset</key><string>{0,2}</string>
      <key>spriteSize</key><string>{6,4}</string>
      <key>spriteSourceSize</key><string>{10,10}</string>
      <key>textureRect</key><string>{{24,8},{6,4}}</string>
      <key>textureRotated</key><false/>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>)";

// Supplies the files that the tests load: both sheets hold the same 32 x 16 picture, and only the
// descriptions differ.
class SpriteFrameCacheTest : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        cache = SpriteFrameCache::getInstance();
        auto* files = FileUtils::getInstance();
        // Bare names such as "sheet.plist" are then found in the folder where the files are
        // written.
        files->setDefaultResourceRootPath(writablePath());
        files->writeStringToFile(kFormat2, writablePath() + "sheet.plist");
        // Format 3 without a texture name: "other.plist" names "other.png".
        files->writeStringToFile(kFormat3, writablePath() + "other.plist");
        Image* sheet = Image::create();
        std::vector<uint8_t> rgba;
        // Pixels are appended row by row from the top, four bytes each, which gives the 32 x 16 x
        // 4 = 2048 bytes that the raw picture needs.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x) {
                Color4B c = kWhite;
                if (x < 8 && y < 8) c = kRed;
                // The turned card fills columns 8 to 23 of the upper eight rows: its bottom half
                // is blue on the left, its top half green on the right. Everything below stays
                // white, so reading the card as an unturned 8 x 16 block would show blue over
                // white.
                if (x >= 8 && x < 24 && y < 8) c = x < 16 ? kBlue : kGreen;
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
            }
        sheet->initWithRawData(std::move(rgba), 32, 16);
        sheet->saveToFile(writablePath() + "sheet.png");
        sheet->saveToFile(writablePath() + "other.png");
    }
    void TearDown() override {
        // Frames left in the shared cache would spoil the counts of the next test, so they go
        // before the base fixture is taken down.
        cache->removeSpriteFrames();
        OffscreenFixture::TearDown();
    }

    SpriteFrameCache* cache = nullptr;
};

TEST_F(SpriteFrameCacheTest, ReadsRectOffsetRotationAndSourceSize) {
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("other.plist"));
    struct Expected {
        const char* name;
        Rect rect;
        Vec2 offset;
        bool rotated;
        Size original;
    };
    // The card's rect keeps its upright size of 8 x 16 although it takes up 16 x 8 texels in the
    // sheet; `rotated` is what tells the two apart.
    const Expected frames[] = {
        {"chip", Rect(0, 0, 8, 8), Vec2(1, -1), false, Size(12, 12)},
        {"card", Rect(8, 0, 8, 16), Vec2(0, 0), true, Size(8, 16)},
        {"badge", Rect(24, 8, 6, 4), Vec2(0, 2), false, Size(10, 10)},
        {"badge_alias", Rect(24, 8, 6, 4), Vec2(0, 2), false, Size(10, 10)},
    };
    for (const Expected& e : frames) {
        SpriteFrame* frame = cache->getSpriteFrameByName(e.name);
        ASSERT_NE(frame, nullptr) << e.name;
        EXPECT_EQ(frame->getRect(), e.rect) << e.name;
        EXPECT_EQ(frame->getOffset(), e.offset) << e.name;
        EXPECT_EQ(frame->isRotated(), e.rotated) << e.name;
        EXPECT_EQ(frame->getOriginalSize(), e.original) << e.name;
    }
    // The frame must hold the very texture that the texture cache gives for the sheet, not a
    // second copy. In the rect checked next, y runs upwards: (12 - 8) / 2 + 1 = 3 across and (12 -
    // 8) / 2 - 1 = 1 up.
    EXPECT_EQ(cache->getSpriteFrameByName("chip")->getTexture(), TextureCache::getInstance()->addImage("sheet.png"));
    // The trimmed 8 x 8 chip sits one right and one down of the middle of its 12 x 12 picture.
    EXPECT_EQ(cache->getSpriteFrameByName("chip")->getTrimmedRectInOriginal(), Rect(3, 1, 8, 8));
}

TEST_F(SpriteFrameCacheTest, FramesComeAndGoWithTheirDescription) {
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("other.plist"));
    // The full path and the bare name must mean the same description: it was loaded by one and is
    // asked for by the other.
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(writablePath() + "sheet.plist"));
    EXPECT_TRUE(cache->addSpriteFramesWithFile("sheet.plist")) << "a second load is a no-op";
    // Chip and card from one description, badge and its alias from the other; the repeated load
    // adds nothing.
    EXPECT_EQ(cache->getSpriteFrameCount(), 4u);

    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("chip"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("card"), nullptr);
    EXPECT_NE(cache->getSpriteFrameByName("badge"), nullptr) << "another description's frames stay";
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));
    // Removal must also forget that the file was loaded, or this load would be taken for a repeat
    // and bring no frames back.
    EXPECT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_NE(cache->getSpriteFrameByName("chip"), nullptr);
}

TEST_F(SpriteFrameCacheTest, UnreadableDescriptionsOrTexturesAddNothing) {
    // The `plist` element is never closed, so this is not well-formed XML.
    FileUtils::getInstance()->writeStringToFile("<plist><dict></dict>", writablePath() + "broken.plist");
    // A sound description whose only fault is its texture name; 9 is the length of "sheet.png",
    // which occurs once in the text.
    const std::string missingTexture = std::string(kFormat2).replace(std::string(kFormat2).find("sheet.png"), 9, "gone.png");
    FileUtils::getInstance()->writeStringToFile(missingTexture, writablePath() + "orphan.plist");
    // Counted before the failed loads, so that a texture entry left behind by any of them would
    // show.
    const size_t textures = TextureCache::getInstance()->getTextureCount();

    EXPECT_FALSE(cache->addSpriteFramesWithFile("missing.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("broken.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("orphan.plist"));
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("orphan.plist"));
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), textures);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("chip"), nullptr);
}

TEST_F(SpriteFrameCacheTest, SpritesShowFramesUprightInTheirSourceSize) {
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    Sprite* card = Sprite::createWithSpriteFrameName("card");
    Sprite* chip = Sprite::createWithSpriteFrameName("chip");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(card->getContentSize(), Size(8, 16));
    // The chip takes its untrimmed 12 x 12 size, not the 8 x 8 of its texels, so the margins
    // belong to the sprite.
    EXPECT_EQ(chip->getContentSize(), Size(12, 12));
    card->setScale(4.f);
    card->setPosition(40.f, 60.f);
    chip->setScale(4.f);
    chip->setPosition(110.f, 60.f);
    scene->addChild(card);
    scene->addChild(chip);

    Image* picture = frame();
    ASSERT_NE(picture, nullptr);
    // The probes are the centres of the card's upright halves. Turning the frame back the wrong
    // way would swap the two colours.
    expectColor(pixelAt(*picture, card, Vec2(4, 12)), kGreen, 0, "card's top half");
    expectColor(pixelAt(*picture, card, Vec2(4, 4)), kBlue, 0, "card's bottom half");
    // The chip's picture covers x 3..11 and y 1..9 of its 12 x 12 (y up): trimmed margins stay empty.
    expectColor(pixelAt(*picture, chip, Vec2(4, 2)), kRed, 0, "chip inside its trimmed rect");
    // Half a unit inside the picture's far corner at (11, 9), so a shift of one unit left or down
    // would uncover background here.
    expectColor(pixelAt(*picture, chip, Vec2(10.5f, 8.5f)), kRed, 0, "chip's top-right texel");
    expectColor(pixelAt(*picture, chip, Vec2(1.5f, 6)), kBackground, 0, "chip's trimmed left margin");
    expectColor(pixelAt(*picture, chip, Vec2(6, 10.5f)), kBackground, 0, "chip's trimmed top margin");
}

}  // namespace
