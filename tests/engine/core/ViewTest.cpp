/*
 * Checks how a view fits a 1280x720 design area into frames of other shapes. One parameterised
 * test covers NO_BORDER, where the design is cropped, and maps points from design to frame and
 * back; a plain test covers SHOW_ALL, where bars appear instead. Each test sets the frame size and
 * then the design resolution before it reads a result.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/View.h"

using namespace engine;

namespace {

struct NoBorderCase {
    float frameW, frameH;
    Size visible;
    Vec2 origin;
};

// Views are autoreleased; without a director running frames the test drains the pool itself.
class NoBorderTest : public ::testing::TestWithParam<NoBorderCase> {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
};

class ViewTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
};

TEST_P(NoBorderTest, VisibleAreaCoversTheFrame) {
    const NoBorderCase& c = GetParam();
    View* view = View::create("test");
    view->setFrameSize(c.frameW, c.frameH);
    view->setDesignResolutionSize(1280.f, 720.f, ResolutionPolicy::NO_BORDER);
    Size visible = view->getVisibleSize();
    Vec2 origin = view->getVisibleOrigin();
    EXPECT_NEAR(visible.width, c.visible.width, 0.01f);
    EXPECT_NEAR(visible.height, c.visible.height, 0.01f);
    EXPECT_NEAR(origin.x, c.origin.x, 0.01f);
    EXPECT_NEAR(origin.y, c.origin.y, 0.01f);

    // The visible rectangle's corners land on the frame's corners.
    Vec2 bottomLeft = view->designToFrame().apply(origin);
    // Design y grows upwards and frame y downwards, so the top right corner has frame y 0 and the
    // bottom left has frameH.
    Vec2 topRight = view->designToFrame().apply(origin + Vec2(visible.width, visible.height));
    EXPECT_NEAR(bottomLeft.x, 0.f, 0.01f);
    EXPECT_NEAR(bottomLeft.y, c.frameH, 0.01f);
    EXPECT_NEAR(topRight.x, c.frameW, 0.01f);
    EXPECT_NEAR(topRight.y, 0.f, 0.01f);
    // The crop is equal on both sides, so the frame's centre stays the design's centre, (640,
    // 360), for every size.
    Vec2 centre = view->frameToDesign(Vec2(c.frameW / 2.f, c.frameH / 2.f));
    EXPECT_NEAR(centre.x, 640.f, 0.01f);
    EXPECT_NEAR(centre.y, 360.f, 0.01f);
}

// NO_BORDER takes the larger of the two ratios. For 1024x768 they are 0.8 and 1.0667, so the
// visible width is 1024 / 1.0667 = 960 and the origin is (1280 - 960) / 2 = 160.
INSTANTIATE_TEST_SUITE_P(
    FrameSizes, NoBorderTest,
    ::testing::Values(NoBorderCase{1280, 720, {1280, 720}, {0, 0}}, NoBorderCase{1920, 1080, {1280, 720}, {0, 0}},
                      NoBorderCase{1024, 768, {960, 720}, {160, 0}}, NoBorderCase{2048, 1536, {960, 720}, {160, 0}},
                      NoBorderCase{2160, 1080, {1280, 640}, {0, 40}}, NoBorderCase{800, 480, {1200, 720}, {40, 0}},
                      NoBorderCase{720, 1280, {405, 720}, {437.5f, 0}}, NoBorderCase{768, 1024, {540, 720}, {370, 0}}));

TEST_F(ViewTest, ShowAllKeepsTheWholeDesignArea) {
    View* view = View::create("test");
    view->setFrameSize(1024.f, 768.f);
    view->setDesignResolutionSize(1280.f, 720.f, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(view->getVisibleSize(), Size(1280.f, 720.f));
    // SHOW_ALL takes the smaller ratio: 1024 / 1280 = 0.8. The design is then 576 pixels high,
    // which leaves 192, or 96 for each bar.
    EXPECT_FLOAT_EQ(view->getScaleX(), 0.8f);
    // Bars above and below: design y = 0 sits 96 pixels above the frame's bottom edge.
    EXPECT_NEAR(view->designToFrame().apply(Vec2::ZERO).y, 768.f - 96.f, 0.01f);
}

}  // namespace
