// A picture file's texture decodes its pixels only when a backend first draws it, and lets them
// go once the backend holds its own copy; pixels given in memory, or held by someone else, stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/StaticLayer.h"
#include "engine/scene/TexturePreloader.h"

using namespace engine;
using namespace testing_support;

namespace {

// Writes its own picture files at run time, so a test can replace or damage a file between two
// steps and learn from the drawn colour whether the pixels came from the file or from a copy made
// earlier.
class TextureMemoryTest : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // With the writable folder as resource root, a bare name such as "felt.png" finds the file
        // writePicture has just put there.
        FileUtils::getInstance()->setDefaultResourceRootPath(writablePath());
    }
    void TearDown() override {
        // The frame cache is a singleton, so a frame such as "chip" would still be found by the
        // next test if it stayed here.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        OffscreenFixture::TearDown();
    }

    // A `width` x `height` picture file of one colour.
    void writePicture(const std::string& name, int width, int height, const Color4B& c) {
        std::vector<uint8_t> rgba;
        // Four bytes for each pixel, so a 20 x 10 picture takes 800 bytes; initWithRawData is
        // given the same width and height.
        for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        Image* image = Image::create();
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and fails where it needs the file.
        ASSERT_TRUE(image->initWithRawData(std::move(rgba), width, height));
        ASSERT_TRUE(image->saveToFile(writablePath() + name));
    }

    // Shows the whole texture at the frame's centre.
    Sprite* show(Texture2D* texture) {
        // The sprite is returned so that a test can move it away from the centre or hide it later.
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(Vec2(kWidth / 2.f, kHeight / 2.f));
        scene->addChild(sprite);
        return sprite;
    }
    // Reads the one pixel that a sprite placed by show() has to cover; a sprite moved elsewhere
    // needs pixelAt instead.
    Image::Pixel centreOf(Image* picture) { return picture->getPixel(kWidth / 2, kHeight / 2); }

    // Draws `fromFile` (an 8 x 8 picture of `texel`) beside the same texels given in memory and
    // expects both alike; the pixel drawn from the file.
    Image::Pixel expectDrawnAsFromMemory(Sprite* fromFile, const Color4B& texel, const std::string& where) {
        // show() puts this second sprite at the centre, on top of the one from the file, so it is
        // moved to (20, 20) before the frame is drawn. Otherwise the two translucent pictures
        // would blend with each other.
        Sprite* fromMemory = show(makeTexture("glass", 8, 8, [&](int, int) { return texel; }));
        fromMemory->setPosition(Vec2(20.f, 20.f));
        Image* picture = frame();
        // Point (4, 4) is the middle of an 8 x 8 sprite, away from its edges.
        const Image::Pixel a = pixelAt(*picture, fromFile, Vec2(4.f, 4.f));
        const Image::Pixel b = pixelAt(*picture, fromMemory, Vec2(4.f, 4.f));
        // The expected colour is the other sprite's drawn pixel, not a computed one, so the test
        // holds whatever way the renderer rounds its blending.
        expectColor(a, Color4B(b.r, b.g, b.b, b.a), 0, where);
        return a;
    }
};

