#include <gtest/gtest.h>

#include "E2eRun.h"
#include "engine/platform/Image.h"
#include "support/EngineFixture.h"
#include "support/ReferenceImage.h"

// The shell's screens as the real game draws them headless, kept at a quarter of their size: the
// splash and the first casino of the lobby on a 16:9 screen, a later casino and the options
// overlay on a 4:3 one (the narrower top bar and the centred panel).
namespace {

using e2e::E2eRun;

constexpr const char* kScreens = R"(wait 0.1
screenshot splash.png
until AskWelcomePack/buy_btn 3
wait 0.6
tap AskWelcomePack/buy_btn
wait 0.6
screenshot lobby.png
tap right_btn
wait 1
tap right_btn
wait 1
screenshot later.png
tap optionsBtn
wait 0.5
screenshot options.png
quit
)";

// The fixture drains the autorelease pool that holds the pictures compared.
class ShellScreensTest : public testing_support::EngineFixture {};

TEST_F(ShellScreensTest, SplashLobbyAndOptionsLookAsTheyDid) {
    const struct {
        const char* size;
        std::vector<std::pair<const char*, const char*>> shots;  // screenshot, reference
    } runs[] = {
        {"1280x720", {{"splash.png", "splash_16x9"}, {"lobby.png", "lobby_first_16x9"}}},
        {"1024x768", {{"later.png", "lobby_later_4x3"}, {"options.png", "options_4x3"}}},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.size);
        E2eRun run;
        run.seed(3).flags({"--size", r.size});
        e2e::E2eOutcome outcome = run.launch(kScreens);
        ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
        for (const auto& [shot, reference] : r.shots) {
            engine::Image* frame = engine::Image::create();
            ASSERT_TRUE(frame->initWithImageFile(run.path(shot))) << shot;
            // Averaging 4 x 4 blocks softens glyph edges that differ between font renderers.
            const auto compared = testing_support::compareWithReference(
                *testing_support::quarterSize(*frame), std::string("e2e/screens/") + reference, {12, 0.01, 0});
            EXPECT_TRUE(compared.matches) << compared.message;
        }
    }
}

}  // namespace
