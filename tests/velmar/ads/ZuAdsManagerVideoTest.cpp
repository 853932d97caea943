/*
 * Follows rewarded videos and interstitials from the request to the answer that runs the caller's
 * callback. A test shows an ad, plays the Android side's reply through `peer`, and checks the
 * callback's arguments, the next preload and whether a reply is still registered. The last tests
 * wrap callbacks in a guard, so that an answer arriving after their screen has gone reaches
 * nothing.
 */
#include <memory>
#include <vector>

#include "common/ZuCallbackGuard.h"
#include "engine/platform/JniHelper.h"
#include "platform/ZuPlatform.h"
#include "velmar/ads/AdsFixture.h"

using engine::JniHelper;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

using ZuAdsManagerVideoTest = AdsFixture;

// The arguments of one callback run. EXPECT_EQ on vectors of these needs the comparison operator.
struct RewardCall {
    bool completed;
    int reward;
    bool operator==(const RewardCall& other) const { return completed == other.completed && reward == other.reward; }
};

// The Android side's rewarded-video query, answering true once a load has been asked for.
class RewardReadiness {
public:
    // The handler keeps `this` and a reference to the peer, so this object must stay where it is
    // and the peer must outlive it. Only AdMob loads make it answer true; on MoPub it would stay
    // false unless alreadyLoaded is set.
    explicit RewardReadiness(const testing_support::RecordingBridgePeer& peer) {
        JniHelper::registerStaticMethod(ZuPlatform::UTILS_CLASS, "isRewardAdReady", "()Z",
                                        [this, &peer](const ValueVector&) {
                                            loadsSeenByQueries.push_back(peer.named("loadAdmobReward").size());
                                            return Value(alreadyLoaded || !peer.named("loadAdmobReward").empty());
                                        });
    }
    // Without this, a later query would run a handler whose object is gone.
    ~RewardReadiness() { JniHelper::unregisterStaticMethod(ZuPlatform::UTILS_CLASS, "isRewardAdReady", "()Z"); }

    bool alreadyLoaded = false;
    // How many loads were on record at each query, which shows the order of queries and loads.
    std::vector<size_t> loadsSeenByQueries;
};

TEST_F(ZuAdsManagerVideoTest, ReadinessLoadsAVideoBeforeAskingAgain) {
    ZuAdsManager* ads = launchQuietly();
    RewardReadiness readiness(peer);
    EXPECT_TRUE(ads->isRewardAdReady());
    // The first query sees no load and answers false, the manager sends one, and the second query
    // sees it and answers true: {0, 1}.
    EXPECT_EQ(readiness.loadsSeenByQueries, (std::vector<size_t>{0, 1}));
    EXPECT_EQ(peer.names(), std::vector<std::string>{"loadAdmobReward"});

    peer.clear();
    // The record was just cleared, so without this flag the query would answer false again and a
    // load would go out.
    readiness.alreadyLoaded = true;
    EXPECT_TRUE(ads->isVungleAdsPlayed());
    EXPECT_TRUE(peer.envelopes().empty());
}

// With no query method registered the answer is false, yet the load is still sent, on MoPub with
// its id.
TEST_F(ZuAdsManagerVideoTest, WithoutTheAndroidSideNoVideoIsReadyButOneIsAskedFor) {
    ZuAdsManager* ads = launchQuietly();
    ads->setAdmobEnable(false);
    EXPECT_FALSE(ads->isRewardAdReady());
    EXPECT_EQ(peer.lastParam("loadMopubReward", "rewardId"), Value("mopub-reward-0001"));
}

struct RewardReply {
    const char* label;
    Value params;
    // The callback runs expected from the reply; empty when the reply should reach no callback.
    std::vector<RewardCall> calls;
};

class ZuAdsManagerRewardReply : public AdsFixture, public ::testing::WithParamInterface<RewardReply> {};

TEST_P(ZuAdsManagerRewardReply, CallsBackAtMostOnceAndPreloadsTheNextVideo) {
    ZuAdsManager* ads = launchQuietly();
    std::vector<RewardCall> calls;
    ads->showRewardAd([&](bool completed, int reward) { calls.push_back({completed, reward}); });
    EXPECT_EQ(peer.names(), std::vector<std::string>{"showAdmobReward"});
    EXPECT_FALSE(peer.last().hasParams);
    EXPECT_TRUE(replyRegistered("showRewardAdComplete"));

    peer.reply("showRewardAdComplete", GetParam().params);
    // The same reply again finds nothing registered, so neither a second callback nor a second
    // preload may follow.
    peer.reply("showRewardAdComplete", GetParam().params);
    EXPECT_EQ(calls, GetParam().calls);
    EXPECT_EQ(peer.names(), (std::vector<std::string>{"showAdmobReward", "loadAdmobReward"}));
    EXPECT_FALSE(replyRegistered("showRewardAdComplete"));
}

// An empty map still counts as an answer and yields false and 0. A string or no parameters at all
// runs no callback, but the next video is preloaded in these cases too.
INSTANTIATE_TEST_SUITE_P(
    Replies, ZuAdsManagerRewardReply,
    ::testing::Values(
        RewardReply{"Completed", Value(ValueMap{{"isComplete", Value(true)}, {"rewardValue", Value(5)}}), {{true, 5}}},
        RewardReply{"Skipped", Value(ValueMap{{"isComplete", Value(false)}, {"rewardValue", Value(5)}}), {{false, 5}}},
        RewardReply{"EmptyMap", Value(ValueMap{}), {{false, 0}}}, RewardReply{"NotAMap", Value("done"), {}},
        RewardReply{"NoParameters", Value(), {}}),
    [](const auto& info) { return std::string(info.param.label); });

