/*
 * Runs the cross-promotion list against a local image server and checks what is downloaded,
 * cached, picked and shown. An app list goes in through handleAppData(), its pictures are fetched
 * while frames are stepped, and they land as PNG files under the writable path. Later calls pick
 * an app that is not installed and build a button or menu item whose name is the link it opens.
 * The fixture plays the other sides: it records image keys, opened links and bridge messages, and
 * answers the installed-app query from a set. Resetting the singletons stands for a new launch,
 * with the files left in place.
 */
#include "appslinked/ZuAppsLinked.h"
#include "engine/base/Singletons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "Config.h"
#include "appslinked/ZuAppsLinkedMoreInters.h"
#include "bridge/NativeBridge.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "platform/ZuPlatform.h"
#include "remoteconfig/ZuGame.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/RecordingBridgePeer.h"

namespace fs = std::filesystem;
using engine::JniHelper;
using engine::Value;
using engine::ValueVector;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {

// A 3x2 picture whose top-left pixel is half transparent, as PNG bytes.
std::string pictureBytes(const std::string& folder) {
    // Four bytes a pixel make 24 in all, and index 3 is the alpha of pixel (0, 0). The other
    // pixels keep alpha 200, which the download test reads at (1, 0).
    std::vector<uint8_t> rgba(3 * 2 * 4, 200);
    rgba[3] = 128;
    engine::Image* image = engine::Image::create();
    image->initWithRawData(rgba, 3, 2);
    std::string path = folder + "served.png";
    image->saveToFile(path, true);
    std::string bytes = engine::FileUtils::getInstance()->getStringFromFile(path);
    // The file lies in the folder that cachedFiles() searches, so left behind it would be counted
    // as a downloaded picture.
    fs::remove(path);
    return bytes;
}

// The publisher's image service on 127.0.0.1, and the Android side: the bridge recorded, the
// installed-app query and the link opener answered.
class ZuAppsLinkedTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NativeBridge::clearReplies();
        Config::SERVER_URL = local.baseUrl();
        Config::APP_NAME = "blackjack";
        _picture = pictureBytes(writablePath());
        // The handler runs on a server thread while the test steps frames, hence the lock around
        // `_asked`. A key containing "broken" is answered with 404; one containing "garbled" gets
        // status 200 and a body that cannot be decoded.
        local.server().Get("/image", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(_mutex);
            std::string key = req.get_param_value("blob-key");
            _asked.push_back(key);
            if (key.find("broken") != std::string::npos) res.status = 404;
            res.set_content(key.find("garbled") != std::string::npos ? "not a picture" : _picture, "image/png");
        });
        JniHelper::registerStaticMethod(
            ZuPlatform::UTILS_CLASS, "isAppInstalled", "(Ljava/lang/String;)Z",
            [this](const ValueVector& args) { return Value(_installed.count(args.at(0).asString()) > 0); });
        // Records the link instead of opening it, and reports success.
        JniHelper::registerStaticMethod(engine::Application::ANDROID_HELPER_CLASS, "openURL", "(Ljava/lang/String;)Z",
                                        [this](const ValueVector& args) {
                                            _opened.push_back(args.at(0).asString());
                                            return Value(true);
                                        });
        forgetProcess();
    }

    // The registered methods capture this fixture, so they must be gone before it is destroyed.
    // Config is shared by all tests, so the ids and the server address are put back as well.
    void TearDown() override {
        forgetProcess();
        JniHelper::unregisterStaticMethod(ZuPlatform::UTILS_CLASS, "isAppInstalled", "(Ljava/lang/String;)Z");
        JniHelper::unregisterStaticMethod(engine::Application::ANDROID_HELPER_CLASS, "openURL", "(Ljava/lang/String;)Z");
        NativeBridge::clearReplies();
        Config::restoreDefaults();
        EngineFixture::TearDown();
    }

    // What was held in memory goes, while files under writablePath() stay; the cache test depends
    // on that difference.
    static void forgetProcess() { engine::Singletons::resetAll(); }

    // Hands a document listing `apps` (name, package, icon key, picture key) and waits for the
    // pictures.
    ZuAppsLinked* list(const std::vector<std::array<std::string, 4>>& apps) {
        std::string text = "{\"appMore\":[";
        for (const auto& app : apps) {
            // The text ends in '[' before the first app and in '}' after each one, so this puts
            // commas between apps only. The strings are inserted without escaping and must not
            // contain quotes or backslashes.
            if (text.back() == '}') text += ",";
            text += "{\"appName\":\"" + app[0] + "\",\"appPackageName\":\"" + app[1] + "\",\"appLinkIconUrl\":\"" + app[2] +
                    "\",\"appInterstitialUrl\":\"" + app[3] + "\"}";
        }
        text += "]}";
        ZuAppsLinked* linked = ZuAppsLinked::getInstance();
        linked->handleAppData(text);
        // Suits lists whose pictures are answered well. After a 404 isLoadedComplete() can stay
        // false, so the test of failures feeds its list and waits by itself.
        EXPECT_TRUE(stepFramesUntil([linked] { return linked->isLoadedComplete(); }));
        return linked;
    }

    // Returns a copy made under the lock, so the caller can read it while the server goes on
    // appending.
    std::vector<std::string> asked() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _asked;
    }

    // Gives paths relative to the writable folder and looks into subfolders, so a picture in a
    // wrong place shows up as well, for example as "a/b.png".
    std::set<std::string> cachedFiles() const {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(writablePath()))
            if (entry.is_regular_file() && entry.path().extension() == ".png")
                files.insert(fs::relative(entry.path(), writablePath()).string());
        return files;
    }

    testing_support::LocalHttpServer local;
    testing_support::RecordingBridgePeer peer;
    // Package names that the Android side reports as installed; tests change it between picks.
    std::set<std::string> _installed;
    std::vector<std::string> _opened;
    // Guards `_asked`, which the server's handler writes and the test reads.
    std::mutex _mutex;
    std::vector<std::string> _asked;
    std::string _picture;
};

