#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "E2eRun.h"
#include "engine/platform/Image.h"
#include "support/EngineFixture.h"

// The phone's ads over the table, in a real window on a virtual display and headless: the same
// moments must look the same, so what the headless suites check is what a player sees.
namespace {

using e2e::E2eRun;

// Over the table of the first casino: the banner, then an interstitial, then a rewarded video.
const char* const kAdsOverTheTable =
    "wait 2\n"
    "send showAdmobBanner\n"
    "send loadAdmobInters\n"
    "send loadAdmobReward\n"
    "wait 1\n"
    "screenshot banner.png\n"
    "send showAdmobInters\n"
    "wait 0.2\n"
    "screenshot interstitial.png\n"
    "tap sandbox_inters_close\n"
    "send showAdmobReward\n"
    "wait 0.5\n"
    "screenshot video.png\n"
    "quit\n";

struct Shot {
    const char* file;
    int x, y;     // a point on the ad, in pixels from the top left
    int r, g, b;  // its colour
};

const Shot kShots[] = {
    {"banner.png", 640, 712, 24, 24, 30},
    {"interstitial.png", 640, 250, 240, 240, 246},
    {"video.png", 640, 500, 40, 90, 150},
};

class WindowTest : public testing_support::EngineFixture {};

TEST_F(WindowTest, TheAdsOverTheTableLookInAWindowAsTheyDoHeadless) {
    if (!E2eRun::canOpenWindows()) GTEST_SKIP() << "xvfb-run is not installed";
    E2eRun headless, window;
    headless.flags({"--table", "0"});
    window.flags({"--table", "0"}).inWindow();
    const e2e::E2eOutcome offscreen = headless.launch(kAdsOverTheTable);
    ASSERT_TRUE(offscreen.exitedWith(0)) << offscreen.err;
    const e2e::E2eOutcome windowed = window.launch(kAdsOverTheTable);
    ASSERT_TRUE(windowed.exitedWith(0)) << windowed.err;

    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.file);
        engine::Image* a = engine::Image::create();
        engine::Image* b = engine::Image::create();
        ASSERT_TRUE(a->initWithImageFile(headless.path(shot.file)));
        ASSERT_TRUE(b->initWithImageFile(window.path(shot.file)));
        ASSERT_EQ(a->getWidth(), b->getWidth());
        ASSERT_EQ(a->getHeight(), b->getHeight());
        for (engine::Image* image : {a, b}) {
            const engine::Image::Pixel p = image->getPixel(shot.x, shot.y);
            EXPECT_NEAR(p.r, shot.r, 3);
            EXPECT_NEAR(p.g, shot.g, 3);
            EXPECT_NEAR(p.b, shot.b, 3);
        }
        // The two rasterisers may round glyph and card edges differently; more is another picture.
        long differing = 0;
        for (int y = 0; y < a->getHeight(); ++y)
            for (int x = 0; x < a->getWidth(); ++x) {
                const engine::Image::Pixel p = a->getPixel(x, y), q = b->getPixel(x, y);
                if (std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 24) ++differing;
            }
        std::printf("%s: %ld of %d pixels differ\n", shot.file, differing, a->getWidth() * a->getHeight());
        EXPECT_LT(differing, a->getWidth() * a->getHeight() / 50);
    }
}

}  // namespace
