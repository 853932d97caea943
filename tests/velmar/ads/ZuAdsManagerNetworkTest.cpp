/*
 * Drives the ads manager and checks which message each call puts on the recorded bridge, with
 * which parameters, and when nothing is sent. A test writes the ids in Config, gets a manager from
 * launch() or launchQuietly(), acts on it, and reads names and parameters back from `peer`. After
 * launchQuietly() the record starts empty, while launch() leaves the set-up message in it.
 * Table-driven cases pin the length limits of the ids; plain tests cover the network switch, the
 * set-up message and removed ads.
 */
#include <functional>

#include "velmar/ads/AdsFixture.h"

using engine::Value;
using engine::ValueMap;

namespace {

using ZuAdsManagerTest = AdsFixture;

// One pair of configured AdMob ids and the network expected from them; `admob` false means MoPub.
struct NetworkChoice {
    const char* admobInters;
    const char* admobReward;
    bool admob;
};

class ZuAdsManagerNetworkChoice : public AdsFixture, public ::testing::WithParamInterface<NetworkChoice> {};

// The choice is checked twice: by the flag, and by the message that a reward load really sends.
TEST_P(ZuAdsManagerNetworkChoice, AdMobNeedsAnInterstitialOrRewardIdOfTenCharacters) {
    Config::ADMOB_INTERSTITIAL_ID = GetParam().admobInters;
    Config::ADMOB_REWARD_AD_ID = GetParam().admobReward;
    ZuAdsManager* ads = launchQuietly();
    EXPECT_EQ(ads->isAdmobEnable(), GetParam().admob);
    ads->loadRewardAd();
    EXPECT_EQ(peer.last().name, GetParam().admob ? "loadAdmobReward" : "loadMopubReward");
}

// Nine characters in both ids still mean MoPub, while ten in either one, with the other empty, are
// enough for AdMob.
INSTANTIATE_TEST_SUITE_P(Ids, ZuAdsManagerNetworkChoice,
                         ::testing::Values(NetworkChoice{"", "", false}, NetworkChoice{"123456789", "123456789", false},
                                           NetworkChoice{"1234567890", "", true}, NetworkChoice{"", "1234567890", true}));

// Both ids are empty, so the launch picks MoPub. setAdmobEnable(true) then moves later requests to
// AdMob with the ids still empty: the switch outranks their length.
TEST_F(ZuAdsManagerTest, TheRemoteSwitchChoosesTheNetworkOfLaterRequests) {
    Config::ADMOB_INTERSTITIAL_ID = "";
    Config::ADMOB_REWARD_AD_ID = "";
    ZuAdsManager* ads = launchQuietly();
    ads->loadRewardAd();
    EXPECT_EQ(peer.lastParam("loadMopubReward", "rewardId"), Value("mopub-reward-0001"));

    ads->setAdmobEnable(true);
    ads->loadRewardAd();
    ads->showRewardAd(nullptr);
    // An ASSERT, because the next two checks index the record and would read past the end of a
    // shorter one.
    ASSERT_EQ(peer.names(), (std::vector<std::string>{"loadMopubReward", "loadAdmobReward", "showAdmobReward"}));
    // AdMob reward messages carry no id, since set-up has already delivered AdmobRewardId. Set-up
    // has no entry for the MoPub reward id; that one travels with each MoPub reward request.
    EXPECT_FALSE(peer.envelopes()[1].hasParams);
    EXPECT_FALSE(peer.envelopes()[2].hasParams);

    // The MoPub reward id is read when it is needed, not kept from the launch.
    ads->setAdmobEnable(false);
    Config::MOPUB_REWARD_AD_ID = "mopub-reward-0002";
    ads->showRewardAd(nullptr);
    EXPECT_EQ(peer.lastParam("showMopubReward", "rewardId"), Value("mopub-reward-0002"));
    EXPECT_TRUE(peer.named("setUpAdsNetworkId").empty());
}

// The banner id changes right after the launch, so a set-up message built only on first use would
// carry "changed-after-launch" and fail. The second getInstance() and the three requests must not
// add another set-up.
TEST_F(ZuAdsManagerTest, SetUpGoesOutOnceAtCreationWithTheLaunchIds) {
    ZuAdsManager* ads = launch();
    Config::ADMOB_BANNER_ID = "changed-after-launch";
    EXPECT_EQ(ZuAdsManager::getInstance(), ads);
    ads->showBanner();
    ads->loadInterstitial("");
    ads->loadNativeAd("", "feed");

    ASSERT_EQ(peer.named("setUpAdsNetworkId").size(), 1u);
    const auto& setUp = peer.envelopes().front();
    EXPECT_EQ(setUp.name, "setUpAdsNetworkId");
    // Comparing the whole map makes an extra or missing key fail just as a wrong value does.
    EXPECT_EQ(setUp.params, Value(ValueMap{{"AdmobBannerId", Value("admob-banner-0001")},
                                           {"AdmobIntersId", Value("admob-inters-0001")},
                                           {"AdmobRewardId", Value("admob-reward-0001")},
                                           {"AdmobNativeId", Value("admob-native-0001")},
                                           {"MopubBannerId", Value("mopub-banner-0001")},
                                           {"MopubIntersId", Value("mopub-inters-0001")},
                                           {"BannerPosition", Value("Bottom")}}));
    EXPECT_EQ(peer.names(),
              (std::vector<std::string>{"setUpAdsNetworkId", "showAdmobBanner", "loadAdmobInters", "loadAdmobNative"}));
}

// One operation that an id guard watches, and the message it sends on each network.
struct GuardedOperation {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* label;
    std::function<void(ZuAdsManager*)> run;
    const char* admobMessage;
    const char* mopubMessage;
    // Points at the string in Config itself, so that the test can change the id the guard reads.
    std::string* admobId;
    std::string* mopubId;
};

// The bool of the tuple chooses the network: true for AdMob, false for MoPub.
class ZuAdsManagerIdGuard : public AdsFixture, public ::testing::WithParamInterface<std::tuple<GuardedOperation, bool>> {};

TEST_P(ZuAdsManagerIdGuard, AnIdOfFourCharactersSilencesTheOperation) {
    const auto& [operation, admob] = GetParam();
    // Must stay a reference: assigning to a copy would leave Config as it was, and the guard would
    // see the fixture's long id.
    std::string& id = *(admob ? operation.admobId : operation.mopubId);
    const char* message = admob ? operation.admobMessage : operation.mopubMessage;

    id = "1234";
    ZuAdsManager* ads = launchQuietly();
    // Set explicitly after each launch, so the case does not depend on the network the launch
    // derives from the ids.
    ads->setAdmobEnable(admob);
    operation.run(ads);
    // The streamed text is evaluated only when the check fails, so last() is not asked of an empty
    // record.
    EXPECT_TRUE(peer.envelopes().empty()) << peer.last().text;

    id = "12345";
    ads = launchQuietly();
    ads->setAdmobEnable(admob);
    operation.run(ads);
    EXPECT_EQ(peer.names(), std::vector<std::string>{message});
}

// Six operations on two networks make twelve cases. loadInterstitial passes a caller's id of
// sixteen characters and is still silenced, so its guard looks at the configured id.
// loadFacebookNative sends the same message on both networks and is guarded by the AdMob native id
// on both.
INSTANTIATE_TEST_SUITE_P(
    Operations, ZuAdsManagerIdGuard,
    ::testing::Combine(
        ::testing::Values(
            GuardedOperation{"showBanner", [](ZuAdsManager* ads) { ads->setBannerVisible(true); }, "showAdmobBanner",
                             "showMopubBanner", &Config::ADMOB_BANNER_ID, &Config::MOPUB_BANNER_ID},
            GuardedOperation{"hideBanner", [](ZuAdsManager* ads) { ads->setBannerVisible(false); }, "hideAdmobBanner",
                             "hideMopubBanner", &Config::ADMOB_BANNER_ID, &Config::MOPUB_BANNER_ID},
            GuardedOperation{"loadBanner", [](ZuAdsManager* ads) { ads->loadBanner(); }, "loadAdmobBanner",
                             "loadMopubBanner", &Config::ADMOB_BANNER_ID, &Config::MOPUB_BANNER_ID},
            GuardedOperation{"loadInterstitial", [](ZuAdsManager* ads) { ads->loadInterstitial("a-long-enough-id"); },
                             "loadAdmobInters", "loadMopubInters", &Config::ADMOB_INTERSTITIAL_ID,
                             &Config::MOPUB_INTERSTITIAL_ID},
            GuardedOperation{"showInterstitial", [](ZuAdsManager* ads) { ads->showInterstitial(); }, "showAdmobInters",
                             "showMopubInters", &Config::ADMOB_INTERSTITIAL_ID, &Config::MOPUB_INTERSTITIAL_ID},
            GuardedOperation{"loadFacebookNative", [](ZuAdsManager* ads) { ads->loadFacebookNative(); },
                             "loadFacebookNative", "loadFacebookNative", &Config::ADMOB_NATIVE_ID,
                             &Config::ADMOB_NATIVE_ID}),
        ::testing::Bool()),
    [](const auto& info) {
        // Gives names such as showBanner_AdMob. The suffix keeps the two runs of an operation
        // apart, as parameterized test names must be unique.
        return std::string(std::get<0>(info.param).label) + (std::get<1>(info.param) ? "_AdMob" : "_MoPub");
    });

// The reward id of ten characters keeps the launch on AdMob although the interstitial id is too
// short. The guard stops the message only: the callback is still registered and runs if a
// dismissal arrives.
TEST_F(ZuAdsManagerTest, AGuardedShowInterstitialStillWaitsForTheDismissal) {
    Config::ADMOB_INTERSTITIAL_ID = "1234";
    Config::ADMOB_REWARD_AD_ID = "1234567890";
    ZuAdsManager* ads = launchQuietly();
    int dismissed = 0;
    ads->showInterstitial([&] { ++dismissed; });
    EXPECT_TRUE(peer.envelopes().empty());
    EXPECT_TRUE(replyRegistered("interstitialDidDismissScreenComplete"));
    peer.reply("interstitialDidDismissScreenComplete");
    EXPECT_EQ(dismissed, 1);
}

struct Substitution {
    const char* given;
    const char* sent;
};

class ZuAdsManagerIdSubstitution : public AdsFixture, public ::testing::WithParamInterface<Substitution> {};

// "123456789" is replaced by "admob-inters-0001", while "1234567890" goes out unchanged. The same
// limit holds for both networks' interstitials and for native ads.
TEST_P(ZuAdsManagerIdSubstitution, ACallersIdOfNineCharactersOrFewerGivesWayToTheConfiguredOne) {
    const Substitution& substitution = GetParam();
    std::string sent = *substitution.sent ? substitution.sent : "";
    ZuAdsManager* ads = launchQuietly();

    ads->loadInterstitial(substitution.given);
    EXPECT_EQ(peer.lastParam("loadAdmobInters", "intersId"), Value(sent.empty() ? "admob-inters-0001" : sent));
    ads->setAdmobEnable(false);
    ads->loadInterstitial(substitution.given);
    EXPECT_EQ(peer.lastParam("loadMopubInters", "intersId"), Value(sent.empty() ? "mopub-inters-0001" : sent));
    // Native ads go out as loadAdmobNative even with AdMob switched off just above.
    ads->loadNativeAd(substitution.given, "feed");
    EXPECT_EQ(peer.lastParam("loadAdmobNative", "nativeId"), Value(sent.empty() ? "admob-native-0001" : sent));
    EXPECT_EQ(peer.lastParam("loadAdmobNative", "name"), Value("feed"));
}

// An empty `sent` stands for the configured id.
INSTANTIATE_TEST_SUITE_P(Lengths, ZuAdsManagerIdSubstitution,
                         ::testing::Values(Substitution{"", ""}, Substitution{"abc", ""}, Substitution{"123456789", ""},
                                           Substitution{"1234567890", "1234567890"},
                                           Substitution{"a-much-longer-unit-id", "a-much-longer-unit-id"}));

TEST_F(ZuAdsManagerTest, RemovedAdsStaySilentOnThisRunAndTheNext) {
    ZuAdsManager* ads = launchQuietly();
    ads->setRemoveAds(true);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "this run" : "next run");
        // Only the launch is repeated, not setRemoveAds(true), so the second pass proves that the
        // purchase outlives the run.
        if (run == 1) ads = launchQuietly();
        EXPECT_TRUE(ads->isRemoveAds());
        bool dismissed = false;
        ads->showBanner();
        ads->loadInterstitial("");
        ads->showInterstitial([&] { dismissed = true; });
        ads->showChartBoostHome();
        EXPECT_TRUE(peer.envelopes().empty()) << peer.last().text;
        // Unlike the id guard, removed ads register no dismissal callback and do not run it
        // either, so a caller must not wait for it to go on.
        EXPECT_FALSE(replyRegistered("interstitialDidDismissScreenComplete"));
        EXPECT_FALSE(dismissed);

        // Hiding a banner shown before the purchase, and rewarded videos, still work.
        ads->hideBanner();
        ads->loadBanner();
        ads->loadRewardAd();
        ads->showRewardAd(nullptr);
        EXPECT_EQ(peer.names(),
                  (std::vector<std::string>{"hideAdmobBanner", "loadAdmobBanner", "loadAdmobReward", "showAdmobReward"}));
    }
}

TEST_F(ZuAdsManagerTest, AdsShowUntilTheyAreRemoved) {
    ZuAdsManager* ads = launchQuietly();
    EXPECT_FALSE(ads->isRemoveAds());
    ads->showBanner();
    ads->showChartBoostHome();
    EXPECT_EQ(peer.names(), (std::vector<std::string>{"showAdmobBanner", "showChartBoostHome"}));
    EXPECT_FALSE(peer.last().hasParams);
}

}  // namespace