// Skipping "Cheat" closes the gap, so Slots moves to index 1 and index 2 is already out of range.
// None of the skipped app's pictures is requested. A file is named after the first eight
// characters of its key: "pokerIco-0001" becomes pokerIco.png.
TEST_F(ZuAppsLinkedTest, TheListSkipsCheatAndItsPicturesLandAsPngFiles) {
    ZuAppsLinked* linked = list({{"Poker", "com.p.poker", "pokerIco-0001", "pokerPic-0001"},
                                 {"Cheat", "com.p.cheat", "cheatIco-0001", "cheatPic-0001"},
                                 {"Slots", "com.p.slots", "slotsIco-0001", "slotsPic-0001"}});

    ASSERT_EQ(linked->getTotalAppLink(), 2);
    EXPECT_EQ(linked->getAppDataAt(0)->getAppName(), "Poker");
    EXPECT_EQ(linked->getAppDataAt(1)->getAppPackageName(), "com.p.slots");
    EXPECT_EQ(linked->getAppDataAt(1)->getAppInterstitialUrl(), "slotsPic-0001");
    EXPECT_EQ(linked->getAppDataAt(2), nullptr);
    EXPECT_EQ(linked->getAppDataAt(-1), nullptr);
    std::vector<std::string> keys = asked();
    // Compared as a set, because the order in which the requests arrive is not fixed.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
              (std::set<std::string>{"pokerIco-0001", "pokerPic-0001", "slotsIco-0001", "slotsPic-0001"}));
    EXPECT_EQ(cachedFiles(), (std::set<std::string>{"pokerIco.png", "pokerPic.png", "slotsIco.png", "slotsPic.png"}));
    EXPECT_EQ(linked->getImagesReadyCount(), 4);
    EXPECT_EQ(linked->getLastImageStatus(), 200);

    engine::Image* loaded = engine::Image::create();
    ASSERT_TRUE(loaded->initWithImageFile(linked->getFilePathFromUrl("pokerIco-0001")));
    EXPECT_EQ(loaded->getWidth(), 3);
    EXPECT_EQ(loaded->getHeight(), 2);
    EXPECT_EQ(loaded->getPixel(0, 0).a, 128);
    EXPECT_EQ(loaded->getPixel(1, 0).a, 200);
    EXPECT_NE(linked->getSpriteFromUrl("slotsPic-0001"), nullptr);
}

TEST_F(ZuAppsLinkedTest, CachedPicturesAreReusedAndAnEmptyListKeepsThem) {
    list({{"Poker", "com.p.poker", "pokerIco-0001", "pokerPic-0001"}});
    ASSERT_EQ(asked().size(), 2u);

    // The next launch finds both pictures, and a key sharing eight characters finds them too.
    forgetProcess();
    ZuAppsLinked* linked = list({{"Poker", "com.p.poker", "pokerIco-0002", "pokerPic-0001"}});
    // Still the two requests of the first launch: both pictures came from the files, and they
    // count as ready without a download.
    EXPECT_EQ(asked().size(), 2u);
    EXPECT_EQ(linked->getImagesReadyCount(), 2);
    EXPECT_EQ(linked->getFilePathFromUrl("pokerIco-0002"), linked->getFilePathFromUrl("pokerIco-0001"));

    // Replaces the list but deletes no files. With no apps left there is nothing to pick, so
    // getAppData() answers nullptr.
    linked->handleAppData("{\"appMore\":[]}");
    EXPECT_EQ(linked->getTotalAppLink(), 0);
    EXPECT_EQ(linked->getAppData(), nullptr);
    EXPECT_EQ(cachedFiles().size(), 2u);
}

