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

const std::string kTapPanel = std::string(BLACKJACK_TEST_DATA) + "/desktop/tap_panel.scenario";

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

TEST_F(ScenarioEndToEndTest, HeadlessRunTapsThePanelAndKeepsItsPictureAndTree) {
    // The panel is centred on the design area whatever the frame's shape: the no-border policy
    // crops a 4:3 frame's sides. Points are in pixels from the top left.
    const struct {
        const char* size;
        int width, height;
        int faceX, faceY;  // on the panel's face, clear of its text
    } cases[] = {
        {"1280x720", 1280, 720, 420, 460},
        {"1024x768", 1024, 768, 300, 490},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Outcome run = blackjack(std::string("--headless --size ") + c.size + " --script '" + kTapPanel + "'");
        ASSERT_EQ(run.status, 0) << run.errors;

        engine::Image* shot = loadImage(writablePath() + "shot.png");
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->getWidth(), c.width);
        EXPECT_EQ(shot->getHeight(), c.height);
        expectColour(*shot, 10, 10, 16, 90, 48);              // felt
        expectColour(*shot, c.faceX, c.faceY, 176, 36, 44);  // the face, red after one tap
        int white = 0;  // the title's letters
        for (int x = c.width / 2 - 150; x < c.width / 2 + 150; ++x)
            if (shot->getPixel(x, c.height / 2 - 30).r > 240) ++white;
        EXPECT_GT(white, 20);

        rapidjson::Document tree;
        tree.Parse(readFile(writablePath() + "tree.json").c_str());
        ASSERT_TRUE(tree.IsObject());
        const auto& panel = tree["children"][1];
        ASSERT_STREQ(panel["name"].GetString(), "panel");
        const auto& status = panel["children"][3];
        EXPECT_STREQ(status["name"].GetString(), "status");
        EXPECT_STREQ(status["text"].GetString(), "Tapped 1");
        EXPECT_DOUBLE_EQ(status["position"][0].GetDouble(), 640.0);
        EXPECT_DOUBLE_EQ(status["position"][1].GetDouble(), 310.0);
        EXPECT_GT(status["size"][0].GetDouble(), 0.0);
    }
}

TEST_F(ScenarioEndToEndTest, AFailingStepStopsTheRunWithItsLineNumber) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 0.1\n# a comment\nexpect-text status Wrong\nscreenshot never.png\n",
         "line 3: \"status\" shows \"Tap the panel\", not \"Wrong\"\n"},
        {"until dealer 0.5\nscreenshot never.png\n", "line 1: \"dealer\" was not shown within 30 frames\n"},
        // "back" ends the demo, so the step after it never runs.
        {"key back\nwait 1\nscreenshot never.png\n", "line 2: the game ended before this step\n"},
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
    Outcome headless = blackjack("--headless --script '" + kTapPanel + "'");
    ASSERT_EQ(headless.status, 0) << headless.errors;
    const std::string headlessShot = writablePath() + "offscreen.png";
    std::rename((writablePath() + "shot.png").c_str(), headlessShot.c_str());

    // The window system's own libraries (D-Bus, the GL driver) keep allocations past exit, which
    // a leak-checking build would count against the run; memory errors are still caught.
    Outcome window = blackjack("--script '" + kTapPanel + "'",
                               "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" xvfb-run -a -s '-screen 0 1280x720x24' ");
    ASSERT_EQ(window.status, 0) << window.errors;
    engine::Image* a = loadImage(headlessShot);
    engine::Image* b = loadImage(writablePath() + "shot.png");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->getWidth(), b->getWidth());
    ASSERT_EQ(a->getHeight(), b->getHeight());
    // The two rasterisers may round edges differently; anything more is a different picture.
    long differing = 0;
    for (int y = 0; y < a->getHeight(); ++y)
        for (int x = 0; x < a->getWidth(); ++x) {
            engine::Image::Pixel p = a->getPixel(x, y), q = b->getPixel(x, y);
            if (std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 24) ++differing;
        }
    EXPECT_LT(differing, a->getWidth() * a->getHeight() / 200) << "pixels that differ";
}

}  // namespace
