/*
 * Plays whole rounds and checks what surrounds them: the x10 bonus earned with a rewarded video,
 * the interstitials between rounds, the stake carried into the next round and the way to the chip
 * store. Two flags answer whether an ad is ready, and a recording peer keeps the messages sent to
 * the Android side. A test taps a button, replies as the ad would, then reads the balance, the
 * captions and the saved keys. The round counter is static and outlives a table, so it is zeroed
 * before each test.
 */
#include <gtest/gtest.h>

#include "Config.h"
#include "ads/ZuAdsManager.h"
#include "bridge/NativeBridge.h"
#include "engine/platform/JniHelper.h"
#include "game/table/SettleFixture.h"
#include "platform/ZuPlatform.h"
#include "profile/SaveXml.h"
#include "profile/UserData.h"
#include "remoteconfig/ZuGame.h"
#include "shop/LayerCoin.h"
#include "support/RecordingBridgePeer.h"
#include "support/SaveKeys.h"
#include "table/WorldGame.h"

namespace {

using engine::JniHelper;
using engine::Value;
using engine::ValueMap;
using table_testing::SettleFixture;

// A round the player wins with 19 against 18.
const std::vector<std::string> kWinningShoe = {"10_heart", "10_spade", "9_heart", "8_spade"};

// The table with the Android side answering: whether a rewarded video and an interstitial are
// ready is the test's to say, and every bridge message is recorded.
class WorldGameBonusTest : public SettleFixture {
protected:
    void SetUp() override {
        SettleFixture::SetUp();
        NativeBridge::clearReplies();
        Config::ADMOB_INTERSTITIAL_ID = "admob-inters-0001";
        Config::ADMOB_REWARD_AD_ID = "admob-reward-0001";
        // Drops a manager left by an earlier test, so that its ad state does not carry over.
        ZuAdsManager::destroyInstance();
        // The callback reads the flag when it is called, so a test can change the answer while the
        // table is open.
        JniHelper::registerStaticMethod(ZuPlatform::UTILS_CLASS, "isRewardAdReady", "()Z",
                                        [this](const engine::ValueVector&) { return Value(videoReady); });
        JniHelper::registerStaticMethod(ZuPlatform::ADS_CLASS, "isIntersReady", "()Z",
                                        [this](const engine::ValueVector&) { return Value(interstitialReady); });
        WorldGame::_gameOverTime = 0;
    }
    void TearDown() override {
        // The callbacks hold a pointer to this fixture, so they have to be gone before it is
        // destroyed.
        JniHelper::unregisterStaticMethod(ZuPlatform::UTILS_CLASS, "isRewardAdReady", "()Z");
        JniHelper::unregisterStaticMethod(ZuPlatform::ADS_CLASS, "isIntersReady", "()Z");
        ZuAdsManager::destroyInstance();
        NativeBridge::clearReplies();
        Config::restoreDefaults();
        SettleFixture::TearDown();
    }

    // Adds a 100 chip to whatever stake the table has kept, so a second call in a row plays for
    // 200. An ordinary first win takes the balance from 5000 to 4900, then 5100, and back to 5000
    // when the reset stakes the 100 again.
    void playWinningRound() {
        stackShoe(kWinningShoe);
        ASSERT_TRUE(stakeAndDeal({100}));
        play({"stand"});
        ASSERT_TRUE(finishRound());
        ASSERT_EQ(results, std::vector<std::string>{"win"});
    }
    // Replies as the Android side does when the video closes. The reward value is 0 either way, so
    // a bonus that appears comes from isComplete and not from an amount.
    void videoEnds(bool completed) {
        peer.reply("showRewardAdComplete", Value(ValueMap{{"isComplete", Value(completed)}, {"rewardValue", Value(0)}}));
        stepFrames(1);
    }

