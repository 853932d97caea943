#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "game/table/TableFixture.h"
#include "support/ReferenceImage.h"
#include "table/WorldGame.h"

namespace {

// The frame at a quarter of its size: each 4x4 block becomes its average, so the references stay
// small and a glyph edge or a chip's rim placed on a half pixel blurs instead of failing.
engine::Image* quarterSize(const engine::Image& frame) {
    const int width = frame.getWidth() / 4, height = frame.getHeight() / 4;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 4; ++dy) {
                for (int dx = 0; dx < 4; ++dx) {
                    engine::Image::Pixel p = frame.getPixel(x * 4 + dx, y * 4 + dy);
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                    sum[3] += p.a;
                }
            }
            for (int c = 0; c < 4; ++c)
                rgba[(static_cast<size_t>(y) * width + x) * 4 + c] = static_cast<uint8_t>(sum[c] / 16);
        }
    }
    engine::Image* image = engine::Image::create();
    image->initWithRawData(std::move(rgba), width, height);
    return image;
}

struct Screen {
    const char* name;
    int width;
    int height;
};

// The table drawn by the software renderer on a wide and a 4:3 screen, while betting and in play.
// The pictures come from the asset generator: when the art changes on purpose, look at the new
// frames and make them the references with BLACKJACK_UPDATE_REFERENCES=1.
class TablePictureTest : public table_testing::TableFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        const Screen& screen = GetParam();
        _offscreen = testing_support::drawOffscreen(screen.width, screen.height);
        ASSERT_NE(_offscreen, nullptr);
        ASSERT_NE(openTable({10, 500, {10, 25, 50, 100, 250}}, 5000, screen.width * 3 == screen.height * 4), nullptr);
    }
    void expectFrameMatches(const std::string& moment) {
        stepFrames(1);
        engine::Image* frame = _offscreen->captureFrame();
        ASSERT_NE(frame, nullptr);
        auto result = testing_support::compareWithReference(
            *quarterSize(*frame), std::string("game/table/") + moment + "_" + GetParam().name, {16, 0.005, 1});
        EXPECT_TRUE(result.matches) << result.message;
    }

    std::unique_ptr<engine::OffscreenRenderer> _offscreen;
};

TEST_P(TablePictureTest, WhileBetting) {
    stepSeconds(0.5);
    for (int chip : {100, 25, 25, 50}) {
        tap("chips_node/chip_" + std::to_string(chip));
        stepSeconds(0.3);
    }
    expectFrameMatches("betting");
}

TEST_P(TablePictureTest, InPlay) {
    stackShoe({"A_heart", "10_club", "7_diamond", "6_spade", "3_club"});
    ASSERT_TRUE(stakeAndDeal({100, 50}));
    tap("hit_btn");
    stepSeconds(1.5);
    expectFrameMatches("in_play");
}

INSTANTIATE_TEST_SUITE_P(Screens, TablePictureTest,
                         ::testing::Values(Screen{"1280x720", 1280, 720}, Screen{"1024x768", 1024, 768}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.width == 1280 ? "Wide" : "FourByThree");
                         });

}  // namespace
