/*
 * Plays rounds with a stacked shoe and compares a software-rendered frame with a stored reference
 * picture. Each test waits for a state of the table and then steps a fixed time, so that the
 * animation is at the same stage in each run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "game/table/SettleFixture.h"
#include "support/ReferenceImage.h"
#include "table/WorldGame.h"

namespace {

// Results and split hands as the software renderer draws them on the wide screen.
class ResultPictureTest : public table_testing::SettleFixture {
protected:
    void SetUp() override {
        SettleFixture::SetUp();
        _offscreen = testing_support::drawOffscreen(1280, 720);
        ASSERT_NE(_offscreen, nullptr);
        ASSERT_NE(openFreshTable(5000), nullptr);
    }
    void expectFrameMatches(const std::string& moment) {
        stepFrames(1);
        engine::Image* frame = _offscreen->captureFrame();
        ASSERT_NE(frame, nullptr);
        auto result = testing_support::compareWithReference(*testing_support::quarterSize(*frame), "game/table/" + moment,
                                                            {16, 0.005, 1});
        EXPECT_TRUE(result.matches) << result.message;
    }
    // Steps until the first banner is up.
    bool untilResult() {
        return stepUntil([this] { return resultNode()->getChildrenCount() > 0; }, 20.0);
    }

    std::unique_ptr<engine::OffscreenRenderer> _offscreen;
};

TEST_F(ResultPictureTest, AWinWithItsPayoutOnTheWay) {
    // The deal alternates between player and dealer, so the player holds 10 and 9 for 19 against
    // 10 and 8 for 18.
    stackShoe({"10_heart", "10_spade", "9_heart", "8_spade"});
    ASSERT_TRUE(stakeAndDeal({100, 50}));
    play({"stand"});
    ASSERT_TRUE(untilResult());
    stepSeconds(0.45);
    expectFrameMatches("result_win");
}

TEST_F(ResultPictureTest, ALoss) {
    // The last two cards trade ranks here, which makes it 18 against 19.
    stackShoe({"10_heart", "10_spade", "8_heart", "9_spade"});
    ASSERT_TRUE(stakeAndDeal({100}));
    play({"stand"});
    ASSERT_TRUE(untilResult());
    stepSeconds(0.3);
    expectFrameMatches("result_lost");
}

TEST_F(ResultPictureTest, TwoSplitHandsSideBySide) {
    // The player gets the pair of eights that brings the split offer; the three is the first card
    // drawn after the deal.
    stackShoe({"8_heart", "10_spade", "8_spade", "9_spade", "3_heart"});
    ASSERT_TRUE(stakeAndDeal({100}));
    play({"split"});
    ASSERT_TRUE(stepUntil([this] { return mayAct(); }));
    stepSeconds(0.5);
    expectFrameMatches("split_hands");
}

}  // namespace
