#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "game/table/SettleFixture.h"
#include "lobby/CasinoData.h"
#include "support/ReferenceImage.h"
#include "table/CardManager.h"
#include "table/WorldGame.h"

namespace {

struct Screen {
    const char* name;
    int width;
    int height;
    bool tablet() const { return width * 3 == height * 4; }
};

constexpr int kCasinos = 6;

// The catalogue's tables as the software renderer draws them on a wide and a 4:3 screen: each
// casino's dressed table while betting, a settled win with its caption, and three split hands.
// When the art changes on purpose, look at the new frames and make them the references with
// BLACKJACK_UPDATE_REFERENCES=1.
class TableLookPictureTest : public table_testing::SettleFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        SettleFixture::SetUp();
        _offscreen = testing_support::drawOffscreen(GetParam().width, GetParam().height);
        ASSERT_NE(_offscreen, nullptr);
    }
    WorldGame* openCasino(int index, int balance) {
        CardManager::share()->reset();
        return openCatalogueTable(index, balance, GetParam().tablet());
    }
    void expectFrameMatches(const std::string& moment) {
        stepFrames(1);
        engine::Image* frame = _offscreen->captureFrame();
        ASSERT_NE(frame, nullptr);
        auto result = testing_support::compareWithReference(*testing_support::quarterSize(*frame),
                                                            "game/table/" + moment + "_" + GetParam().name, {16, 0.005, 1});
        EXPECT_TRUE(result.matches) << result.message;
    }

    std::unique_ptr<engine::OffscreenRenderer> _offscreen;
};

TEST_P(TableLookPictureTest, EveryCasinosTableWhileBetting) {
    for (int index = 0; index < kCasinos; ++index) {
        ASSERT_NE(openCasino(index, 5000000), nullptr);
        SCOPED_TRACE(casino->name);
        stepSeconds(0.5);
        // Three of the smallest chip, one of the next: a pile and a single chip on the oval.
        const auto smallest = casino->chips.begin();
        for (int chip : {smallest->first, smallest->first, std::next(smallest)->first, smallest->first}) {
            tap("chips_node/chip_" + std::to_string(chip));
            stepSeconds(0.3);
        }
        expectFrameMatches("betting_" + casino->name);
    }
}

TEST_P(TableLookPictureTest, ASettledWinWithItsCaption) {
    ASSERT_NE(openCasino(0, 5000), nullptr);
    stackShoe({"10_heart", "10_spade", "9_heart", "8_spade"});
    ASSERT_TRUE(stakeAndDeal({100, 50}));
    play({"stand"});
    ASSERT_TRUE(stepUntil([this] { return resultNode()->getChildrenCount() > 0; }, 20.0));
    stepSeconds(0.6);
    expectFrameMatches("result_win_caption");
}

TEST_P(TableLookPictureTest, ThreeSplitHandsTheLastInPlayAndTwoWaitingAtTheEdge) {
    ASSERT_NE(openCasino(0, 1000), nullptr);
    stackShoe({"8_heart", "10_spade", "8_spade", "8_club", "8_diamond", "9_diamond"});
    ASSERT_TRUE(stakeAndDeal({100}));
    play({"split", "split"});
    ASSERT_TRUE(stepUntil([this] { return mayAct(); }));
    stepSeconds(0.5);
    expectFrameMatches("split_three_hands");
}

INSTANTIATE_TEST_SUITE_P(Screens, TableLookPictureTest,
                         ::testing::Values(Screen{"1280x720", 1280, 720}, Screen{"1024x768", 1024, 768}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.tablet() ? "FourByThree" : "Wide");
                         });

}  // namespace