// showVungleAds and showRewardAd share one waiting callback, so the answer runs the second only.
// The preload after it stays on MoPub.
TEST_F(ZuAdsManagerVideoTest, ANewShowReplacesTheWaitingCallback) {
    ZuAdsManager* ads = launchQuietly();
    ads->setAdmobEnable(false);
    std::vector<int> called;
    ads->showVungleAds([&](bool, int) { called.push_back(1); });
    ads->showRewardAd([&](bool, int) { called.push_back(2); });
    EXPECT_EQ(peer.lastParam("showMopubReward", "rewardId"), Value("mopub-reward-0001"));
    peer.reply("showRewardAdComplete", Value(ValueMap{{"isComplete", Value(true)}}));
    EXPECT_EQ(called, std::vector<int>{2});
    EXPECT_EQ(peer.lastParam("loadMopubReward", "rewardId"), Value("mopub-reward-0001"));
}

// The old registration has to go before the callback runs; clearing it afterwards would remove the
// one the callback has just made. Reward 1 triggers the second show, reward 2 ends the chain.
TEST_F(ZuAdsManagerVideoTest, ACallbackMayShowTheNextVideoAtOnce) {
    ZuAdsManager* ads = launchQuietly();
    std::vector<int> rewards;
    std::function<void(bool, int)> again = [&](bool, int reward) {
        rewards.push_back(reward);
        if (rewards.size() == 1) ads->showRewardAd(again);
    };
    ads->showRewardAd(again);
    peer.reply("showRewardAdComplete", Value(ValueMap{{"rewardValue", Value(1)}}));
    EXPECT_TRUE(replyRegistered("showRewardAdComplete"));
    peer.reply("showRewardAdComplete", Value(ValueMap{{"rewardValue", Value(2)}}));
    EXPECT_EQ(rewards, (std::vector<int>{1, 2}));
}

TEST_F(ZuAdsManagerVideoTest, TheDismissalCallbackRunsOnceAndOnlyWhenGiven) {
    ZuAdsManager* ads = launchQuietly();
    int dismissed = 0;
    ads->showInterstitial([&] { ++dismissed; });
    EXPECT_EQ(peer.names(), std::vector<std::string>{"showAdmobInters"});
    EXPECT_FALSE(peer.last().hasParams);
    peer.reply("interstitialDidDismissScreenComplete", Value("ignored"));
    peer.reply("interstitialDidDismissScreenComplete");
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(replyRegistered("interstitialDidDismissScreenComplete"));

    // With no callback given, nothing is registered, so an earlier caller's callback cannot be run
    // by this dismissal.
    ads->showInterstitial();
    EXPECT_FALSE(replyRegistered("interstitialDidDismissScreenComplete"));
}

// A screen that hands the ads manager callbacks using itself, and is closed before the answer.
struct Screen {
    ZuCallbackGuard guard;
    int rewards = 0;
    int dismissals = 0;
};

TEST_F(ZuAdsManagerVideoTest, AnAnswerAfterTheScreenIsGoneReachesNothing) {
    ZuAdsManager* ads = launchQuietly();
    int reached = 0;
    {
        auto screen = std::make_unique<Screen>();
        Screen* self = screen.get();
        // `self` is a raw pointer into the screen, so only the guard's wrapper stands between a
        // late answer and a dead object. `reached` lives outside the block and stays valid.
        ads->showRewardAd(screen->guard([self, &reached](bool, int reward) {
            ++reached;
            self->rewards += reward;
        }));
        ads->showInterstitial(screen->guard([self, &reached] {
            ++reached;
            ++self->dismissals;
        }));
    }
    // Past this point a call through `self` would be a use after free (the sanitizer build
    // reports it); `reached` shows it in every build.
    peer.reply("showRewardAdComplete", Value(ValueMap{{"isComplete", Value(true)}, {"rewardValue", Value(5)}}));
    peer.reply("interstitialDidDismissScreenComplete");
    EXPECT_EQ(reached, 0);
    // The guard silences the caller's callback only: the manager still handles the answer and
    // preloads the next video.
    EXPECT_EQ(peer.last().name, "loadAdmobReward");
    EXPECT_FALSE(replyRegistered("showRewardAdComplete"));
    EXPECT_FALSE(replyRegistered("interstitialDidDismissScreenComplete"));
}

TEST_F(ZuAdsManagerVideoTest, AnEndedGuardSilencesOnlyTheCallbacksWrappedBefore) {
    ZuAdsManager* ads = launchQuietly();
    Screen screen;
    ads->showRewardAd(screen.guard([&](bool, int reward) { screen.rewards += reward; }));
    screen.guard.end();
    peer.reply("showRewardAdComplete", Value(ValueMap{{"rewardValue", Value(5)}}));
    EXPECT_EQ(screen.rewards, 0);

    // The guard is usable again after end(): the callback wrapped before it dropped reward 5, the
    // one wrapped now receives 7.
    ads->showRewardAd(screen.guard([&](bool, int reward) { screen.rewards += reward; }));
    peer.reply("showRewardAdComplete", Value(ValueMap{{"rewardValue", Value(7)}}));
    EXPECT_EQ(screen.rewards, 7);
}

}  // namespace
