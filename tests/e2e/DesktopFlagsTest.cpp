#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "E2eRun.h"
#include "support/SaveKeys.h"

// The desktop program's own surface: --help, refused sandbox settings, the bridge log of a run
// that is cut short.
namespace {

using e2e::E2eRun;

// What the scenario sent: the messages from its first one on, without the game's own launch
// messages before it and the log lines of its configuration request, which may come at any time.
std::vector<std::string> sentByTheScenario(const std::vector<e2e::BridgeEntry>& log, const std::string& first) {
    std::vector<std::string> names = E2eRun::names(log, "out");
    names.erase(names.begin(), std::find(names.begin(), names.end(), first));
    names.erase(std::remove(names.begin(), names.end(), "myLog"), names.end());
    return names;
}

TEST(DesktopFlagsTest, HelpListsEveryFlagAndEverySandboxKey) {
    E2eRun run;
    run.flags({"--help"});
    e2e::E2eOutcome help = run.launch("");
    ASSERT_TRUE(help.exitedWith(0)) << help.err;
    for (const char* text :
         {"--headless", "--bridge-log FILE", "--sandbox KEY=VALUE", "video=watch|skip", "video-ready=yes|no",
          "fill-delay=SECONDS", "installed=PKG,PKG...", "network=on|off", "open-links=yes|no", "store=approve"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
}

TEST(DesktopFlagsTest, FrameTimesHoldOneCpuTimeInMillisecondsForEachFrame) {
    E2eRun run;
    const std::string times = run.path("frame-times.txt");
    run.flags({"--frame-times", times});
    e2e::E2eOutcome outcome = run.launch("wait 0.5\nquit\n");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    std::ifstream in(times);
    std::vector<double> frames;
    for (double milliseconds; in >> milliseconds;) frames.push_back(milliseconds);
    EXPECT_TRUE(in.eof()) << "every line is a number";
    // The half second's 30 frames, and the one the scenario quits in.
    EXPECT_GE(frames.size(), 30u);
    EXPECT_LE(frames.size(), 31u);
    for (double milliseconds : frames) EXPECT_GE(milliseconds, 0.0);

    run.flags({"--frame-times", run.path("no-such-folder/times.txt")});
    EXPECT_TRUE(run.launch("quit\n").exitedWith(2));
}

TEST(DesktopFlagsTest, ASandboxSettingThatCannotBeUsedStopsTheRunWithTheReason) {
    const struct {
        const char* setting;
        const char* reason;
    } cases[] = {
        {"vidoe=watch", "unknown sandbox key \"vidoe\""},
        {"video=maybe", "sandbox key video takes watch|skip"},
        {"fill-delay=-1", "sandbox key fill-delay takes SECONDS"},
        {"network", "a sandbox setting is KEY=VALUE"},
    };
    for (const auto& c : cases) {
        E2eRun run;
        run.sandbox(c.setting);
        e2e::E2eOutcome refused = run.launch("quit\n");
        EXPECT_TRUE(refused.exitedWith(2)) << c.setting;
        EXPECT_NE(refused.err.find(c.reason), std::string::npos) << refused.err;
        EXPECT_EQ(run.readFile("bridge-1.log"), "") << "nothing ran";
    }
}

TEST(DesktopFlagsTest, ARunKilledAtAFrameKeepsEveryWholeLineItLogged) {
    E2eRun run;
    run.killAtFrame(30);
    e2e::E2eOutcome killed = run.launch("send showAdmobBanner\nwait 0.2\nsend hideAdmobBanner\nwait 10\nquit\n");
    EXPECT_TRUE(killed.killed);
    EXPECT_FALSE(killed.hung);
    const auto log = run.bridgeLog();
    ASSERT_EQ(sentByTheScenario(log, "showAdmobBanner"), (std::vector<std::string>{"showAdmobBanner", "hideAdmobBanner"}));
    EXPECT_LT(log.front().frame, log.back().frame);
    EXPECT_TRUE(run.readFile("bridge-1.log").back() == '\n');

    // The same folder runs again, to its end this time.
    e2e::E2eOutcome again = run.launch("send showAdmobBanner\nquit\n");
    EXPECT_TRUE(again.exitedWith(0)) << again.err;
    EXPECT_EQ(sentByTheScenario(run.bridgeLog(), "showAdmobBanner"), std::vector<std::string>{"showAdmobBanner"});
    EXPECT_EQ(run.bridgeLog(1).size(), log.size());
}

TEST(DesktopFlagsTest, ARunKilledWhenItsMarkerAppearsStopsThere) {
    E2eRun run;
    run.killWhenFileAppears("marker.json");
    e2e::E2eOutcome killed = run.launch("send showAdmobBanner\ndump marker.json\nwait 3600\nquit\n");
    EXPECT_TRUE(killed.killed);
    EXPECT_FALSE(killed.hung);
    // The game runs on until the kill comes (its lobby may already have asked for an ad).
    const std::vector<std::string> sent = sentByTheScenario(run.bridgeLog(), "showAdmobBanner");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "showAdmobBanner");
    EXPECT_FALSE(run.dump("marker.json").isNull());
}

}  // namespace

namespace {

TEST(DesktopKeysTest, MMutesEffectsAndTheNextStartKeepsTheChoice) {
    e2e::E2eRun run;
    e2e::E2eOutcome first = run.launch("key m\nquit\n");
    ASSERT_TRUE(first.exitedWith(0)) << first.err;
    EXPECT_NE(first.out.find("sound effects off"), std::string::npos) << first.out;
    EXPECT_EQ(run.saved("mlksgghdfds"), "no");

    // Restored at the start, so the same key switches effects back on.
    e2e::E2eOutcome second = run.launch("key m\nquit\n");
    ASSERT_TRUE(second.exitedWith(0)) << second.err;
    EXPECT_NE(second.out.find("sound effects on"), std::string::npos) << second.out;
    EXPECT_EQ(run.saved("mlksgghdfds"), "yes");
}

// The lobby keeps its page in the profile without saving at once: an orderly end of the run (a
// closed window, a quit) saves it, a killed one does not.
TEST(DesktopKeysTest, TheEndOfARunSavesWhatTheProfileStillHeld) {
    const char* const turnThePage = "until play_btn 10\nwait 1\ntap right_btn\nwait 2\nquit\n";
    e2e::E2eRun quitting, killed;
    for (e2e::E2eRun* run : {&quitting, &killed}) run->seed(4).startWithChips(5000);
    ASSERT_TRUE(quitting.launch(turnThePage).exitedWith(0));
    EXPECT_EQ(quitting.saved(save_keys::MENU_PAGE_INDEX), "1");
    killed.killAtFrame(200);
    ASSERT_TRUE(killed.launch(turnThePage).killed);
    EXPECT_EQ(killed.saved(save_keys::MENU_PAGE_INDEX), "") << "the page was turned but not yet saved";
}

}  // namespace
