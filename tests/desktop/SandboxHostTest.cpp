/*
 * Starts a sandbox host with settings chosen per test, sends it requests through the library's
 * singletons or the bare bridge, moves game time on by frames or seconds, and then checks the
 * callbacks, the overlay's nodes and the bridge log. Replies to a show request come at least a
 * frame after the action that causes them, so several tests look once before stepping and once
 * after. Tests with more than one run call TearDown and SetUp by hand between runs, so that no
 * host or ads manager is carried over.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "Config.h"
#include "ads/ZuAdsManager.h"
#include "bridge/NativeBridge.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "platform/ZuPlatform.h"
#include "platform/desktop/SandboxAds.h"
#include "platform/desktop/SandboxHost.h"
#include "platform/desktop/SandboxOverlay.h"
#include "platform/desktop/SingleTouch.h"
#include "support/EngineFixture.h"
#include "utils/ZuExitDialog.h"
#include "utils/ZuUtils.h"

// The sandbox host as the library meets it: its answers to the ads manager's requests and to the
// platform queries, in game time, and what it shows meanwhile.
namespace {

using desktop::SandboxHost;

class SandboxHostTest : public testing_support::EngineFixture {
protected:
    // The ads manager is dropped before the host is built, so the first getInstance() after
    // start() makes a new one whose set-up reaches this host; tests must therefore call start()
    // first. With headless=false the host behaves as in a window, where an interstitial waits for
    // the player to close it.
    void start(const std::vector<std::string>& entries, bool headless = true) {
        desktop::SandboxSettings settings;
        std::string error;
        ASSERT_TRUE(settings.parse(entries, error)) << error;
        runEmptyScene();
        NativeBridge::clearReplies();
        ZuAdsManager::destroyInstance();
        _host = std::make_unique<SandboxHost>(settings, headless, writablePath() + "bridge.log");
    }
    // Also called by hand inside some tests, so it runs more than once there; resetting an already
    // empty _host does nothing.
    void TearDown() override {
        _host.reset();
        ZuAdsManager::destroyInstance();
        NativeBridge::clearReplies();
        EngineFixture::TearDown();
    }
    // Reads the file while the host is still alive, so only lines already written out are seen. A
    // file that can't be opened gives an empty string.
    std::string log() const {
        std::ifstream in(writablePath() + "bridge.log");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A finger lifted on the centre of an overlay node, as a player's tap.
    void tap(const std::string& name) {
        engine::Node* node = findOverlayNode(&_host->overlay(), name);
        ASSERT_NE(node, nullptr) << name;
        // The centre is taken in the node's own space and then turned into world space for the
        // touch: a 60 by 40 button is hit at its local (30, 20).
        const engine::Vec2 centre = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        desktop::SingleTouch finger;
        finger.down(centre);
        finger.up(centre);
    }
    // Searches depth first, a parent before its children, so of two nodes with the same name the
    // first one met is returned. Gives null when none matches; root itself must not be null.
    static engine::Node* findOverlayNode(engine::Node* root, const std::string& name) {
        if (root->getName() == name) return root;
        for (engine::Node* child : root->getChildren())
            if (engine::Node* found = findOverlayNode(child, name)) return found;
        return nullptr;
    }

    std::unique_ptr<SandboxHost> _host;
};

// What a reward callback reported. calls shows a repeated answer as well as a missing one, and
// value starts at -1 so that an answer of 0 can be told from none.
struct Reward {
    int calls = 0;
    bool completed = false;
    int value = -1;
};

// With a fill delay of 0.5 the video is not ready at 0.4 s but is at 0.6 s. Shown then, it is
// still unanswered 0.5 s later and has ended by 2.5 s, past its 2 seconds.
TEST_F(SandboxHostTest, AVideoFillsAfterTheDelayAndPaysOnlyWhenWatchedToTheEnd) {
    const struct {
        std::vector<std::string> settings;
        bool completed;
    } cases[] = {
        {{"fill-delay=0.5", "video-seconds=2"}, true},
        {{"fill-delay=0.5", "video-seconds=2", "video=skip"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.back());
        start(c.settings);
        ZuAdsManager* ads = ZuAdsManager::getInstance();
        ads->loadRewardAd();
        stepSeconds(0.4);
        EXPECT_FALSE(ZuPlatform::getInstance()->isRewardAdReady());
        stepSeconds(0.2);
        ASSERT_TRUE(ZuPlatform::getInstance()->isRewardAdReady());

        Reward reward;
        ads->showRewardAd([&reward](bool completed, int value) {
            ++reward.calls;
            reward.completed = completed;
            reward.value = value;
        });
        stepSeconds(0.5);
        // Only the watched case must still have its video up here; for the skipped one either
        // state passes.
        EXPECT_TRUE(_host->overlay().isVideoShown() || !c.completed);
        EXPECT_EQ(reward.calls, 0) << "still playing";
        EXPECT_FALSE(ZuPlatform::getInstance()->isRewardAdReady()) << "a shown video is used up";
        stepSeconds(2.0);
        EXPECT_FALSE(_host->overlay().isVideoShown());
        EXPECT_EQ(reward.calls, 1);
        EXPECT_EQ(reward.completed, c.completed);
        EXPECT_EQ(reward.value, c.completed ? desktop::SandboxAds::REWARD_VALUE : 0);
        // Longer than the fill delay of 0.5; the test itself asks for no second load.
        stepSeconds(1.0);
        EXPECT_TRUE(ZuPlatform::getInstance()->isRewardAdReady()) << "the ads manager loaded the next one";
        TearDown();
        SetUp();
    }
}

TEST_F(SandboxHostTest, AVideoClosedByThePlayerOrNeverLoadedPaysNothingAndStillAnswers) {
    // Nothing is loaded and video-ready is no, so the show request has no video to play and is
    // answered with completed=false on the next frame.
    start({"fill-delay=0", "video-seconds=5", "video-ready=no"});
    Reward reward;
    ZuAdsManager::getInstance()->showRewardAd([&reward](bool completed, int) {
        ++reward.calls;
        reward.completed = completed;
    });
    EXPECT_EQ(reward.calls, 0) << "never in the same frame";
    stepFrames(1);
    EXPECT_EQ(reward.calls, 1);
    EXPECT_FALSE(reward.completed);

    TearDown();
    SetUp();
    start({"fill-delay=0", "video-seconds=5"}, false);
    ZuAdsManager::getInstance()->loadRewardAd();
    stepFrames(2);
    reward = Reward();
    ZuAdsManager::getInstance()->showRewardAd([&reward](bool completed, int) {
        ++reward.calls;
        reward.completed = completed;
    });
    // One second into a five second video, so the close button and not the end of the video brings
    // the answer.
    stepSeconds(1.0);
    tap("sandbox_video_close");
    stepFrames(1);
    EXPECT_EQ(reward.calls, 1);
    EXPECT_FALSE(reward.completed);
}

TEST_F(SandboxHostTest, AnInterstitialIsDismissedWhenClosedAndAnUnloadedOneShowsNothing) {
    start({"fill-delay=0.2"}, false);
    ZuAdsManager* ads = ZuAdsManager::getInstance();
    int dismissed = 0;
    // Unlike a reward video with nothing to play, an interstitial that was not loaded gives no
    // reply at all, so the callback stays silent.
    ads->showInterstitial([&dismissed] { ++dismissed; });
    stepSeconds(1.0);
    EXPECT_FALSE(_host->overlay().isInterstitialShown());
    EXPECT_EQ(dismissed, 0);

    ads->loadInterstitial("");
    stepSeconds(0.3);
    ASSERT_TRUE(ZuPlatform::getInstance()->isIntersAdReady());
    ads->showInterstitial([&dismissed] { ++dismissed; });
    stepSeconds(10.0);
    ASSERT_TRUE(_host->overlay().isInterstitialShown()) << "in a window the player closes it";
    tap("sandbox_inters_close");
    EXPECT_EQ(dismissed, 0) << "the reply comes a frame later";
    stepFrames(1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(ZuPlatform::getInstance()->isIntersAdReady());
}

// The whole log is compared as one string, which fixes the order of the lines, the order of the
// keys in each and the absence of extra lines. No frame is stepped after start(), so each entry
// has frame 0.
TEST_F(SandboxHostTest, QueriesAnswerBySettingsAndEveryCrossingIsLoggedAsItHappens) {
    start({"installed=com.other.game", "network=off", "device-id=phone-7"});
    ZuPlatform* platform = ZuPlatform::getInstance();
    EXPECT_TRUE(platform->isAppInstalled("com.other.game"));
    EXPECT_FALSE(platform->isAppInstalled("com.missing"));
    EXPECT_FALSE(platform->isNetworkAvailable());
    EXPECT_EQ(platform->getDeviceId(), "phone-7");
    EXPECT_FALSE(platform->isLoggedInFacebook());
    platform->openOtherApp("com.other.game");
    NativeBridge::send("hideAdmobBanner");
    EXPECT_EQ(log(),
              "{\"frame\":0,\"dir\":\"query\",\"class\":\"com/velmar/lib/ZuUtils\",\"name\":\"isAppInstalled\","
              "\"args\":[\"com.other.game\"],\"answer\":true}\n"
              "{\"frame\":0,\"dir\":\"query\",\"class\":\"com/velmar/lib/ZuUtils\",\"name\":\"isAppInstalled\","
              "\"args\":[\"com.missing\"],\"answer\":false}\n"
              "{\"frame\":0,\"dir\":\"query\",\"class\":\"com/velmar/lib/ZuUtils\",\"name\":\"isNetworkAvailable\","
              "\"args\":[],\"answer\":false}\n"
              "{\"frame\":0,\"dir\":\"query\",\"class\":\"com/velmar/lib/ZuUtils\",\"name\":\"getDeviceId\","
              "\"args\":[],\"answer\":\"phone-7\"}\n"
              "{\"frame\":0,\"dir\":\"query\",\"class\":\"com/velmar/lib/ZuUtils\",\"name\":\"isLoggedIn\","
              "\"args\":[],\"answer\":false}\n"
              "{\"frame\":0,\"dir\":\"open\",\"url\":\"market://details?id=com.other.game\"}\n"
              "{\"frame\":0,\"dir\":\"out\",\"name\":\"hideAdmobBanner\"}\n");
}

TEST_F(SandboxHostTest, TheBannerFollowsShowAndHideAtTheConfiguredPosition) {
    start({});
    ZuAdsManager* ads = ZuAdsManager::getInstance();  // sends the set-up with "Bottom"
    ads->showBanner();
    engine::Node* banner = findOverlayNode(&_host->overlay(), "sandbox_banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FLOAT_EQ(banner->getPositionY(), 0.f);
    ads->hideBanner();
    EXPECT_FALSE(_host->overlay().isBannerShown());
}

TEST_F(SandboxHostTest, ANativeAdFillsAndIsDrawnInTheRectangleTheGameSent) {
    start({"fill-delay=0"});
    ZuAdsManager::getInstance()->loadNativeAd("", "lobby");
    stepFrames(2);
    ASSERT_TRUE(ZuAdsManager::getInstance()->isNativeAdAvailable("lobby"));
    NativeBridge::send(
        "createNativeAd",
        engine::Value(engine::ValueMap{{"name", engine::Value("lobby")},
                                       {"adsize", engine::Value(engine::ValueMap{{"x", engine::Value(100.0)},
                                                                                 {"y", engine::Value(20.0)},
                                                                                 {"width", engine::Value(400.0)},
                                                                                 {"height", engine::Value(200.0)}})}}));
    engine::Node* ad = findOverlayNode(&_host->overlay(), "sandbox_native_lobby");
    ASSERT_NE(ad, nullptr);
    EXPECT_FLOAT_EQ(ad->getPositionX(), 100.f);
    // The node's y is its lower edge measured up from the bottom, so on a height of 720 this comes
    // to 500.
    EXPECT_FLOAT_EQ(ad->getPositionY(), 720.f - 20.f - 200.f) << "y is measured down from the top";
    ZuAdsManager::getInstance()->setNativeAdVisible(false);
    // ad is a plain pointer that is still read here, so hiding the ad must keep its node alive.
    EXPECT_FALSE(ad->isVisible());
}

}  // namespace

namespace {

TEST_F(SandboxHostTest, TheExitDialogIsAnsweredASecondAfterItOpens) {
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(BLACKJACK_RESOURCES);
    const struct {
        const char* answer;
        bool ends;
    } cases[] = {{"no", false}, {"yes", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        start({std::string("exit-answer=") + c.answer});
        ZuExitDialog::toggle();
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        // Half a second is before the answer; with the full second below, 1.5 seconds in all is
        // after it.
        stepSeconds(0.5);
        ASSERT_NE(scene->getChildByTag(ZuExitDialog::BOARD_TAG), nullptr) << "still open";
        stepSeconds(1.0);
        EXPECT_EQ(engine::Director::getInstance()->isEnding(), c.ends);
        if (!c.ends) { EXPECT_EQ(scene->getChildByTag(ZuExitDialog::BOARD_TAG), nullptr); }
        TearDown();
        SetUp();
        // SetUp starts the fixture afresh, so the resource path set at the top is given again for
        // the next case.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(BLACKJACK_RESOURCES);
    }
}

}  // namespace

namespace {

TEST_F(SandboxHostTest, InAWindowWebLinksReachTheDesktopsOpenerAsOneArgumentAndNothingElseDoes) {
    // A stand-in opener, found first on the PATH, that writes down how it was called.
    const std::string bin = writablePath() + "bin/";
    const std::string calls = writablePath() + "calls.txt";
    ASSERT_EQ(::mkdir(bin.c_str(), 0755), 0);
    // One appended write per call, so openers running at once never mix their lines.
    std::ofstream(bin + "xdg-open") << "#!/bin/sh\nline=$(printf '%s|' \"$#\" \"$@\")\necho \"$line\" >> '" << calls
                                    << "'\n";
    ASSERT_EQ(::chmod((bin + "xdg-open").c_str(), 0755), 0);
    // Copied into a string, since the setenv below may invalidate what getenv returned, and kept
    // to put PATH back afterwards.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + path).c_str(), 1);

    start({"open-links=yes"}, false);
    // The call returns true although no opener is started for this scheme, so the file of calls
    // must end up with two lines, not three.
    EXPECT_TRUE(engine::Application::openURL("file:///etc/passwd")) << "printed, not opened";
    EXPECT_TRUE(engine::Application::openURL("market://details?id=com.other.game"));
    EXPECT_TRUE(engine::Application::openURL("https://example.org/a b;touch pwned"));
    // Every opener started has finished once the process has no children left.
    while (::waitpid(-1, nullptr, 0) > 0) {}
    ::setenv("PATH", path.c_str(), 1);
    std::ifstream in(calls);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());  // the two openers may finish in either order
    EXPECT_EQ(lines, (std::vector<std::string>{"1|https://example.org/a b;touch pwned|",
                                               "1|https://play.google.com/store/apps/details?id=com.other.game|"}));
}

}  // namespace

namespace {

// Keys are dispatched and checked without stepping a frame: the overlay takes the key and closes
// at once, and just the reward answer waits for the next frame.
TEST_F(SandboxHostTest, BackClosesTheAdOnTopAndTheGameHearsNoKeysUnderIt) {
    start({"fill-delay=0", "video-seconds=5"}, false);
    int gameKeys = 0;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [&gameKeys](engine::EventKeyboard::KeyCode, engine::Event*) { ++gameKeys; };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(listener, 1);

    ZuAdsManager::getInstance()->loadRewardAd();
    stepFrames(2);
    Reward reward;
    ZuAdsManager::getInstance()->showRewardAd([&reward](bool completed, int) {
        ++reward.calls;
        reward.completed = completed;
    });
    dispatcher->dispatchKeyEvent(engine::EventKeyboard::KeyCode::KEY_ENTER, true);
    EXPECT_TRUE(_host->overlay().isVideoShown());
    dispatcher->dispatchKeyEvent(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    EXPECT_FALSE(_host->overlay().isVideoShown());
    EXPECT_EQ(gameKeys, 0);
    stepFrames(1);
    EXPECT_EQ(reward.calls, 1);
    EXPECT_FALSE(reward.completed);

    // The ad is gone, so the same key now raises gameKeys from 0 to 1.
    dispatcher->dispatchKeyEvent(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    EXPECT_EQ(gameKeys, 1) << "with nothing shown, back is the game's";
}

}  // namespace

namespace {

TEST_F(SandboxHostTest, AlertsShowTheirTextsCloseByThemselvesHeadlessAndRateOpensTheStorePage) {
    start({"alert-close=1"});
    ZuUtils::getInstance()->alert("Welcome", "A message for the player");
    ASSERT_TRUE(_host->overlay().isAlertShown());
    stepSeconds(0.5);
    EXPECT_TRUE(_host->overlay().isAlertShown());
    // Brings the total to 1.1 s, just past the one second set by alert-close.
    stepSeconds(0.6);
    EXPECT_FALSE(_host->overlay().isAlertShown()) << "closed after alert-close";

    ZuUtils::getInstance()->rateAlert("Enjoying it?", "Rate us");
    ASSERT_NE(findOverlayNode(&_host->overlay(), "sandbox_alert_ok"), nullptr) << "Later";
    // Tapped with no frame stepped since the alert opened, so the timed close can't be what
    // removes it.
    tap("sandbox_alert_rate");
    EXPECT_FALSE(_host->overlay().isAlertShown());
    // Searches for the one line instead of comparing the whole log, so entries made by the alerts
    // themselves do not matter. The package name comes from Config, not from the rateAlert call.
    EXPECT_NE(log().find("\"dir\":\"open\",\"url\":\"market://details?id=" + Config::GAME_PACKAGE_NAME + "\"}"),
              std::string::npos)
        << log();
}

}  // namespace