// A list of thousands of apps keeps its first MAX_APPS, and their pictures come at most
// MAX_DOWNLOADS_IN_FLIGHT at a time.
TEST_F(ZuAppsLinkedTest, AHugeListKeepsItsFirstAppsAndDownloadsAFewPicturesAtATime) {
    std::string text = "{\"appMore\":[";
    for (int i = 0; i < 5000; ++i) {
        char keys[128];
        // The letter and seven digits fill exactly the eight characters that name the file, as in
        // "i0000007-key". No two pictures share a file, so the number of files can be compared
        // with the number of requests.
        std::snprintf(keys, sizeof keys, "\"appLinkIconUrl\":\"i%07d-key\",\"appInterstitialUrl\":\"p%07d-key\"", i, i);
        text += std::string(i ? "," : "") + "{\"appName\":\"A" + std::to_string(i) + "\",\"appPackageName\":\"com.a" +
                std::to_string(i) + "\"," + keys + "}";
    }
    ZuAppsLinked* linked = ZuAppsLinked::getInstance();
    linked->handleAppData(text + "]}");
    ASSERT_EQ(linked->getTotalAppLink(), static_cast<int>(ZuAppsLinked::MAX_APPS));
    EXPECT_EQ(linked->getAppDataAt(19)->getAppName(), "A19");

    // The highest count seen while waiting. The check that it is above zero matters: a counter
    // that never moved would pass the upper limit too.
    int mostInFlight = 0;
    EXPECT_TRUE(stepFramesUntil([&] {
        mostInFlight = std::max(mostInFlight, linked->getDownloadsInFlight());
        return linked->isLoadedComplete();
    }));
    EXPECT_LE(mostInFlight, ZuAppsLinked::MAX_DOWNLOADS_IN_FLIGHT);
    EXPECT_GT(mostInFlight, 0);
    EXPECT_EQ(linked->getDownloadsInFlight(), 0);
    // Two pictures for each app kept, and none for the thousands that were cut off.
    EXPECT_EQ(asked().size(), 2 * ZuAppsLinked::MAX_APPS);
    EXPECT_EQ(cachedFiles().size(), 2 * ZuAppsLinked::MAX_APPS);
}

// Both keys begin with "sharedk1", so icon and picture resolve to the same file and only one
// remains. Keys must differ within their first eight characters to be stored apart.
TEST_F(ZuAppsLinkedTest, KeysSharingEightCharactersShareOneFile) {
    ZuAppsLinked* linked = list({{"Poker", "com.p.poker", "sharedk1-icon", "sharedk1-picture"}});
    EXPECT_EQ(linked->getFilePathFromUrl("sharedk1-icon"), writablePath() + "sharedk1.png");
    EXPECT_EQ(linked->getFilePathFromUrl("sharedk1-picture"), writablePath() + "sharedk1.png");
    EXPECT_EQ(cachedFiles(), (std::set<std::string>{"sharedk1.png"}));
}

TEST_F(ZuAppsLinkedTest, KeysThatAreNoPlainFileNameAreNeitherFetchedNorLookedUp) {
    // A picture planted where "a/b" would lead: it must not be found.
    fs::create_directories(writablePath() + "a");
    // The planted file is a real picture, so a lookup that followed "a/b" would succeed and the
    // test would notice.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(_picture, writablePath() + "a/b.png"));
    ZuAppsLinked* linked = ZuAppsLinked::getInstance();
    // A slash, backslash, dot, percent sign or space makes a key unusable, and so does an empty
    // one. Such keys give false, an empty path or nullptr, and downloadImage() drops them without
    // a request. Letters, digits, '_' and '-' pass, as "plain_K1-234" shows.
    for (const std::string key : {"../../x", "a/b", "a/b-long-enough", "../../x-long-enough", "..%2fx-long", "pic.png-1234",
                                  "ab cd-123456", "ab\\cd-123456", ""}) {
        EXPECT_FALSE(linked->isFileExist(key)) << key;
        EXPECT_EQ(linked->getFilePathFromUrl(key), "") << key;
        EXPECT_EQ(linked->getSpriteFromUrl(key), nullptr) << key;
        linked->downloadImage(key);
    }
    // Only the plain key that follows reaches the server.
    linked->downloadImage("plain_K1-234");
    ASSERT_TRUE(stepFramesUntil([linked] { return linked->getImagesReadyCount() == 1; }));
    EXPECT_EQ(asked(), std::vector<std::string>{"plain_K1-234"});
    EXPECT_EQ(cachedFiles(), (std::set<std::string>{"a/b.png", "plain_K1.png"}));

    // An app whose icon key is refused gets no icon.
    list({{"Poker", "com.p.poker", "../../x-long-enough", "pokerPic-0001"}});
    EXPECT_EQ(linked->getMoreIcon(), nullptr);
}

