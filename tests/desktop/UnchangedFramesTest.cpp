#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singletons.h"
#include "engine/core/Director.h"
#include "engine/platform/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "platform/desktop/DesktopHost.h"
#include "support/EngineFixture.h"

// A player's journey played by the real host, headless and drawing as a window does: drawing every
// frame, skipping the frames that would draw what the last one drew, and drawing every frame whole
// instead of only what changed. After every frame the screen must show the same picture in all.
namespace {

// The splash, the lobby's welcome pack answered with its video, the store, a table where the
// stake is dealt a pair (with this seed), split and stood (cards fly, turn over and come back, the
// balance counts), and back to the lobby.
constexpr uint32_t kPairSeed = 2;
const char* kJourney =
    "until AskWelcomePack/buy_10 10\nwait 0.6\ntap AskWelcomePack/buy_10\nuntil sandbox_video 2\nwait 3\n"
    "tap buy_chips_btn\nuntil item_watch/button 5\nwait 1\ntap back_btn\nwait 1\n"
    "touch 640 130\nuntil deal_btn 5\nwait 0.6\ntap chips_node/chip_50\nwait 0.4\ntap deal_btn\n"
    "until split_node/yes_btn 5\nwait 0.5\ntap split_node/yes_btn\nuntil stand_btn 5\nwait 1\ntap stand_btn\n"
    "wait 1.5\ntap stand_btn\nuntil deal_btn 15\nwait 2\ntap menuBtn\nuntil pageview 5\nwait 1\nquit\n";

size_t fingerprint(const engine::Image& picture) {
    const std::vector<uint8_t>& bytes = picture.getData();
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

struct Journey {
    int status = -1;
    std::vector<size_t> shown;  // what the screen showed after each frame
    long drawn = 0;
    long drawnInPart = 0;       // frames that drew only part of the screen
    double redrawnScreens = 0;  // the pixels drawn, in screens
};

enum class Drawing { ONLY_CHANGES, SKIPPING_UNCHANGED, WHOLE };

class UnchangedFramesTest : public testing_support::EngineFixture {
protected:
    Journey play(Drawing drawing) {
        // Each journey starts as a freshly started process with an empty save folder.
        engine::Singletons::resetAll();
        engine::Director::getInstance()->reset();
        const bool skipUnchanged = drawing == Drawing::SKIPPING_UNCHANGED;
        const std::string save = writablePath() + std::to_string(static_cast<int>(drawing));
        const std::string script = writablePath() + "journey.scenario";
        std::ofstream(script) << kJourney;
        desktop::CommandLine commandLine;
        commandLine.headless = true;
        commandLine.drawEveryFrame = true;
        commandLine.seed = kPairSeed;
        commandLine.writablePath = save;
        commandLine.scriptPath = script;
        commandLine.sandbox = {"network=off", "video-seconds=2"};
        engine::Director::getInstance()->setSkipsUnchangedFrames(skipUnchanged);

        Journey journey;
        desktop::DesktopHost host(commandLine);
        host.setFrameObserver([&journey, drawing](engine::Renderer& renderer) {
            auto& screen = static_cast<engine::SdlRenderer&>(renderer);
            // The first frame is drawn whole either way.
            if (journey.shown.empty()) screen.setDrawsOnlyChanges(drawing != Drawing::WHOLE);
            if (engine::Director::getInstance()->wasFrameDrawn()) {
                ++journey.drawn;
                const engine::Size size = screen.getOutputSize();
                const double pixels = screen.getLastFrameRedrawnPixels();
                journey.redrawnScreens += pixels / (size.width * size.height);
                if (pixels < size.width * size.height) ++journey.drawnInPart;
            }
            const engine::Image* picture = screen.captureFrame();
            journey.shown.push_back(picture ? fingerprint(*picture) : 0);
        });
        journey.status = host.run();
        return journey;
    }
};

void expectTheSamePictures(const Journey& expected, const Journey& actual) {
    ASSERT_EQ(expected.status, 0);
    ASSERT_EQ(actual.status, 0);
    ASSERT_EQ(expected.shown.size(), actual.shown.size()) << "both journeys last as many frames";
    for (size_t frame = 0; frame < expected.shown.size(); ++frame)
        ASSERT_EQ(actual.shown[frame], expected.shown[frame]) << "frame " << frame + 1 << " shows another picture";
}

TEST_F(UnchangedFramesTest, AJourneyShowsTheSamePicturesWhetherUnchangedFramesAreDrawnOrSkipped) {
    const Journey drawing = play(Drawing::ONLY_CHANGES);
    const Journey skipping = play(Drawing::SKIPPING_UNCHANGED);
    expectTheSamePictures(drawing, skipping);
    EXPECT_EQ(drawing.drawn, static_cast<long>(drawing.shown.size()));
    // The journey has idle stretches (waits on still screens) that need no drawing.
    EXPECT_LT(skipping.drawn, drawing.drawn * 3 / 4) << skipping.drawn << " of " << drawing.drawn << " frames drawn";
}

TEST_F(UnchangedFramesTest, AJourneyShowsTheSamePicturesWhetherFramesAreDrawnWholeOrOnlyWhereTheyChanged) {
    const Journey whole = play(Drawing::WHOLE);
    const Journey changes = play(Drawing::ONLY_CHANGES);
    expectTheSamePictures(whole, changes);
    EXPECT_EQ(whole.drawnInPart, 0);
    // Most frames change a little: a card in flight, a counting label, a button's press.
    EXPECT_GT(changes.drawnInPart, changes.drawn / 2) << changes.drawnInPart << " of " << changes.drawn;
    EXPECT_LT(changes.redrawnScreens, whole.redrawnScreens / 4)
        << changes.redrawnScreens << " screens drawn, against " << whole.redrawnScreens;
}

}  // namespace
