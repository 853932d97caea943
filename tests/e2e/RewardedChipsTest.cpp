#include <gtest/gtest.h>

#include <algorithm>

#include "E2eRun.h"
#include "support/SaveKeys.h"

// Chips a player earns without paying: the welcome pack's gift or its video, and the chip store's
// free-chips video, each watched to the end or closed early in the sandbox's rewarded video.
namespace {

using e2e::BridgeEntry;
using e2e::E2eRun;

constexpr const char* kBalanceKey = save_keys::CHIPS;

// The "Watch Ad" analytics actions of the log, in order.
std::vector<std::string> watchedFor(const std::vector<BridgeEntry>& log) {
    std::vector<std::string> actions;
    for (const BridgeEntry& entry : log)
        if (entry.dir == "out" && entry.name == "logEvent" &&
            entry.params.asValueMap().at("eventName").asString() == "Watch Ad")
            actions.push_back(entry.params.asValueMap().at("vMap").asValueMap().at("action").asString());
    return actions;
}

// The reply of the one video shown, and whether the next one was asked for after it.
struct VideoAnswer {
    int replies = 0;
    bool completed = false;
    bool preloadedAfter = false;
};

VideoAnswer videoAnswer(const std::vector<BridgeEntry>& log) {
    VideoAnswer answer;
    for (const BridgeEntry& entry : log) {
        if (entry.dir == "in" && entry.name == "showRewardAdComplete") {
            ++answer.replies;
            answer.completed = entry.params.asValueMap().at("isComplete").asBool();
        } else if (answer.replies > 0 && entry.dir == "out" && entry.name == "loadAdmobReward") {
            answer.preloadedAfter = true;
        }
    }
    return answer;
}

TEST(RewardedChipsTest, TheWelcomePackGivesItsGiftOrTenTimesItForAVideoWatchedToTheEnd) {
    const struct {
        const char* button;
        const char* video;
        const char* balance;
        bool offerStaysOpen;
    } cases[] = {
        {"buy_btn", "watch", "2500", false},
        {"buy_10", "watch", "25000", false},
        {"buy_10", "skip", "", true},  // closed early: nothing, and the offer waits for an answer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.video);
        E2eRun run;
        run.sandbox(std::string("video=") + c.video);
        const e2e::E2eOutcome outcome = run.launch(std::string("until ") + c.button + " 10\ntap " + c.button +
                                                   "\nwait 2\ndump lobby.json\nquit\n");
        ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
        EXPECT_EQ(run.saved(kBalanceKey), c.balance);
        EXPECT_EQ(E2eRun::findNode(run.dump("lobby.json"), "AskWelcomePack") != nullptr, c.offerStaysOpen);

        const auto log = run.bridgeLog();
        const bool video = std::string(c.button) == "buy_10";
        EXPECT_EQ(watchedFor(log), video ? std::vector<std::string>{"Welcome back"} : std::vector<std::string>{});
        const VideoAnswer answer = videoAnswer(log);
        EXPECT_EQ(answer.replies, video ? 1 : 0);
        EXPECT_EQ(answer.completed, std::string(c.video) == "watch" && video);
        EXPECT_EQ(answer.preloadedAfter, video) << "the next video is asked for at once";
    }
}

TEST(RewardedChipsTest, TheStoresFreeChipsVideoPaysWhenWatchedAndTheScreensShowIt) {
    E2eRun run;
    const e2e::E2eOutcome outcome = run.launch(
        "until buy_btn 10\n"
        "tap buy_btn\n"
        "wait 1\n"
        "tap buy_chips_btn\n"
        "until item_watch/button 5\n"
        "wait 1\n"
        "tap item_watch/button\n"
        "until sandbox_video 2\n"
        "wait 2\n"
        "expect-text LayerCoin/chip_text \"$ 27,500\"\n"
        "tap back_btn\n"
        "wait 1\n"
        "expect-text layer_menu/chips_text \"$ 27,500\"\n"
        "quit\n");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    EXPECT_EQ(run.saved(kBalanceKey), "27500");
    EXPECT_EQ(watchedFor(run.bridgeLog()), std::vector<std::string>{"Layer Coin"});
    EXPECT_TRUE(videoAnswer(run.bridgeLog()).completed);
}

}  // namespace