TEST_F(ZuAppsLinkedTest, FailedPicturesAreMissingAndCountedAsSuch) {
    ZuAppsLinked* linked = ZuAppsLinked::getInstance();
    linked->handleAppData(
        "{\"appMore\":[{\"appName\":\"P\",\"appPackageName\":\"com.p\",\"appLinkIconUrl\":\"broken01-icon\","
        "\"appInterstitialUrl\":\"broken02-pic\"}]}");
    // A 404 sets the status but does not raise the ready count, which is why the garbled picture
    // below brings it to 1 and not to 3.
    ASSERT_TRUE(stepFramesUntil([linked] { return linked->getLastImageStatus() == 404; }));
    // A body that is no picture is an answer (counted) but leaves no file.
    linked->downloadImage("garbled1-pic");
    ASSERT_TRUE(stepFramesUntil([linked] { return linked->getImagesReadyCount() == 1; }));
    EXPECT_FALSE(linked->isLoadedComplete());
    EXPECT_EQ(cachedFiles(), std::set<std::string>{});
    // Only the key's length decides the icon's path, so the button is built all the same.
    EXPECT_NE(linked->getMoreIcon(), nullptr);
    // Unlike the icon, the promotion needs a picture that can be loaded, and here none was stored.
    EXPECT_EQ(linked->getMoreInterstitials(1.f), nullptr);

    // An unreachable server ends the wait.
    Config::SERVER_URL = testing_support::unreachableUrl();
    // With no connection the status becomes -1 and isLoadedComplete() turns true although pictures
    // are missing, so callers must not take it as proof that the files exist.
    linked->downloadImage("nowhere1-pic");
    EXPECT_TRUE(stepFramesUntil([linked] { return linked->isLoadedComplete(); }));
    EXPECT_EQ(linked->getLastImageStatus(), -1);
}

TEST_F(ZuAppsLinkedTest, PicksTheFirstFreeAppAboutHalfTheTimeAndNeverAnInstalledOne) {
    ZuAppsLinked* linked = ZuAppsLinked::getInstance();
    // The apps have no picture keys, so this test is about picking alone.
    linked->handleAppData(
        "{\"appMore\":[{\"appName\":\"A\",\"appPackageName\":\"com.a\"},"
        "{\"appName\":\"B\",\"appPackageName\":\"com.b\"},"
        "{\"appName\":\"C\",\"appPackageName\":\"com.c\"}]}");
    ASSERT_EQ(linked->getTotalAppLink(), 3);
    _installed = {"com.b"};
    // With B installed: the draw r from 0 to 100 picks A when at most 50, else C.
    int low = 0, high = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeded twice with the same number: the first draw tells the test what r will be, and the
        // second seeding lets getAppData() draw that r again. An additional draw ahead of it
        // inside getAppData() would break the prediction.
        engine::seedRandom(seed);
        int r = engine::random(0, 100);
        engine::seedRandom(seed);
        ZuAppData* picked = linked->getAppData();
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->getAppName(), r <= 50 ? "A" : "C") << "r = " << r;
        ++(r <= 50 ? low : high);
    }
    // Both sides must have occurred, or the forty seeds would have tested one branch only.
    EXPECT_GT(low, 0);
    EXPECT_GT(high, 0);

    // All free: 51 in 101 for the first, the rest shared evenly.
    _installed.clear();
    engine::seedRandom(99);
    std::map<std::string, int> counts;
    const int draws = 10100;
    for (int i = 0; i < draws; ++i) ++counts[linked->getAppData()->getAppName()];
    // 10100 draws times 51/101 give 5100 for A, and the remaining 5000 split into 2500 each for B
    // and C. The fixed seed makes the counts repeatable.
    EXPECT_NEAR(counts["A"], 5100, 200);
    EXPECT_NEAR(counts["B"], 2500, 200);
    EXPECT_NEAR(counts["C"], 2500, 200);

    _installed = {"com.a", "com.c"};
    // With A installed, B has to come back whatever is drawn, in both halves of the range.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(linked->getAppData()->getAppName(), "B");
    _installed = {"com.a", "com.b", "com.c"};
    // When all apps are installed there is no pick, and the two builders that rely on it return
    // nullptr as well.
    EXPECT_EQ(linked->getAppData(), nullptr);
    EXPECT_EQ(linked->getMoreIcon(), nullptr);
    EXPECT_EQ(linked->getMoreInterstitials(1.f), nullptr);
}

