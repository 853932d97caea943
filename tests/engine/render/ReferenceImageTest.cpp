/*
 * Draws small scenes of sprites, a nine-slice panel, labels and shapes into the 160 x 120
 * offscreen frame and checks each picture twice. A test hangs its nodes under the fixture's scene,
 * steps one frame, and measures chosen points or bands of rows against values written in the code.
 * It then hands the same frame to the reference comparison, which covers the rest of the picture
 * within its tolerance. The measured points do not depend on the stored pictures, so they still
 * judge a frame while the references are being renewed from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "OffscreenFixture.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/ReferenceImage.h"

using namespace engine;
using namespace testing_support;

namespace {

// Small scenes drawn offscreen and compared with the committed reference pictures.
class ReferenceImageTest : public testing_support::OffscreenFixture {
protected:
    // Tests pass the bare picture name and the folder is added here. A mismatch is a non-fatal
    // failure, so it is reported together with the failed probes of the same frame.
    static void expectMatchesReference(const Image& picture, const std::string& name) {
        auto result = testing_support::compareWithReference(picture, "engine/render/" + name);
        EXPECT_TRUE(result.matches) << name << ": " << result.message;
    }

    // The columns that hold any pixel brighter than the background in a band of rows.
    static std::pair<int, int> inkColumns(const Image& picture, int fromRow, int toRow) {
        // The range starts the wrong way round, 160 and -1, so the first ink pixel sets both ends.
        // A band without ink comes back with first greater than last, and callers must make sure
        // that such a result fails their checks.
        int first = kWidth, last = -1;
        // Ink is judged by the red channel alone: the background has 40 there and the measured
        // labels 255, so a smoothed glyph edge counts once the text covers about 38% of the pixel
        // (40 + 0.38 x 215 = 121). Text with little red would go unseen. The row `toRow` itself is
        // not searched.
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (picture.getPixel(x, y).r > 120) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }
};

// The sprite is stretched and turned, then its parent stretches the result unevenly, which slants
// the turned rectangle. `pixelAt` takes points in the sprite's own 16 x 16 space, so the probes
// stay at the quarters' centres, 4 units from the nearest edge, where the colour must be exact.
TEST_F(ReferenceImageTest, RotatedScaledSpriteInAScaledParent) {
    Node* parent = Node::create();
    parent->setPosition(80.f, 60.f);
    parent->setScale(2.f, 1.5f);
    Sprite* sprite = Sprite::createWithTexture(quarters("quarters", 16));
    sprite->setRotation(30.f);
    sprite->setScale(1.5f, 1.f);
    parent->addChild(sprite);
    scene->addChild(parent);

    Image* picture = frame();
    ASSERT_NE(picture, nullptr);
    // Node space has y up: the picture's top-left quarter is at high y.
    expectColor(pixelAt(*picture, sprite, Vec2(4.f, 12.f)), kRed, 0, "top-left quarter");
    expectColor(pixelAt(*picture, sprite, Vec2(12.f, 12.f)), kGreen, 0, "top-right quarter");
    expectColor(pixelAt(*picture, sprite, Vec2(4.f, 4.f)), kBlue, 0, "bottom-left quarter");
    expectColor(pixelAt(*picture, sprite, Vec2(12.f, 4.f)), kYellow, 0, "bottom-right quarter");
    expectColor(pixelAt(*picture, sprite, Vec2(-6.f, 8.f)), kBackground, 0, "outside");
    expectMatchesReference(*picture, "rotated_scaled_sprite");
}

TEST_F(ReferenceImageTest, TintedHalfTransparentSpritesInheritOpacity) {
    // Neither tint contains blue, so over a blue background the blue channel shows directly how
    // much still comes through.
    Director::getInstance()->setClearColor(Color4B(0, 0, 255, 255));
    Texture2D* white = makeTexture("white", 8, 8, [](int, int) { return kWhite; });
    Node* faded = Node::create();
    faded->setOpacity(128);
    scene->addChild(faded);
    Sprite* tinted = Sprite::createWithTexture(white);
    tinted->setColor(Color3B(255, 0, 0));
    tinted->setPosition(50.f, 60.f);
    tinted->setScale(6.f);
    faded->addChild(tinted);
    Sprite* fainter = Sprite::createWithTexture(white);
    fainter->setColor(Color3B(255, 255, 0));
    fainter->setOpacity(128);
    fainter->setPosition(110.f, 60.f);
    fainter->setScale(6.f);
    faded->addChild(fainter);

    Image* picture = frame();
    ASSERT_NE(picture, nullptr);
    // Half red over blue; a quarter of yellow (the parent's half of the sprite's half) over blue.
    expectColor(pixelAt(*picture, tinted, Vec2(4.f, 4.f)), Color4B(128, 0, 127, 255), 2, "half red");
    // Opacities multiply down the tree: 128/255 twice is about 0.252, which leaves 64 of the
    // yellow and 191 of the blue. The tolerance of 2 takes up the rounding of the separate steps.
    expectColor(pixelAt(*picture, fainter, Vec2(4.f, 4.f)), Color4B(64, 64, 191, 255), 2, "quarter yellow");
    expectMatchesReference(*picture, "tinted_translucent_sprites");
}

TEST_F(ReferenceImageTest, TextureRectLargerThanARepeatingTextureTiles) {
    Texture2D* texture = quarters("tile", 8);
    Texture2D::TexParams params;
    params.minFilter = params.magFilter = Texture2D::Filter::NEAREST;
    params.wrapS = params.wrapT = Texture2D::Wrap::REPEAT;
    texture->setTexParameters(params);
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(0.f, 0.f, 44.f, 28.f));
    sprite->setPosition(80.f, 60.f);
    sprite->setScale(3.f);
    scene->addChild(sprite);

    Image* picture = frame();
    ASSERT_NE(picture, nullptr);
    // The size follows the rect that was asked for, not the 8 x 8 texture, and the scale of 3 does
    // not enter into it.
    EXPECT_EQ(sprite->getContentSize(), Size(44.f, 28.f));
    // Texel (x, y) of the rect is node point (x, 28 - y). Tiles repeat every 8 texels both ways,
    // and the last column and row of tiles are cut after 4 texels.
    for (float tileX : {0.f, 16.f, 40.f})
        for (float tileY : {0.f, 8.f, 16.f}) {
            const std::string where = "tile at " + std::to_string(int(tileX)) + "," + std::to_string(int(tileY));
            // Two texels in from a tile's left edge is its left half, red above blue. The tile at
            // 40,16 is probed at (42, 10) and (42, 6); its column is cut at x = 44, so only the
            // left half of that tile exists.
            expectColor(pixelAt(*picture, sprite, Vec2(tileX + 2.f, 28.f - tileY - 2.f)), kRed, 0, where);
            expectColor(pixelAt(*picture, sprite, Vec2(tileX + 2.f, 28.f - tileY - 6.f)), kBlue, 0, where);
        }
    expectColor(pixelAt(*picture, sprite, Vec2(22.f, 24.f)), kGreen, 0, "right half of a tile");
    expectMatchesReference(*picture, "tiled_texture_rect");
}

TEST_F(ReferenceImageTest, NineSlicePanelKeepsItsCorners) {
    // 24 x 24: 6-texel red corners, green edges, white middle.
    makeTexture("panel", 24, 24, [](int x, int y) {
        bool edgeX = x < 6 || x >= 18, edgeY = y < 6 || y >= 18;
        return edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kWhite);
    });
    Scale9Sprite* panel = Scale9Sprite::create("panel", Rect(6.f, 6.f, 12.f, 12.f));
    ASSERT_NE(panel, nullptr);
    panel->setContentSize(Size(140.f, 80.f));
    panel->setPosition(80.f, 60.f);
    scene->addChild(panel);

    Image* picture = frame();
    ASSERT_NE(picture, nullptr);
    // Several probes lie just either side of the 6-unit borders. Were the whole 24 x 24 picture
    // stretched to 140 x 80, its corners would grow to 35 x 20 units and the points (7, 78) and
    // (7, 7) would come out red.
    const struct {
        Vec2 local;
        Color4B color;
        const char* where;
    } probes[] = {
        {{1.f, 1.f}, kRed, "bottom-left corner"},
        {{5.f, 74.f}, kRed, "top-left corner, inner edge"},
        {{138.f, 78.f}, kRed, "top-right corner"},
        {{134.f, 2.f}, kRed, "bottom-right corner"},
        {{7.f, 78.f}, kGreen, "top edge past the corner"},
        {{70.f, 2.f}, kGreen, "bottom edge"},
        {{2.f, 40.f}, kGreen, "left edge"},
        {{7.f, 7.f}, kWhite, "middle next to a corner"},
        {{70.f, 40.f}, kWhite, "middle"},
    };
    for (const auto& probe : probes) expectColor(pixelAt(*picture, panel, probe.local), probe.color, 0, probe.where);
    expectMatchesReference(*picture, "nine_slice_panel");
}

TEST_F(ReferenceImageTest, LabelsAlignedInTheirBoxes) {
    Label* left = Label::createWithTTF("Deal $1,500", "DejaVuSans.ttf", 16.f);
    left->setAnchorPoint(Vec2(0.f, 1.f));
    left->setPosition(4.f, 116.f);
    scene->addChild(left);
    Label* centred = Label::createWithTTF("No", "DejaVuSans.ttf", 20.f, Size(160.f, 36.f), TextHAlignment::CENTER,
                                          TextVAlignment::CENTER);
    centred->setTextColor(kYellow);
    centred->setPosition(80.f, 70.f);
    scene->addChild(centred);
    Label* right = Label::createWithTTF("Hit\nStand", "DejaVuSans.ttf", 14.f, Size::ZERO, TextHAlignment::RIGHT);
    right->setTextColor(Color4B(255, 80, 80, 255));
    right->setAnchorPoint(Vec2(1.f, 0.f));
    right->setPosition(156.f, 4.f);
    scene->addChild(right);

    Image* picture = frame();
    ASSERT_NE(picture, nullptr);
    // The middle label's box spans rows 32..68 of the frame; its ink is centred across the frame.
    auto [first, last] = inkColumns(*picture, 34, 66);
    ASSERT_LE(first, last);
    // Columns 0 to 159 have their middle at 79.5, and glyphs carry uneven space at their sides;
    // the 2 columns of slack cover both.
    EXPECT_NEAR((first + last) / 2.f, 80.f, 2.f);
    // Right alignment: both lines end at the same column, the frame's right margin.
    auto hit = inkColumns(*picture, 120 - 4 - 34, 120 - 4 - 18);
    // Rows are counted up from the label's bottom edge at 120 - 4 = 116: "Stand" is looked for in
    // rows 100 to 115 and "Hit" in rows 82 to 97.
    auto stand = inkColumns(*picture, 120 - 4 - 16, 120 - 4);
    // Bands without ink cannot pass unnoticed: if one is empty its -1 is far from the other's end,
    // and if both are, the next check compares 160 with 170 and fails.
    EXPECT_NEAR(hit.second, stand.second, 2);
    EXPECT_GT(hit.first, stand.first + 10) << "the shorter line starts further right";
    expectMatchesReference(*picture, "labels");
}

// Each shape must keep the line width set before it was drawn, since the width changes again
// before the frame is rendered.
TEST_F(ReferenceImageTest, DrawNodeRectanglesAndLines) {
    DrawNode* shapes = DrawNode::create();
    shapes->drawSolidRect(Vec2(10.f, 10.f), Vec2(50.f, 40.f), Color4F(0.f, 0.6f, 0.f, 1.f));
    shapes->setLineWidth(3.f);
    shapes->drawRect(Vec2(70.f, 10.f), Vec2(150.f, 50.f), Color4F(0.19f, 0.7f, 0.9f, 1.f));
    shapes->setLineWidth(1.f);
    shapes->drawLine(Vec2(10.f, 70.5f), Vec2(150.f, 70.5f), Color4F(0.8f, 0.8f, 0.8f, 1.f));
    shapes->setLineWidth(5.f);
    shapes->drawLine(Vec2(10.f, 90.f), Vec2(150.f, 90.f), Color4F(1.f, 1.f, 0.f, 1.f));
    shapes->setLineWidth(2.f);
    shapes->drawLine(Vec2(10.f, 100.f), Vec2(60.f, 115.f), Color4F(1.f, 0.f, 0.f, 0.5f));
    scene->addChild(shapes);

    Image* picture = frame();
    ASSERT_NE(picture, nullptr);
    expectColor(pixelAt(*picture, shapes, Vec2(30.f, 25.f)), Color4B(0, 153, 0, 255), 1, "solid rect");
    expectColor(pixelAt(*picture, shapes, Vec2(110.f, 30.f)), kBackground, 0, "inside the outline");
    expectColor(pixelAt(*picture, shapes, Vec2(70.f, 30.f)), Color4B(48, 179, 230, 255), 1, "outline");
    // Samples the middle of each unit-high row and counts those with green above 200, which the
    // yellow line (255) and the grey one (204) pass and the background (40) does not. The ranges
    // used below each hold one line at x = 80; the slanted red line ends at x = 60.
    auto rowsOfLine = [&](float x, float fromY, float toY) {
        int rows = 0;
        for (float y = fromY; y < toY; y += 1.f) rows += pixelAt(*picture, shapes, Vec2(x, y + 0.5f)).g > 200;
        return rows;
    };
    EXPECT_EQ(rowsOfLine(80.f, 80.f, 100.f), 5) << "a line 5 wide";
    EXPECT_EQ(rowsOfLine(80.f, 62.f, 78.f), 1) << "a line 1 wide";
    expectMatchesReference(*picture, "draw_node_shapes");
}

}  // namespace