TEST_F(TextureMemoryTest, AFileIsDecodedOnlyWhenFirstDrawnAndThenLetGo) {
    writePicture("felt.png", 20, 10, kGreen);
    // The texture is known by its size only at this point; the checks below follow it through
    // layout, first draw and later draws, and the pixels must be absent before and after each.
    Texture2D* texture = TextureCache::getInstance()->addImage("felt.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isImageLoaded()) << "the header alone gives the size";
    EXPECT_EQ(texture->getContentSize(), Size(20.f, 10.f));

    Sprite* sprite = show(texture);
    EXPECT_EQ(sprite->getContentSize(), Size(20.f, 10.f));
    EXPECT_FALSE(texture->isImageLoaded()) << "laying a sprite out needs no pixels";

    expectColor(centreOf(frame()), kGreen, 0, "first frame");
    EXPECT_FALSE(texture->isImageLoaded()) << "the backend's copy draws; the texture keeps none";
    // Nothing is left in memory by now, so a second green frame shows that the copy made in the
    // first one is used.
    expectColor(centreOf(frame()), kGreen, 0, "later frames draw from the device copy");

    // Whoever asks for the pixels still gets them, from the file.
    ASSERT_NE(texture->getImage(), nullptr);
    // The pixels come back through getImage() even after the draw dropped them; full green at (3,
    // 3) shows that they are the file's.
    EXPECT_EQ(texture->getImage()->getPixel(3, 3).g, 255);
}

TEST_F(TextureMemoryTest, APictureDecodedStraightToTheDeviceDrawsAsOneFromMemory) {
    // Alpha 128 is about half, so the drawn red must lie between the background's and 255. A fully
    // opaque or fully clear texel could not tell blending from plain copying.
    const Color4B halfRed{255, 0, 0, 128};
    writePicture("glass.png", 8, 8, halfRed);
    Sprite* fromFile = show(TextureCache::getInstance()->addImage("glass.png"));
    const Image::Pixel a = expectDrawnAsFromMemory(fromFile, halfRed, "half-transparent texels blend alike");
    // The two bounds exclude the two ways to go wrong: a sprite not drawn would leave the
    // background's red, and one copied opaque would give 255.
    EXPECT_GT(a.r, kBackground.r + 50) << "blended, not copied opaque";
    EXPECT_LT(a.r, 250) << "blended, not copied opaque";
}

TEST_F(TextureMemoryTest, ASheetsFramesNeedNoDecodedPixels) {
    // The sheet is twice as wide as its only frame, so a sprite of 8 x 8 must have taken its size
    // from the frame and not from the 16 x 8 texture.
    writePicture("sheet.png", 16, 8, kRed);
    FileUtils::getInstance()->writeStringToFile(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>chip</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer></dict>
</dict></plist>)",
                                                writablePath() + "sheet.plist");
    // The plist's metadata names no texture, so the picture is found by the plist's own name:
    // "sheet.plist" leads to the key "sheet.png" looked up below.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    Texture2D* texture = TextureCache::getInstance()->getTextureForKey("sheet.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isImageLoaded());
    Sprite* chip = Sprite::createWithSpriteFrameName("chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->getContentSize(), Size(8.f, 8.f));
    // Checked again after the sprite is made, because cutting a frame out of the sheet must work
    // from the sizes alone.
    EXPECT_FALSE(texture->isImageLoaded());
}

TEST_F(TextureMemoryTest, AReloadAfterThePixelsWentDrawsTheNewPicture) {
    writePicture("table.png", 20, 10, kRed);
    Texture2D* texture = TextureCache::getInstance()->addImage("table.png");
    // The sprite is shown once and never replaced, so the blue frame below proves that the reload
    // changed this same texture and renewed its device copy.
    show(texture);
    expectColor(centreOf(frame()), kRed, 0, "before the reload");
    // The reload has to start from a texture without pixels, which is the case under test.
    ASSERT_FALSE(texture->isImageLoaded());

    writePicture("table.png", 20, 10, kBlue);
    ASSERT_TRUE(TextureCache::getInstance()->reloadTexture("table.png"));
    expectColor(centreOf(frame()), kBlue, 0, "after the reload");
    EXPECT_FALSE(texture->isImageLoaded()) << "the reloaded pixels go once copied too";

    // A file gone bad is refused and the device copy goes on drawing the last good picture.
    FileUtils::getInstance()->writeStringToFile("broken", writablePath() + "table.png");
    EXPECT_FALSE(TextureCache::getInstance()->reloadTexture("table.png"));
    expectColor(centreOf(frame()), kBlue, 0, "after a refused reload");
    // A refused reload must leave the size alone too, as the sprite is still laid out on it.
    EXPECT_EQ(texture->getContentSize(), Size(20.f, 10.f));
}

TEST_F(TextureMemoryTest, PixelsNothingCouldGiveAgainOrThatSomeoneHoldsStay) {
    // Two reasons to keep pixels are set side by side: this texture has no file to decode again,
    // and the next one has a file but also a reader.
    Texture2D* inMemory = quarters("made", 8);
    show(inMemory);
    writePicture("held.png", 4, 4, kYellow);
    Texture2D* held = TextureCache::getInstance()->addImage("held.png");
    Image* reader = held->getImage();
    ASSERT_NE(reader, nullptr);
    // The extra reference is what marks the image as in use; without it the first draw would let
    // the pixels go, as in the tests above.
    reader->retain();
    show(held)->setPosition(Vec2(10.f, 10.f));

    frame();
    EXPECT_TRUE(inMemory->isImageLoaded()) << "no file could give these pixels again";
    EXPECT_TRUE(held->isImageLoaded()) << "someone still reads these";
    EXPECT_EQ(held->getImage(), reader);
    // The reader has to let go first. After that releaseImage() succeeds for the texture that has
    // a file, while the one made in memory still refuses.
    reader->release();
    EXPECT_TRUE(held->releaseImage());
    EXPECT_FALSE(inMemory->releaseImage());
}

TEST_F(TextureMemoryTest, CopiesOffTheScreenForAWhileGoAndComeBackWhenShown) {
    // The count of device copies and the idle limit are reached through SdlRenderer itself, hence
    // the cast and the check that it worked.
    auto* renderer = dynamic_cast<SdlRenderer*>(Director::getInstance()->getRenderer());
    ASSERT_NE(renderer, nullptr);
    // A short limit keeps the test quick. With 3, a copy survives three frames without being drawn
    // and goes in the fourth.
    renderer->setIdleFramesBeforeRelease(3);
    writePicture("lobby.png", 20, 10, kYellow);
    Sprite* fromFile = show(TextureCache::getInstance()->addImage("lobby.png"));
    Sprite* fromMemory = show(quarters("made", 8));
    fromMemory->setPosition(Vec2(10.f, 10.f));
    frame();
    EXPECT_EQ(renderer->getDeviceTextureCount(), 2u);

    fromFile->setVisible(false);
    // Both kinds of texture are hidden together, because a device copy can be given up for either:
    // one is decoded again from its file, the other is copied again from the pixels it kept.
    fromMemory->setVisible(false);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(renderer->getDeviceTextureCount(), 2u) << "not idle for long enough yet";
    frame();
    EXPECT_EQ(renderer->getDeviceTextureCount(), 0u);

    fromFile->setVisible(true);
    fromMemory->setVisible(true);
    Image* picture = frame();
    expectColor(centreOf(picture), kYellow, 0, "the file's picture, decoded again");
    // Point (1, 6) lies in the red quarter of the 8 x 8 picture.
    expectColor(pixelAt(*picture, fromMemory, Vec2(1.f, 6.f)), kRed, 0, "the picture kept in memory");
    EXPECT_EQ(renderer->getDeviceTextureCount(), 2u);
}

TEST_F(TextureMemoryTest, PreloadedPicturesGetTheirCopiesBeforeTheyAreShownAndDrawTheSame) {
    auto* renderer = dynamic_cast<SdlRenderer*>(Director::getInstance()->getRenderer());
    ASSERT_NE(renderer, nullptr);
    const Color4B halfRed{255, 0, 0, 128};
    writePicture("lobby.png", 20, 10, kYellow);
    writePicture("glass.png", 8, 8, halfRed);
    // The missing file stands between two good ones to show that it neither stops the list nor
    // costs a step of its own: three names are finished in three steps.
    TexturePreloader preloader({"lobby.png", "missing.png", "glass.png"});
    preloader.step();  // the first decode starts
    preloader.step();  // its copy; the missing file passed over, the next decode starts
    EXPECT_EQ(renderer->getDeviceTextureCount(), 1u);
    EXPECT_FALSE(preloader.isDone()) << "the last picture is handed over by the next step";
    preloader.step();
    ASSERT_TRUE(preloader.isDone());
    EXPECT_EQ(renderer->getDeviceTextureCount(), 2u) << "one copy for each picture, none for the missing file";
    // The preloader has put the texture into the cache under its file name, so the test finds it
    // there and need not add it.
    Texture2D* glass = TextureCache::getInstance()->getTextureForKey("glass.png");
    ASSERT_NE(glass, nullptr);
    EXPECT_FALSE(glass->isImageLoaded()) << "decoded into the device copy, not kept in memory";

    expectDrawnAsFromMemory(show(glass), halfRed, "the preloaded copy blends as the picture does");
    // The three copies are those of "lobby.png" and "glass.png" from the preload and that of the
    // in-memory texture the helper draws for comparison. A fourth would mean that the preloaded
    // copy was not used.
    EXPECT_EQ(renderer->getDeviceTextureCount(), 3u) << "the preloaded picture's first draw made no copy of its own";
}

TEST_F(TextureMemoryTest, APreloadScheduledOnANodeStartsWithTheNextFrameAndStops) {
    auto* renderer = dynamic_cast<SdlRenderer*>(Director::getInstance()->getRenderer());
    ASSERT_NE(renderer, nullptr);
    writePicture("felt.png", 12, 6, kGreen);
    // Nothing calls step() here; the frames of the running scene drive the preload.
    TexturePreloader::scheduleOn(scene, {"felt.png"});
    const size_t expected[] = {0, 0, 1, 1};  // scheduled in, decoding, handed over, stopped
    for (size_t copies : expected) {
        frame();
        EXPECT_EQ(renderer->getDeviceTextureCount(), copies);
    }
    // The lookup by key works only because the preload has already put the texture into the cache.
    show(TextureCache::getInstance()->getTextureForKey("felt.png"));
    expectColor(centreOf(frame()), kGreen, 0, "the preloaded copy draws");
    // Still one copy after the draw, so showing the picture made no second one.
    EXPECT_EQ(renderer->getDeviceTextureCount(), 1u);
}

TEST_F(TextureMemoryTest, KeptCopiesOutlastTheIdleReleaseUntilOthersAreNamed) {
    auto* renderer = dynamic_cast<SdlRenderer*>(Director::getInstance()->getRenderer());
    ASSERT_NE(renderer, nullptr);
    renderer->setIdleFramesBeforeRelease(3);
    writePicture("cover.png", 20, 10, kBlue);
    writePicture("lobby.png", 20, 10, kYellow);
    Texture2D* cover = TextureCache::getInstance()->addImage("cover.png");
    Sprite* covering = show(cover);
    Sprite* lobby = show(TextureCache::getInstance()->addImage("lobby.png"));
    frame();
    // The call names the whole set to keep; the lobby is not in it and stays under the idle limit.
    renderer->keepDeviceCopies({cover});
    covering->setVisible(false);
    lobby->setVisible(false);
    // Five undrawn frames are more than the limit of 3, so a copy that is not kept has gone by the
    // end of the loop.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(renderer->getDeviceTextureCount(), 1u) << "the lobby's idle copy went";
    EXPECT_TRUE(renderer->hasDeviceCopy(cover)) << "the kept one stays however long undrawn";

    // An empty set replaces the earlier one. The cover has already gone five frames undrawn, so a
    // single frame is enough for its copy to go.
    renderer->keepDeviceCopies({});
    frame();
    EXPECT_EQ(renderer->getDeviceTextureCount(), 0u) << "kept no longer, it goes as any idle copy";
}

TEST_F(TextureMemoryTest, APictureTheScreenHoldsIsNeitherPreloadedNorDecodedAgainByAStaticLayer) {
    writePicture("light.png", 20, 10, kYellow);
    Texture2D* light = TextureCache::getInstance()->addImage("light.png");
    show(light);
    // This frame makes the device copy with yellow texels, and it must come before the file is
    // overwritten.
    frame();
    // Changed behind the texture's back: only a decode of the file would show blue.
    writePicture("light.png", 20, 10, kBlue);

    TexturePreloader preloader({"light.png"});
    // One step finishes the list, whereas a picture that needs decoding takes one step to start
    // and another to be handed over.
    preloader.step();
    EXPECT_TRUE(preloader.isDone()) << "nothing to decode: the screen holds the picture";

    // The sprite goes but the texture stays usable, and its device copy is now the only place that
    // still has yellow texels.
    scene->removeAllChildren();
    StaticLayer* composed = StaticLayer::create();
    Sprite* sprite = Sprite::createWithTexture(light);
    sprite->setPosition(Vec2(kWidth / 2.f, kHeight / 2.f));
    composed->addChild(sprite);
    scene->addChild(composed);
    expectColor(centreOf(frame()), kYellow, 0, "composed offscreen from the screen's texels");
    // Composed once, for the single frame drawn since the layer was added.
    EXPECT_EQ(composed->getCompositionCount(), 1);
}

TEST_F(TextureMemoryTest, AFileChangedBehindTheTexturesBackIsNotTakenAtAnotherSize) {
    writePicture("bg.png", 20, 10, kRed);
    Texture2D* texture = TextureCache::getInstance()->addImage("bg.png");
    // The texture took 20 x 10 from the first file's header and has not decoded any pixels yet, so
    // the mismatch shows up only when getImage() reads the file.
    writePicture("bg.png", 30, 10, kBlue);
    EXPECT_EQ(texture->getImage(), nullptr) << "sprites were laid out on 20 x 10";
    EXPECT_EQ(texture->getPixelsWide(), 20);
    // A reload takes the new picture and its size.
    ASSERT_TRUE(TextureCache::getInstance()->reloadTexture("bg.png"));
    EXPECT_EQ(texture->getPixelsWide(), 30);
    ASSERT_NE(texture->getImage(), nullptr);
    // Full blue shows that the decoded pixels are those of the second file.
    EXPECT_EQ(texture->getImage()->getPixel(0, 0).b, 255);
}

TEST_F(TextureMemoryTest, FilesThatAreNotPicturesGiveNoTexture) {
    // The first file exists but has no picture header, the second does not exist at all; both must
    // fail in addImage, before any draw.
    FileUtils::getInstance()->writeStringToFile("not a picture", writablePath() + "notes.png");
    EXPECT_EQ(TextureCache::getInstance()->addImage("notes.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->addImage("missing.png"), nullptr);
    // A failed load must leave no entry behind, or later lookups by that key would find a texture
    // that has no picture.
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
}

}  // namespace
