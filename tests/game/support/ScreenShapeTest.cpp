#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "support/EngineFixture.h"
#include "support/Kit.h"
#include "support/VisibleRect.h"

namespace {

class ScreenShapeTest : public testing_support::EngineFixture {
protected:
    // A screen of that size showing the game's 1280 x 720 design area without borders.
    static void showOn(float width, float height, float designWidth = 1280.f, float designHeight = 720.f) {
        engine::View* view = engine::Director::getInstance()->getOpenGLView();
        view->setFrameSize(width, height);
        view->setDesignResolutionSize(designWidth, designHeight, engine::ResolutionPolicy::NO_BORDER);
    }
};

// The view's scale leaves rounding dust in the last bits of the visible area.
::testing::AssertionResult isAt(const engine::Vec2& actual, float x, float y) {
    if (actual.fuzzyEquals(engine::Vec2(x, y), 0.01f)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << x << ", " << y << ")";
}

struct RatioCase {
    float width;
    float height;
    float ratio;
};

TEST_F(ScreenShapeTest, RatiosSnapToTheirBandsInEitherOrientation) {
    const RatioCase cases[] = {
        {1024, 768, 1.333f}, {2048, 1536, 1.333f}, {1920, 1080, 1.777f}, {1280, 720, 1.777f}, {1280, 800, 1.6f},
        {960, 640, 1.5f},    {800, 480, 1.666f},   {2160, 1080, 2.0f},   {1280, 1024, 1.25f},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)));
        showOn(c.width, c.height);
        EXPECT_EQ(Kit::getRatio(), c.ratio);
        showOn(c.height, c.width);
        EXPECT_EQ(Kit::getRatio(), c.ratio);
    }
}

TEST_F(ScreenShapeTest, TheFloatJustBelowABoundFallsInTheBandBelow) {
    // The float nearest to 1.43 is a little less than the double 1.43, so it is not in [1.43, 1.53].
    showOn(1430, 1000, 1430, 1000);
    EXPECT_EQ(Kit::getRatio(), 1.333f);
    // The same holds for 1.53 and 1.63, whose floats lie below them too.
    showOn(1530, 1000, 1530, 1000);
    EXPECT_EQ(Kit::getRatio(), 1.5f);
    showOn(1630, 1000, 1630, 1000);
    EXPECT_EQ(Kit::getRatio(), 1.6f);
    // Between two bands the ratio stays as it is.
    showOn(1705, 1000, 1705, 1000);
    EXPECT_FLOAT_EQ(Kit::getRatio(), 1.705f);
}

TEST_F(ScreenShapeTest, VisiblePointsFollowTheVisibleArea) {
    EXPECT_TRUE(isAt(VisibleRect::center(), 640, 360));
    EXPECT_TRUE(isAt(VisibleRect::leftTop(), 0, 720));
    EXPECT_TRUE(isAt(VisibleRect::rightBottom(), 1280, 0));

    // A 4:3 screen shows the middle 960 x 720 of the design area.
    showOn(1024, 768);
    EXPECT_NEAR(VisibleRect::getVisibleWidth(), 960.f, 0.01f);
    EXPECT_NEAR(VisibleRect::getVisibleHeight(), 720.f, 0.01f);
    EXPECT_TRUE(isAt(VisibleRect::center(), 640, 360));
    EXPECT_TRUE(isAt(VisibleRect::left(), 160, 360));
    EXPECT_TRUE(isAt(VisibleRect::right(), 1120, 360));
    EXPECT_TRUE(isAt(VisibleRect::top(), 640, 720));
    EXPECT_TRUE(isAt(VisibleRect::bottom(), 640, 0));
    EXPECT_TRUE(isAt(VisibleRect::leftTop(), 160, 720));
    EXPECT_TRUE(isAt(VisibleRect::rightTop(), 1120, 720));
    EXPECT_TRUE(isAt(VisibleRect::leftBottom(), 160, 0));
    EXPECT_TRUE(isAt(VisibleRect::rightBottom(), 1120, 0));
}

}  // namespace