    bool videoReady = true;
    bool interstitialReady = false;
    testing_support::RecordingBridgePeer peer;
};

TEST_F(WorldGameBonusTest, AWatchedVideoTurnsOnTheBonusForEveryWinOfTheNextRoundOnly) {
    ASSERT_NE(openFreshTable(5000), nullptr);
    ASSERT_TRUE(shown("start_game_node/btn_x10"));
    peer.clear();
    tap("start_game_node/btn_x10");
    EXPECT_EQ(peer.named("showAdmobReward").size(), 1u);
    EXPECT_FALSE(shown("usingx10")) << "nothing changes until the video has ended";

    videoEnds(true);
    EXPECT_TRUE(shown("usingx10"));
    EXPECT_FALSE(shown("start_game_node/btn_x10"));

    playWinningRound();
    // The stake of 100 pays 2000 instead of 200. The balance shown is 5000 - 100 + 2000 = 6,900;
    // the reset then takes 100 for the kept stake, which leaves 6800.
    EXPECT_EQ(captions, std::vector<std::string>{"19 vs 18 |  | +$2,000 x10"});
    EXPECT_EQ(balancesShown, std::vector<std::string>{"6,900"});
    EXPECT_EQ(balance(), 5000 - 100 + 2000 - 100);
    EXPECT_FALSE(shown("usingx10")) << "the reset ends the bonus";
    EXPECT_TRUE(shown("start_game_node/btn_x10"));

    playWinningRound();
    EXPECT_EQ(captions, std::vector<std::string>{"19 vs 18 |  | +$400"}) << "the kept stake and one more chip";
    // The stake is now 200: 6800 less 100 for the added chip, plus 400 for the win, less 200
    // staked again gives 6900.
    EXPECT_EQ(balance(), 6800 + 200 - 100);
}

TEST_F(WorldGameBonusTest, AWatchedBonusWaitsOnDiskUntilADealtRoundUsesIt) {
    const auto savedBonus = [] { return SaveXml::getInstance()->getStringForKey("table_x10", ""); };
    ASSERT_NE(openFreshTable(5000), nullptr);
    tap("start_game_node/btn_x10");
    videoEnds(true);
    EXPECT_EQ(savedBonus(), "yes");

    // The table left before the deal and the game ended: the next start's table has the bonus.
    UserData::share()->Load();
    ASSERT_NE(openFreshTable(5000), nullptr);
    EXPECT_TRUE(shown("usingx10"));
    EXPECT_FALSE(shown("start_game_node/btn_x10")) << "one bonus at a time";

    stackShoe(kWinningShoe);
    ASSERT_TRUE(stakeAndDeal({100}));
    // The key turns to "no" at the deal, not at the settlement, so ending the game in mid-round
    // cannot bring the bonus back for another round.
    EXPECT_EQ(savedBonus(), "no") << "the dealt round has used it, even if the game ends now";
    play({"stand"});
    ASSERT_TRUE(finishRound());
    // The round still pays tenfold although the saved key already says "no": the table holds the
    // bonus itself until the reset.
    EXPECT_EQ(balance(), 5000 - 100 + 2000 - 100);
    EXPECT_FALSE(shown("usingx10"));

    UserData::share()->Load();
    ASSERT_NE(openFreshTable(5000), nullptr);
    EXPECT_FALSE(shown("usingx10"));
}

TEST_F(WorldGameBonusTest, AVideoClosedEarlyOnlySaysToWatchToTheEnd) {
    ASSERT_NE(openFreshTable(5000), nullptr);
    tap("start_game_node/btn_x10");
    videoEnds(false);
    EXPECT_FALSE(shown("usingx10"));
    EXPECT_TRUE(shown("notice_toast")) << "it says why: watch to the end";
    EXPECT_TRUE(shown("start_game_node/btn_x10"));
    playWinningRound();
    // An ordinary win: 200 comes back for the 100 staked, and the reset stakes 100 again, which
    // ends at 5000.
    EXPECT_EQ(balance(), 5000 - 100 + 200 - 100);
}

TEST_F(WorldGameBonusTest, WithoutAVideoReadyTheButtonAsksForOneAndShowsNothing) {
    ASSERT_NE(openFreshTable(5000), nullptr);
    // Changed after the table has opened, so the button is there to tap and the answer is no at
    // the moment of the tap.
    videoReady = false;
    peer.clear();
    tap("start_game_node/btn_x10");
    EXPECT_FALSE(peer.named("loadAdmobReward").empty());
    EXPECT_TRUE(peer.named("showAdmobReward").empty());
}

// The player may leave the table while the video plays; its end then reaches nothing.
TEST_F(WorldGameBonusTest, AVideoEndingAfterTheTableHasGoneReachesNothing) {
    ASSERT_NE(openFreshTable(5000), nullptr);
    tap("start_game_node/btn_x10");
    // The second table replaces the one that asked for the video, and the video's end arrives
    // while the new one is running. A bonus here would show up as 6800 instead of 5000 after the
    // round.
    ASSERT_NE(openFreshTable(5000), nullptr);
    stepFrames(2);
    videoEnds(true);
    EXPECT_FALSE(shown("usingx10"));
    playWinningRound();
    EXPECT_EQ(balance(), 5000 - 100 + 200 - 100);
}

TEST_F(WorldGameBonusTest, AfterEveryRoundAnInterstitialIsShownWhenReadyElseLoaded) {
    ASSERT_NE(openFreshTable(5000), nullptr);
    peer.clear();
    playWinningRound();
    EXPECT_TRUE(peer.named("showAdmobInters").empty());
    EXPECT_EQ(peer.named("loadAdmobInters").size(), 1u);
    // Asking for a load leaves the counter standing; it goes back to 0 in the next round, when an
    // ad is really shown.
    EXPECT_EQ(WorldGame::_gameOverTime, 1);

    interstitialReady = true;
    peer.clear();
    playWinningRound();
    EXPECT_EQ(peer.named("showAdmobInters").size(), 1u);
    EXPECT_TRUE(peer.named("loadAdmobInters").empty());
    EXPECT_EQ(WorldGame::_gameOverTime, 0);
    // Once the ad closes, the next one is loaded.
    peer.reply("interstitialDidDismissScreenComplete");
    EXPECT_EQ(peer.named("loadAdmobInters").size(), 1u);
}

TEST_F(WorldGameBonusTest, TheRemoteConfigurationCanSpaceTheInterstitialsOut) {
    ASSERT_TRUE(ZuGame::getInstance()->handleData(R"({"customjson":{"intersEveryRounds":3}})"));
    interstitialReady = true;
    ASSERT_NE(openFreshTable(50000), nullptr);
    // Shows and loads are added up, because a round that is not due must send neither message.
    std::vector<size_t> shownAfterEachRound;
    for (int round = 0; round < 4; ++round) {
        peer.clear();
        playWinningRound();
        shownAfterEachRound.push_back(peer.named("showAdmobInters").size() + peer.named("loadAdmobInters").size());
    }
    // With a spacing of 3 the counter runs 1, 2, then 3, where the ad is shown and the counter
    // returns to 0. The fourth round brings it to 1 again.
    EXPECT_EQ(shownAfterEachRound, (std::vector<size_t>{0, 0, 1, 0}));
    EXPECT_EQ(WorldGame::_gameOverTime, 1);
}

TEST_F(WorldGameBonusTest, TheStakeStaysForTheNextRoundWhileTheBalanceCoversIt) {
    struct StakeCase {
        int openingBalance;  // the stake of 500 leaves 300 or 800 at the reset, after a loss
        int balanceAfter;
        int stakeAfter;
    };
    // The stake of 500 loses with 18 against 19. From 800 there are 300 left, too few for another
    // 500, so the stake is dropped. From 1300 there are 800 left, 500 are staked again and 300
    // remain. Both cases end on 300, so the stake has to be checked as well as the balance.
    for (const StakeCase& c : {StakeCase{800, 300, 0}, StakeCase{1300, 300, 500}}) {
        SCOPED_TRACE(c.openingBalance);
        ASSERT_NE(openFreshTable(c.openingBalance), nullptr);
        stackShoe({"10_heart", "10_spade", "8_heart", "9_spade"});
        ASSERT_TRUE(stakeAndDeal({500}));
        play({"stand"});
        ASSERT_TRUE(finishRound());
        ASSERT_EQ(results, std::vector<std::string>{"lost"});
        EXPECT_EQ(balance(), c.balanceAfter);
        EXPECT_EQ(savedBalance(), c.balanceAfter);
        EXPECT_EQ(table->getBet(), c.stakeAfter);
        EXPECT_EQ(stacks(), (c.stakeAfter ? std::map<int, int>{{500, 1}} : std::map<int, int>{}));
        EXPECT_EQ(shown("betNode/lb_bet"), c.stakeAfter != 0);
        // The default of -1 tells a key that was not written from a saved stake of 0.
        EXPECT_EQ(SaveXml::getInstance()->getIntegerForKey(save_keys::TABLE_STAKE, -1), c.stakeAfter);
    }
}

TEST_F(WorldGameBonusTest, TheStoreButtonOpensTheChipStore) {
    ASSERT_NE(openFreshTable(5000), nullptr);
    tap("wooden_part/buychips_btn");
    EXPECT_TRUE(LayerCoin::have());
}

}  // namespace
