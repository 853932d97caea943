/*
 * Launches the app on a freshly reset Director and checks what the launch leaves behind: the view
 * settings, the resource folder, the checked file contents, the texture key, and either a running
 * welcome scene or a reason for not starting. The view from showOn decides the screen shape. Tests
 * that launch more than once reset the Director and show a view again before each launch, because
 * both carry over. The last test drives the background and foreground calls on a launched app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Singletons.h"
#include "engine/core/View.h"
#include "engine/platform/Image.h"
#include "engine/platform/ZipUtils.h"
#include "game/shell/ShellFixture.h"
#include "shell/AppDelegate.h"
#include "shell/LayerWelcome.h"
#include "support/Factory.h"
#include "support/LogCapture.h"

namespace {

class AppDelegateTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The key is static state that outlives a test, so it is cleared both here and in
        // TearDown.
        engine::ZipUtils::resetPvrEncryptionKey();
        // Starts as false, so the true found after the launch can only come from the launch.
        engine::Image::setPVRImagesHavePremultipliedAlpha(false);
        // The launch meets a fresh engine: no scene yet.
        engine::Director::getInstance()->reset();
        // Must follow the reset, which drops the view.
        showOn(1280, 720);
    }
    void TearDown() override {
        engine::ZipUtils::resetPvrEncryptionKey();
        ShellFixture::TearDown();
    }

    static void showOn(float width, float height) {
        engine::View* view = engine::View::create("test");
        view->setFrameSize(width, height);
        engine::Director::getInstance()->setOpenGLView(view);
    }
    static engine::Node* welcomeLayer() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // Gives null when nothing is running, so a launch without a scene fails an expectation
        // instead of crashing the test.
        return running && !running->getChildren().empty() ? running->getChildren().at(0) : nullptr;
    }

    AppDelegate app;
};

TEST_F(AppDelegateTest, TheLaunchSetsTheViewAndRunsTheWelcomeScene) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    auto* director = engine::Director::getInstance();
    const engine::View* view = director->getOpenGLView();
    EXPECT_EQ(view->getDesignResolutionSize().width, 1280.f);
    EXPECT_EQ(view->getDesignResolutionSize().height, 720.f);
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::NO_BORDER);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_TRUE(engine::Image::isPVRImagesHavePremultipliedAlpha());
    EXPECT_NE(dynamic_cast<LayerWelcome*>(welcomeLayer()), nullptr);
}

TEST_F(AppDelegateTest, WithoutAViewTheLaunchMakesOneOfItsOwn) {
    // Drops the view that SetUp made.
    engine::Director::getInstance()->reset();
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    const engine::View* view = engine::Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Zelvan_BlackJack");
}

TEST_F(AppDelegateTest, TheScreensShapeChoosesTheResourceFolder) {
    // Orientation does not matter: 768x1024 is 4:3 just like 1024x768. 1280x1024 has a ratio of
    // 1.25, squarer than 4:3, and still gets "cos/", so the tablet folder is not simply for every
    // screen narrower than 16:9.
    const struct {
        float width, height;
        const char* folder;
    } cases[] = {
        {1024, 768, "cos_ipad/"}, {2048, 1536, "cos_ipad/"}, {768, 1024, "cos_ipad/"}, {1920, 1080, "cos/"},
        {1280, 720, "cos/"},      {2160, 1080, "cos/"},      {1280, 1024, "cos/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)));
        engine::Director::getInstance()->reset();
        showOn(c.width, c.height);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        // Compares the whole list, so a folder left over from the previous case would fail here.
        EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), std::vector<std::string>{c.folder});
    }
}

// A packaged catalogue or scene file that is missing or does not load stops the launch, naming the
// file and the reason, before the profile is read or a screen is shown.
TEST_F(AppDelegateTest, ADamagedPackagedFileStopsTheLaunchNamingTheFileAndTheReason) {
    namespace fs = std::filesystem;
    struct Case {
        const char* file;
        const char* text;  // nullptr: the file is removed
        const char* problem;
        bool tablet = false;  // launched on a 4:3 screen, which uses the "cos_ipad" folder
    };
    // The problems are compared word for word, positions included. In the cut JSON texts the
    // reported byte is the length of the text: {"deal": has 8 bytes, and the cut scene file has
    // 20.
    const Case cases[] = {
        {"data/card_data.xml",
         "<cards><c image=", "data/card_data.xml: it does not parse (XML_ERROR_PARSING_ATTRIBUTE at line 1)"},
        {"data/card_data.xml", "<cards/>", "data/card_data.xml: it holds 0 cards, fewer than a round deals"},
        {"data/card_data.xml", "<cards><c image=\"a.png\" v=\"x\"/></cards>",
         "data/card_data.xml: it holds card 1 without a face or a point value from 1 to 11"},
        {"data/card_data.xml", nullptr, "data/card_data.xml: it is missing"},
        {"data/menu_data.xml", "<casinos/>", "data/menu_data.xml: it holds no casino"},
        {"data/store_data.xml", "", "data/store_data.xml: it does not parse (XML_ERROR_EMPTY_DOCUMENT at line 0)"},
        {"data/sound.json", "{\"deal\":", "data/sound.json: it does not load: Invalid value. (at byte 8)"},
        {"data/loading.json", "[]", "data/loading.json: it does not load: the document is no JSON object"},
        {"cos/win.csb", "{\"version\":1,\"root\":", "cos/win.csb: it does not parse: Invalid value. (at byte 20)"},
        {"cos/lost.csb", "{\"version\":2,\"root\":{}}", "cos/lost.csb: it is no scene file of format version 1"},
        {"cos/layer_store.csb", nullptr, "cos/layer_store.csb: it is missing"},
        {"cos_ipad/layer_menu.csb", "{}", "cos_ipad/layer_menu.csb: it is no scene file of format version 1", true},
    };
    const std::string root = writablePath() + "resources/";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.text ? std::string(" = ") + c.text : " removed"));
        // Each case starts from a full new copy, so the damage of the case before cannot be what
        // stops this launch.
        fs::remove_all(root);
        fs::create_directories(root);
        for (const char* folder : {"data", "cos", "cos_ipad"})
            fs::copy(std::string(BLACKJACK_RESOURCES) + "/" + folder, root + folder, fs::copy_options::recursive);
        if (c.text) std::ofstream(root + c.file, std::ios::binary | std::ios::trunc) << c.text;
        else fs::remove(root + c.file);
        // The resets come before showOn and useResources, so the view and the resource root set
        // there are still in place at the launch.
        engine::Singletons::resetAll();
        engine::Director::getInstance()->reset();
        showOn(c.tablet ? 1024 : 1280, c.tablet ? 768 : 720);
        // No search path is given, since the launch picks the folder from the screen's shape.
        useResources({}, root);
        // Created after the preparation, so the single matching line counted below belongs to this
        // launch.
        testing_support::LogCapture log;

        // A new delegate for each case, so a problem text kept from an earlier launch cannot
        // satisfy the check.
        AppDelegate launching;
        EXPECT_FALSE(launching.applicationDidFinishLaunching());
        EXPECT_EQ(launching.getLaunchProblem(), c.problem);
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
        EXPECT_EQ(log.matching(std::string("the game cannot start: ") + c.problem).size(), 1u) << log.text();
    }
}

// The launch's check keeps each scene file's bytes under the name its screen asks for, so the
// screens build from exactly what was checked, whatever happens to the files afterwards.
TEST_F(AppDelegateTest, TheScreensBuildFromTheSceneFileBytesTheLaunchChecked) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    for (const char* name : {"layer_menu.csb", "world_game.csb", "cos/win.csb", "cos/layer_store.csb", "cos/bet_node.csb"}) {
        SCOPED_TRACE(name);
        auto kept = Factory::_dataCSB.find(name);
        ASSERT_NE(kept, Factory::_dataCSB.end());
        EXPECT_FALSE(kept->second.empty());
    }
    // Screens ask by relative name, so bytes kept under an absolute path would not be found.
    for (const auto& entry : Factory::_dataCSB) EXPECT_NE(entry.first[0], '/') << entry.first;
}

TEST_F(AppDelegateTest, TheTextureKeyFromTheSettingsReachesTheLoaderInFourPartsAndIsNeverLogged) {
    // Each group of eight digits becomes one 32-bit part. Upper and lower case may be mixed, and
    // the third group keeps its place despite the leading zeros, giving the value 1.
    Config::TEXTURE_KEY = "0123abcd89ABCDEF00000001fedcba98";
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_TRUE(engine::ZipUtils::hasPvrEncryptionKey());
    EXPECT_EQ(engine::ZipUtils::getPvrEncryptionKeyPart(0), 0x0123abcdu);
    EXPECT_EQ(engine::ZipUtils::getPvrEncryptionKeyPart(1), 0x89abcdefu);
    EXPECT_EQ(engine::ZipUtils::getPvrEncryptionKeyPart(2), 0x00000001u);
    EXPECT_EQ(engine::ZipUtils::getPvrEncryptionKeyPart(3), 0xfedcba98u);

    // A key that is not 32 hexadecimal digits is named, never shown, and not used.
    for (const char* malformed : {"0123abcd89ABCDEF00000001fedcba9", "0123abcd89ABCDEF00000001fedcba9x"}) {
        SCOPED_TRACE(malformed);
        // Without this, the key set by the launch before would still be there and
        // hasPvrEncryptionKey would return true.
        engine::ZipUtils::resetPvrEncryptionKey();
        engine::Director::getInstance()->reset();
        showOn(1280, 720);
        Config::TEXTURE_KEY = malformed;
        testing_support::LogCapture log;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        EXPECT_FALSE(engine::ZipUtils::hasPvrEncryptionKey());
        EXPECT_EQ(log.matching("TEXTURE_KEY").size(), 1u) << log.text();
        // Searches for the first eight digits, which both malformed keys share, so a partly
        // printed key is caught as well.
        EXPECT_EQ(log.text().find("0123abcd"), std::string::npos) << log.text();
    }
}

TEST_F(AppDelegateTest, TheBackgroundStopsTheFrameLoopAndTheForegroundRestartsItWithEverythingKept) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    stepFrames(2);
    auto* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    UserData::share()->setchip(1234);
    // Taken before the pause: a stopped loop must leave this count unchanged however long the test
    // steps.
    const unsigned long frames = director->getTotalFrames();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    stepSeconds(5);  // the welcome would have given way to the lobby by now
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(director->getTotalFrames(), frames);

    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(UserData::share()->getChip(), 1234);
    // More than the one second the welcome waits. The old scene pointer is only compared
    // afterwards, never followed, as the scene may be gone.
    stepSeconds(1.5);
    EXPECT_NE(director->getRunningScene(), scene) << "the frame loop runs again";
}

}  // namespace
