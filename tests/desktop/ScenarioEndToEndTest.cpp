#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "support/EngineFixture.h"

// Runs the real blackjack binary on scenario files, headless and in a window under Xvfb, and
// checks its exit status, messages, screenshots and node dumps.
namespace {

const std::string kOptions = std::string(BLACKJACK_TEST_DATA) + "/desktop/options.scenario";

struct Outcome {
    int status = -1;
    std::string errors;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool hasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

engine::Image* loadImage(const std::string& path) {
    engine::Image* image = engine::Image::create();
    return image->initWithImageFile(path) ? image : nullptr;
}

void expectColour(const engine::Image& image, int x, int y, int r, int g, int b) {
    engine::Image::Pixel p = image.getPixel(x, y);
    EXPECT_NEAR(p.r, r, 2) << "at " << x << "," << y;
    EXPECT_NEAR(p.g, g, 2) << "at " << x << "," << y;
    EXPECT_NEAR(p.b, b, 2) << "at " << x << "," << y;
}

class ScenarioEndToEndTest : public testing_support::EngineFixture {
protected:
    // Runs blackjack in the test's folder (where relative screenshots and dumps land).
    Outcome blackjack(const std::string& flags, const std::string& prefix = "") {
        const std::string errors = writablePath() + "stderr.txt";
        const std::string command = "cd '" + writablePath() + "' && " + prefix + "'" BLACKJACK_BINARY "' --writable '" +
                                    writablePath() + "save' " + flags + " >/dev/null 2>'" + errors + "'";
        Outcome run;
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.errors = readFile(errors);
        return run;
    }

    Outcome scenario(const std::string& text, const std::string& flags = "--headless") {
        const std::string path = writablePath() + "inline.scenario";
        std::ofstream(path) << text;
        return blackjack(flags + " --script '" + path + "'");
    }
};

TEST_F(ScenarioEndToEndTest, HeadlessRunShowsTheSplashThenTheLobbyAndKeepsItsPicturesAndTree) {
    for (const char* size : {"1280x720", "1024x768"}) {
        SCOPED_TRACE(size);
        // A first launch each time: without chips, the lobby opens with its welcome pack.
        testing_support::removeFolder(writablePath() + "save");
        Outcome run = blackjack(std::string("--headless --size ") + size + " --script '" + kOptions + "'");
        ASSERT_EQ(run.status, 0) << run.errors;

        // The splash is drawn on white, which shows in the corners of the frame.
        engine::Image* splash = loadImage(writablePath() + "splash.png");
        ASSERT_NE(splash, nullptr);
        const int width = splash->getWidth(), height = splash->getHeight();
        EXPECT_EQ(std::to_string(width) + "x" + std::to_string(height), size);
        for (const auto& [x, y] : {std::pair{2, 2}, {width - 3, 2}, {2, height - 3}, {width - 3, height - 3}})
            expectColour(*splash, x, y, 255, 255, 255);

        rapidjson::Document tree;
        tree.Parse(readFile(writablePath() + "options.json").c_str());
        ASSERT_TRUE(tree.IsObject());
        const std::string dumped = readFile(writablePath() + "options.json");
        EXPECT_NE(dumped.find("\"Version 1.0\""), std::string::npos);
        EXPECT_NE(dumped.find("\"LayerOptions\""), std::string::npos);
        EXPECT_EQ(readFile(writablePath() + "closed.json").find("\"LayerOptions\""), std::string::npos)
            << "touching the panel closes it";
    }
}

TEST_F(ScenarioEndToEndTest, AFailingStepStopsTheRunWithItsLineNumber) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"until chips_text 3\n# a comment\nexpect-text chips_text Wrong\nscreenshot never.png\n",
         "line 3: \"chips_text\" shows \"$ 0\", not \"Wrong\"\n"},
        {"until dealer 0.5\nscreenshot never.png\n", "line 1: \"dealer\" was not shown within 30 frames\n"},
        {"wait 1\nshout hello\nscreenshot never.png\n", "line 2: unknown command \"shout\"\n"},
    };
    for (const auto& c : cases) {
        Outcome run = scenario(c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(writablePath() + "never.png")) << c.script;
    }
    EXPECT_EQ(blackjack("--headless --script '" + writablePath() + "missing.scenario'").status, 1);
}

TEST_F(ScenarioEndToEndTest, AWindowShowsWhatTheOffscreenRendererShows) {
    if (!hasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string lobby = writablePath() + "lobby.scenario";
    std::ofstream(lobby) << "until pageview 3\nwait 1\nscreenshot shot.png\nquit\n";
    Outcome headless = blackjack("--headless --seed 3 --script '" + lobby + "'");
    ASSERT_EQ(headless.status, 0) << headless.errors;
    const std::string headlessShot = writablePath() + "offscreen.png";
    std::rename((writablePath() + "shot.png").c_str(), headlessShot.c_str());

    // The window system's own libraries (D-Bus, the GL driver) keep allocations past exit, which
    // a leak-checking build would count against the run; memory errors are still caught.
    Outcome window = blackjack("--seed 3 --script '" + lobby + "'",
                               "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" xvfb-run -a -s '-screen 0 1280x720x24' ");
    ASSERT_EQ(window.status, 0) << window.errors;
    engine::Image* a = loadImage(headlessShot);
    engine::Image* b = loadImage(writablePath() + "shot.png");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->getWidth(), b->getWidth());
    ASSERT_EQ(a->getHeight(), b->getHeight());
    // The two rasterisers may round edges differently, glyph edges most (a screen of text differs in
    // about 0.5 % of its pixels); anything more is a different picture.
    long differing = 0;
    for (int y = 0; y < a->getHeight(); ++y)
        for (int x = 0; x < a->getWidth(); ++x) {
            engine::Image::Pixel p = a->getPixel(x, y), q = b->getPixel(x, y);
            if (std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 24) ++differing;
        }
    EXPECT_LT(differing, a->getWidth() * a->getHeight() / 100) << "pixels that differ";
}

}  // namespace
