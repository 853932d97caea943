#include <gtest/gtest.h>

#include "E2eRun.h"
#include "engine/platform/Image.h"
#include "support/EngineFixture.h"
#include "support/ReferenceImage.h"
#include "support/SaveKeys.h"
#include "support/TextConversions.h"

// The game played with keys alone, as on a TV box or a desktop without a mouse: every step below
// is a key, never a touch.
namespace {

using e2e::E2eRun;

// First start: the welcome gift, a page to the right and back, PLAY, a 10 and a 25 chip, deal,
// one hit and a stand (either may find its button gone once the hand has ended by itself, and
// then does nothing), the settlement, back to the lobby, back to the exit dialog and back again.
constexpr const char* kJourney = R"(until AskWelcomePack/buy_btn 3
wait 0.6
key enter
wait 0.6
key right
wait 1
key left
wait 1
key enter
until deal_btn 5
wait 0.6
key 1
wait 0.3
key 2
wait 0.3
key d
wait 5
key h
wait 1.6
key s
until deal_btn 15
wait 3
key back
until pageview 5
wait 1
key back
wait 0.5
dump exit_dialog.json
key back
wait 0.5
dump lobby.json
quit
)";

constexpr const char* kExitQuestion = "Do you want to quit ?";

TEST(KeyNavigationTest, AFirstSessionPlayedWithKeysAloneReachesTheSaveFileAtEitherShape) {
    for (const char* size : {"1280x720", "1024x768"}) {
        SCOPED_TRACE(size);
        E2eRun run;
        run.flags({"--size", size, "--navigation", "on"});
        e2e::E2eOutcome session = run.launch(kJourney);
        ASSERT_TRUE(session.exitedWith(0)) << session.err;

        // One round of 35 chips, won, lost or pushed, in Las Vegas; nothing left on the table.
        const int won = strTo<int>(run.saved(save_keys::WON)), lost = strTo<int>(run.saved(save_keys::LOST)),
                  pushed = strTo<int>(run.saved(save_keys::PUSHED));
        EXPECT_EQ(won + lost + pushed, 1);
        EXPECT_EQ(strTo<int>(run.saved(save_keys::CHIPS)), 2500 + 35 * (won - lost));
        EXPECT_EQ(strTo<int>(run.saved(save_keys::TABLE_STAKE)), 0);
        EXPECT_EQ(run.saved(save_keys::MENU_PAGE_INDEX), "0");
        EXPECT_NE(run.readFile("exit_dialog.json").find(kExitQuestion), std::string::npos) << "back opens the exit dialog";
        EXPECT_EQ(run.readFile("lobby.json").find(kExitQuestion), std::string::npos) << "back closes it";
        EXPECT_NE(E2eRun::findNode(run.dump("lobby.json"), "pageview"), nullptr) << "the game goes on in the lobby";
    }
}

// Without the setting a headless run hears no key: the same journey stays on the welcome pack.
TEST(KeyNavigationTest, WithNavigationOffTheKeysAreIgnored) {
    E2eRun run;
    e2e::E2eOutcome session = run.launch(
        "until AskWelcomePack/buy_btn 3\nwait 0.6\nkey enter\nkey right\nkey c\n"
        "key o\nkey back\nwait 1\ndump lobby.json\nquit\n");
    ASSERT_TRUE(session.exitedWith(0)) << session.err;
    const engine::Value lobby = run.dump("lobby.json");
    EXPECT_NE(E2eRun::findNode(lobby, "AskWelcomePack"), nullptr);
    EXPECT_EQ(E2eRun::findNode(lobby, "LayerCoin"), nullptr);
    EXPECT_EQ(E2eRun::findNode(lobby, "LayerOptions"), nullptr);
    EXPECT_EQ(E2eRun::findNode(lobby, "focus_ring"), nullptr);
    EXPECT_EQ(run.readFile("lobby.json").find(kExitQuestion), std::string::npos);
    EXPECT_EQ(strTo<int>(run.saved(save_keys::CHIPS)), 0) << "no gift taken";
}

// A window is played with keys without asking: Enter takes the gift, and --navigation off turns
// that off again.
TEST(KeyNavigationTest, AWindowHearsTheKeysUnlessNavigationIsTurnedOff) {
    if (!E2eRun::canOpenWindows()) GTEST_SKIP() << "xvfb-run is not installed";
    const char* takeTheGift = "until AskWelcomePack/buy_btn 3\nwait 0.6\nkey enter\nwait 0.6\nquit\n";
    E2eRun window;
    ASSERT_TRUE(window.inWindow().launch(takeTheGift).exitedWith(0));
    EXPECT_EQ(strTo<int>(window.saved(save_keys::CHIPS)), 2500);
    E2eRun switchedOff;
    ASSERT_TRUE(switchedOff.inWindow().flags({"--navigation", "off"}).launch(takeTheGift).exitedWith(0));
    EXPECT_EQ(strTo<int>(switchedOff.saved(save_keys::CHIPS)), 0);
}

// The focus ring as a player sees it: on the lobby's PLAY, on the first pack of the store and on
// the table's smallest chip with one staked by its digit, at both shapes.
constexpr const char* kRingScreens = R"(until AskWelcomePack/buy_btn 3
wait 0.6
key enter
wait 0.6
screenshot lobby.png
key c
wait 0.6
screenshot store.png
key back
wait 0.6
key enter
until deal_btn 5
wait 0.6
key 1
wait 0.5
screenshot table.png
quit
)";

class KeyNavigationPictureTest : public testing_support::EngineFixture {};

TEST_F(KeyNavigationPictureTest, TheFocusRingOnTheLobbyTheStoreAndTheTable) {
    for (const char* size : {"1280x720", "1024x768"}) {
        SCOPED_TRACE(size);
        E2eRun run;
        run.seed(3).flags({"--size", size, "--navigation", "on"});
        e2e::E2eOutcome outcome = run.launch(kRingScreens);
        ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
        for (const char* screen : {"lobby", "store", "table"}) {
            engine::Image* frame = engine::Image::create();
            ASSERT_TRUE(frame->initWithImageFile(run.path(std::string(screen) + ".png"))) << screen;
            const auto compared = testing_support::compareWithReference(
                *testing_support::quarterSize(*frame), std::string("e2e/focus_ring/") + screen + "_" + size,
                // Tight enough that the ring on another button fails.
                {12, 0.002, 0});
            EXPECT_TRUE(compared.matches) << compared.message;
        }
    }
}

}  // namespace
