/*
 * Draws small textures into an offscreen picture and reads pixels back to check which texel ends
 * up where. shown() puts a sprite into the fixture's scene, frame() gives the picture, and
 * pixelAt() looks up the pixel under a point of the sprite's own space. Those points count y up
 * from the bottom of the content, while texture rects count it down from the top. The last two
 * tests look further: one compares several frames of an unchanged scene, the other counts the
 * batches reported by the SDL renderer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace testing_support;

namespace {

class SpriteTest : public OffscreenFixture {
protected:
    // Scaling by 8 makes a 4 x 4 quarter 32 units wide, so the sampled points lie well inside one
    // colour and can be compared with tolerance 0.
    Sprite* shown(Sprite* sprite) {
        sprite->setPosition(80.f, 60.f);
        sprite->setScale(8.f);
        scene->addChild(sprite);
        return sprite;
    }
};

TEST_F(SpriteTest, TextureRectPicksThePartShown) {
    Texture2D* texture = quarters("quarters", 8);
    // The rect is in texels: x 4 to 8 over the full height is the right half, so local (2, 6)
    // falls in the green quarter and (2, 2) in the yellow one.
    Sprite* sprite = shown(Sprite::createWithTexture(texture, Rect(4.f, 0.f, 4.f, 8.f)));
    EXPECT_EQ(sprite->getContentSize(), Size(4.f, 8.f));
    EXPECT_EQ(sprite->getTextureRect(), Rect(4.f, 0.f, 4.f, 8.f));
    Image* picture = frame();
    ASSERT_NE(picture, nullptr);
    expectColor(pixelAt(*picture, sprite, Vec2(2.f, 6.f)), kGreen, 0, "right column, top");
    expectColor(pixelAt(*picture, sprite, Vec2(2.f, 2.f)), kYellow, 0, "right column, bottom");

    // Rect y runs downwards, so starting at 4 selects the bottom half. The content size changes
    // with it, which moves the local points: (6, 2) is now the yellow quarter.
    sprite->setTextureRect(Rect(0.f, 4.f, 8.f, 4.f));
    EXPECT_EQ(sprite->getContentSize(), Size(8.f, 4.f));
    picture = frame();
    expectColor(pixelAt(*picture, sprite, Vec2(2.f, 2.f)), kBlue, 0, "bottom row, left");
    expectColor(pixelAt(*picture, sprite, Vec2(6.f, 2.f)), kYellow, 0, "bottom row, right");
}

TEST_F(SpriteTest, FlippingMirrorsInsideTheContent) {
    Sprite* sprite = shown(Sprite::createWithTexture(quarters("quarters", 8)));
    sprite->setFlippedX(true);
    Image* picture = frame();
    ASSERT_NE(picture, nullptr);
    expectColor(pixelAt(*picture, sprite, Vec2(2.f, 6.f)), kGreen, 0, "flipped across: top-left");
    // Undone first, so the next picture shows the vertical flip alone: blue from the bottom left
    // instead of red.
    sprite->setFlippedX(false);
    sprite->setFlippedY(true);
    picture = frame();
    expectColor(pixelAt(*picture, sprite, Vec2(2.f, 6.f)), kBlue, 0, "flipped down: top-left");
}

TEST_F(SpriteTest, ReplacedPixelsReachTheScreen) {
    Texture2D* texture = quarters("quarters", 8);
    Sprite* sprite = shown(Sprite::createWithTexture(texture));
    Image* picture = frame();
    expectColor(pixelAt(*picture, sprite, Vec2(2.f, 6.f)), kRed, 0, "before");

    // What a reload does: new pixels of a new size under the same texture.
    std::vector<uint8_t> rgba;
    // Sixteen opaque blue pixels, the 4 x 4 that initWithRawData is told to expect.
    for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {0, 0, 255, 255});
    Image* blue = Image::create();
    blue->initWithRawData(std::move(rgba), 4, 4);
    texture->initWithImage(blue);
    // The sprite still has the 8 x 8 rect of the old pixels, so it is set again to match the new
    // size.
    sprite->setTextureRect(Rect(0.f, 0.f, 4.f, 4.f));
    picture = frame();
    expectColor(pixelAt(*picture, sprite, Vec2(1.f, 3.f)), kBlue, 0, "after");
}

TEST_F(SpriteTest, TurnedAndMirroredSpritesKeepTheirQuarters) {
    Sprite* sprite = shown(Sprite::createWithTexture(quarters("quarters", 8)));
    for (float angle : {0.f, 30.f, 90.f, -135.f})
        for (int flip = 0; flip < 4; ++flip) {
            // Bit 0 is the horizontal flip and bit 1 the vertical one, so 0 to 3 runs through the
            // four combinations.
            const bool flipX = flip & 1, flipY = flip & 2;
            sprite->setRotation(angle);
            sprite->setFlippedX(flipX);
            sprite->setFlippedY(flipY);
            Image* picture = frame();
            ASSERT_NE(picture, nullptr);
            // Node point (x, y) shows the picture's texel column x (mirrored when flipped) and
            // row 8 - y (likewise).
            auto expected = [&](float x, float y) {
                // On booleans != swaps the side when the flip is on. With flip 1, point (2, 6) is
                // left of 4, becomes right, stays top, and so expects green.
                const bool right = (x > 4.f) != flipX, top = (y > 4.f) != flipY;
                return top ? (right ? kGreen : kRed) : (right ? kYellow : kBlue);
            };
            const std::string where = "angle " + std::to_string(angle) + " flip " + std::to_string(flip);
            // The centres of the four quarters, two texels from the nearest colour border at
            // whatever angle.
            for (Vec2 local : {Vec2(2.f, 6.f), Vec2(6.f, 6.f), Vec2(2.f, 2.f), Vec2(6.f, 2.f)})
                expectColor(pixelAt(*picture, sprite, local), expected(local.x, local.y), 0, where);
        }
}

TEST_F(SpriteTest, LaterFramesOfAStillSceneLookLikeTheFirst) {
    // Turned, scaled, mirrored and tinted pictures: the software backend prepares them once and
    // reuses them, and what it shows must not change.
    Texture2D* texture = quarters("quarters", 8);
    const struct {
        Vec2 position;
        float rotation, scale;
        bool flipX;
        Color3B color;
        uint8_t opacity;
    } sprites[] = {
        {{30.f, 30.f}, 20.f, 3.f, false, Color3B::WHITE, 255},
        {{80.f, 30.f}, -70.f, 2.5f, true, Color3B(255, 128, 128), 255},
        {{130.f, 30.f}, 0.f, 4.f, false, Color3B::WHITE, 128},
        {{30.f, 90.f}, 0.f, 3.f, true, Color3B::WHITE, 255},
        {{80.f, 90.f}, 180.f, 2.f, false, Color3B(128, 255, 128), 200},
    };
    for (const auto& s : sprites) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(s.position);
        sprite->setRotation(s.rotation);
        sprite->setScale(s.scale);
        sprite->setFlippedX(s.flipX);
        sprite->setColor(s.color);
        sprite->setOpacity(s.opacity);
        scene->addChild(sprite);
    }
    Image* first = frame();
    // Held until the comparisons are done, since further frames are drawn in between.
    first->retain();
    for (int i = 0; i < 3; ++i) {
        Image* later = frame();
        ASSERT_NE(later, nullptr);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Image::Pixel a = first->getPixel(x, y), b = later->getPixel(x, y);
                // Adds one for a pixel if at least one channel is off by more than 12: 100 against
                // 112 passes, 100 against 113 counts.
                differing += std::abs(a.r - b.r) > 12 || std::abs(a.g - b.g) > 12 || std::abs(a.b - b.b) > 12;
            }
        // Half a percent of the picture may differ. The first later picture is frame 2, hence i +
        // 2.
        EXPECT_LE(differing, kWidth * kHeight / 200) << "frame " << i + 2;
    }
    first->release();
}

TEST_F(SpriteTest, TrianglesOfOneTextureGoToSdlAsOneBatch) {
    // Turned children of an unevenly scaled parent are skewed: they need triangles.
    Node* skewing = Node::create();
    skewing->setScale(2.f, 1.f);
    scene->addChild(skewing);
    auto add = [skewing](Texture2D* texture) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setRotation(30.f);
        skewing->addChild(sprite);
    };
    Texture2D* a = quarters("a", 8);
    Texture2D* b = quarters("b", 8);
    for (int i = 0; i < 10; ++i) add(a);
    frame();
    // An unchecked cast: it relies on the fixture having installed an SdlRenderer.
    auto* backend = static_cast<SdlRenderer*>(Director::getInstance()->getRenderer());
    EXPECT_EQ(backend->getLastFrameBatchCount(), 1);

    // Even i adds b and odd i adds a, so textures alternate after the first ten. A batch ends
    // where the texture changes, even though a has been used before.
    for (int i = 0; i < 4; ++i) add(i % 2 ? a : b);
    frame();
    EXPECT_EQ(backend->getLastFrameBatchCount(), 5) << "draw order decides: a x10, b, a, b, a";
}

}  // namespace
