#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "OffscreenFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace testing_support;

namespace {

// Rectangles drawn side by side at fractional pixel positions (a nine-slice panel, a tiled
// picture, bands of colour) must meet on screen as they meet in the scene: no column or row of
// what lies behind shows between them.
class PixelEdgesTest : public OffscreenFixture {
protected:
    // The pixels wholly inside `node`'s box that show the background.
    static int backgroundPixelsInside(const Image& picture, const Node* node) {
        const Vec2 a = node->convertToWorldSpace(Vec2::ZERO);
        const Vec2 b = node->convertToWorldSpace(Vec2(node->getContentSize().width, node->getContentSize().height));
        int found = 0;
        for (int x = static_cast<int>(std::ceil(std::fmin(a.x, b.x))); x < static_cast<int>(std::fmax(a.x, b.x)); ++x)
            for (int y = static_cast<int>(std::ceil(std::fmin(a.y, b.y))); y < static_cast<int>(std::fmax(a.y, b.y)); ++y) {
                const Image::Pixel p = picture.getPixel(x, kHeight - 1 - y);
                if (p.r == kBackground.r && p.g == kBackground.g && p.b == kBackground.b) ++found;
            }
        return found;
    }
};

TEST_F(PixelEdgesTest, PiecesMeetingBetweenPixelsLeaveNoGap) {
    // 24 x 24: 6-texel red corners, green edges, white middle, as a panel's picture.
    makeTexture("panel", 24, 24, [](int x, int y) {
        const bool edgeX = x < 6 || x >= 18, edgeY = y < 6 || y >= 18;
        return edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kWhite);
    });
    Texture2D* tile = quarters("tile", 8);
    Texture2D::TexParams repeat;
    repeat.minFilter = repeat.magFilter = Texture2D::Filter::NEAREST;
    repeat.wrapS = repeat.wrapT = Texture2D::Wrap::REPEAT;
    tile->setTexParameters(repeat);
    // Scales and positions between pixels; at the last three, SDL's own rounding of each copy left
    // lines between the pieces (SDL's triangles, which draw the bands, cut every corner alike).
    const struct {
        float scale, x, y;
    } placements[] = {{1.0667f, 80.3f, 60.6f}, {0.8f, 79.45f, 61.15f}, {1.3333f, 80.6f, 59.7f}, {0.7f, 80.9f, 60.35f}};
    for (const auto& at : placements) {
        const std::string where = "scale " + std::to_string(at.scale) + " at " + std::to_string(at.x) + "," +
                                  std::to_string(at.y);
        scene->removeAllChildren();
        Scale9Sprite* panel = Scale9Sprite::create("panel", Rect(6.f, 6.f, 12.f, 12.f));
        ASSERT_NE(panel, nullptr);
        panel->setContentSize(Size(100.f, 70.f));
        panel->setScale(at.scale);
        panel->setPosition(at.x, at.y);
        scene->addChild(panel);
        Image* picture = frame();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(backgroundPixelsInside(*picture, panel), 0) << "nine-slice panel, " << where;

        scene->removeAllChildren();
        Sprite* tiled = Sprite::createWithTexture(tile, Rect(0.f, 0.f, 44.f, 28.f));
        tiled->setScale(at.scale * 2.f);
        tiled->setPosition(at.x, at.y);
        scene->addChild(tiled);
        picture = frame();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(backgroundPixelsInside(*picture, tiled), 0) << "tiled picture, " << where;

        scene->removeAllChildren();
        DrawNode* bands = DrawNode::create();
        bands->setContentSize(Size(60.f, 40.f));
        for (float y = 0.f; y < 40.f; y += 1.3f)
            bands->drawSolidRect(Vec2(0.f, y), Vec2(60.f, std::fmin(y + 1.3f, 40.f)),
                                 static_cast<int>(y / 1.3f) % 2 ? Color4F(1.f, 0.f, 0.f, 1.f) : Color4F(1.f, 1.f, 1.f, 1.f));
        bands->setScale(at.scale);
        bands->setPosition(at.x - 30.f, at.y - 20.f);
        scene->addChild(bands);
        picture = frame();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(backgroundPixelsInside(*picture, bands), 0) << "bands of colour, " << where;
    }
}

TEST_F(PixelEdgesTest, APictureAtItsOwnSizeKeepsItsPixels) {
    // A picture at its own size between pixels: at 20.5 it covers columns 20 to 27, as SDL has
    // always placed it, and the same at a whole position or just short of the next.
    Sprite* sprite = Sprite::createWithTexture(quarters("quarters", 8));
    sprite->setAnchorPoint(Vec2::ZERO);
    scene->addChild(sprite);
    for (float left : {20.5f, 20.f, 20.99f}) {
        sprite->setPosition(left, 30.25f);
        Image* picture = frame();
        ASSERT_NE(picture, nullptr);
        const std::string where = "picture at " + std::to_string(left);
        // Its top edge at 38.25 lies in pixel row 38, row 81 from the top; it covers rows 81 to 88.
        expectColor(picture->getPixel(19, 86), kBackground, 0, where + ", column 19");
        expectColor(picture->getPixel(20, 86), kBlue, 0, where + ", column 20");
        expectColor(picture->getPixel(27, 86), kYellow, 0, where + ", column 27");
        expectColor(picture->getPixel(28, 86), kBackground, 0, where + ", column 28");
        expectColor(picture->getPixel(20, 80), kBackground, 0, where + ", above");
        expectColor(picture->getPixel(20, 81), kRed, 0, where + ", top row");
        expectColor(picture->getPixel(20, 88), kBlue, 0, where + ", bottom row");
        expectColor(picture->getPixel(20, 89), kBackground, 0, where + ", below");
    }
}

}  // namespace