TEST_F(ZuAppsLinkedTest, TheIconOpensTheStorePageAndReportsTheClick) {
    ZuAppsLinked* linked = list({{"Poker", "com.p.poker", "pokerIco-0001", "pokerPic-0001"}});
    engine::ui::Button* icon = linked->getMoreIcon();
    ASSERT_NE(icon, nullptr);
    // The button's name carries the link that a touch opens, so renaming the button would change
    // where it leads.
    EXPECT_EQ(icon->getName(), "market://details?id=com.p.poker");
    EXPECT_EQ(icon->getNormalFile().file, writablePath() + "pokerIco.png");
    EXPECT_FLOAT_EQ(icon->getZoomScale(), 0.05f);
    EXPECT_TRUE(icon->isPressedActionEnabled());

    peer.clear();
    // Only a finished touch counts: pressing, moving or cancelling must neither open the page nor
    // report a click.
    for (TouchType type : {TouchType::BEGAN, TouchType::MOVED, TouchType::CANCELED}) linked->iconTouchEvent(icon, type);
    EXPECT_TRUE(_opened.empty());
    EXPECT_TRUE(peer.named("logEvent").empty());
    linked->iconTouchEvent(icon, TouchType::ENDED);
    EXPECT_EQ(_opened, std::vector<std::string>{"market://details?id=com.p.poker"});
    auto events = peer.named("logEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].map().at("eventName").asString(), "ZuAppsLinked");
    // The value under "package" is the whole link, not the bare package name.
    EXPECT_EQ(events[0].map().at("vMap").asValueMap().at("package").asString(), "market://details?id=com.p.poker");

    engine::ui::Button* fresh = linked->getMoreIconWithNewImage();
    ASSERT_NE(fresh, nullptr);
    // Its actions advance only inside a running scene, so the wobble could not be seen on a button
    // left outside one.
    runEmptyScene()->addChild(fresh);
    EXPECT_EQ(fresh->getName(), "https://app.appsflyer.com/com.p.poker?pid=blackjack");
    // 5 degrees, -5, back to 0, a second's rest, and again.
    const std::pair<double, float> wobble[] = {{0.1, 5.f}, {0.1, -5.f}, {0.1, 0.f}, {0.9, 0.f}, {0.2, 5.f}};
    // The steps add up, so the angle is read at 0.1, 0.2, 0.3, 1.2 and 1.4 seconds. One round
    // lasts 1.3 seconds: at 1.2 the button still rests, and at 1.4 it is back at 5 degrees.
    for (const auto& [seconds, degrees] : wobble) {
        stepSeconds(seconds);
        EXPECT_NEAR(fresh->getRotation(), degrees, 0.01f);
    }
}

TEST_F(ZuAppsLinkedTest, ThePromotionPictureIsAScaledMenuItemWithItsStoreLink) {
    // Ends up as installFrom in the link below, so it has to be set before the menu item is built.
    Config::APPSLINKED_ID = "bj-app";
    ZuAppsLinked* linked = list({{"Poker", "com.p.poker", "pokerIco-0001", "pokerPic-0001"}});
    engine::Menu* menu = linked->getMoreInterstitials(0.5f);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getAnchorPoint(), engine::Vec2(0.f, 0.f));
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    auto* item = dynamic_cast<engine::MenuItemSprite*>(menu->getChildren()[0]);
    ASSERT_NE(item, nullptr);
    const std::string link = "market://details?id=com.p.poker&referrer=appId=com.p.poker&installFrom=bj-app";
    EXPECT_EQ(item->getName(), link);
    // The scale passed in is applied to the item, not to the menu around it.
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f);
    EXPECT_EQ(item->getSelectedImage()->getColor(), engine::Color3B(180, 180, 180));

    // Runs the item's click callback directly, with no touch involved; it must open the link and
    // report one event, as the icon does.
    item->activate();
    EXPECT_EQ(_opened, std::vector<std::string>{link});
    ASSERT_EQ(peer.named("logEvent").size(), 1u);
}

// Code that wants to add this layer to a scene has to be ready for nullptr.
TEST_F(ZuAppsLinkedTest, TheRemoteChoiceLayerIsNeverMade) { EXPECT_EQ(ZuAppsLinkedMoreInters::create(), nullptr); }

}  // namespace
