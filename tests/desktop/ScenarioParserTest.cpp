/*
 * Feeds lines of text to parseScenario and checks the steps and errors that come back. A step has
 * a kind and a few fields that the commands share: tap puts node names in path, send puts its JSON
 * there, and text holds a label, a file name or a message name. A bad line becomes an error with
 * its line number, while the good lines around it still become steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/ScenarioParser.h"

namespace {

using desktop::parseScenario;
using desktop::ScenarioStep;
using Kind = ScenarioStep::Kind;
using KeyCode = engine::EventKeyboard::KeyCode;

// Uses EXPECT because ASSERT cannot leave a function that returns a value. A line that gives no
// step comes back as a default one, so nothing is read from an empty vector.
ScenarioStep onlyStep(const std::string& line) {
    auto parsed = parseScenario(line);
    EXPECT_TRUE(parsed.errors.empty()) << line << ": " << (parsed.errors.empty() ? "" : parsed.errors[0]);
    EXPECT_EQ(parsed.steps.size(), 1u) << line;
    return parsed.steps.empty() ? ScenarioStep{} : parsed.steps[0];
}

TEST(ScenarioParserTest, ReadsEveryCommandWithItsArguments) {
    ScenarioStep wait = onlyStep("wait 1.5");
    EXPECT_EQ(wait.kind, Kind::WAIT);
    EXPECT_DOUBLE_EQ(wait.seconds, 1.5);

    ScenarioStep tap = onlyStep("tap wooden_part/betNode");
    EXPECT_EQ(tap.kind, Kind::TAP);
    // The path is split at the slash, outermost name first.
    EXPECT_EQ(tap.path, (std::vector<std::string>{"wooden_part", "betNode"}));
    EXPECT_EQ(onlyStep("press deal_btn").kind, Kind::PRESS);
    EXPECT_EQ(onlyStep("release deal_btn").path, std::vector<std::string>{"deal_btn"});

    ScenarioStep touch = onlyStep("touch 640 -12.5");
    EXPECT_EQ(touch.kind, Kind::TOUCH);
    EXPECT_EQ(touch.from, engine::Vec2(640.f, -12.5f));

    ScenarioStep swipe = onlyStep("swipe 100 200 900 210 0.25");
    EXPECT_EQ(swipe.kind, Kind::SWIPE);
    EXPECT_EQ(swipe.from, engine::Vec2(100.f, 200.f));
    EXPECT_EQ(swipe.to, engine::Vec2(900.f, 210.f));
    EXPECT_DOUBLE_EQ(swipe.seconds, 0.25);

    EXPECT_EQ(onlyStep("key back").key, KeyCode::KEY_BACK);
    EXPECT_EQ(onlyStep("key left").key, KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(onlyStep("key q").key, KeyCode::KEY_Q);

    ScenarioStep untilDefault = onlyStep("until lobby");
    EXPECT_EQ(untilDefault.kind, Kind::UNTIL);
    EXPECT_DOUBLE_EQ(untilDefault.seconds, desktop::kDefaultUntilSeconds);
    EXPECT_DOUBLE_EQ(onlyStep("until a/b 3").seconds, 3.0);
    // 86400 seconds is the longest wait and is still accepted; 86400.5 is refused in the test of
    // bad lines.
    EXPECT_DOUBLE_EQ(onlyStep("wait 86400").seconds, desktop::kMaxStepSeconds);

    ScenarioStep send = onlyStep("send alert {\"title\": \"Hi there\"}");
    EXPECT_EQ(send.kind, Kind::SEND);
    EXPECT_EQ(send.text, "alert");
    // The JSON stays one item of path, inner space included, and is not split at the blank or at a
    // slash.
    EXPECT_EQ(send.path, std::vector<std::string>{"{\"title\": \"Hi there\"}"});
    EXPECT_TRUE(onlyStep("send showAdmobBanner").path.empty());
    EXPECT_DOUBLE_EQ(onlyStep("until-answered 30").seconds, 30.0);

    // The text is the rest of the line, inner spaces kept; quotes keep the outer ones.
    ScenarioStep text = onlyStep("expect-text chip_label   1,000 chips ");
    EXPECT_EQ(text.kind, Kind::EXPECT_TEXT);
    EXPECT_EQ(text.path, std::vector<std::string>{"chip_label"});
    EXPECT_EQ(text.text, "1,000 chips");
    // The quotes themselves are dropped and the blanks inside them kept; an empty pair expects a
    // label that shows nothing.
    EXPECT_EQ(onlyStep("expect-text score \" 21 \"").text, " 21 ");
    EXPECT_EQ(onlyStep("expect-text score \"\"").text, "");

    ScenarioStep shot = onlyStep("screenshot out/my table.png");
    EXPECT_EQ(shot.kind, Kind::SCREENSHOT);
    // The file name is the rest of the line, so it may hold a space.
    EXPECT_EQ(shot.text, "out/my table.png");
    EXPECT_EQ(onlyStep("dump tree.json").text, "tree.json");
    EXPECT_EQ(onlyStep("draw").kind, Kind::DRAW);
    EXPECT_EQ(onlyStep("quit").kind, Kind::QUIT);
}

TEST(ScenarioParserTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    auto parsed = parseScenario("# start\n\n   \twait 1\r\n  # indented comment\n  tap deal_btn  \n");
    ASSERT_TRUE(parsed.errors.empty());
    ASSERT_EQ(parsed.steps.size(), 2u);
    EXPECT_EQ(parsed.steps[0].line, 3);
    EXPECT_EQ(parsed.steps[1].line, 5);
    EXPECT_EQ(parsed.steps[1].path, std::vector<std::string>{"deal_btn"});
}

TEST(ScenarioParserTest, ReportsEveryBadLineWithItsNumber) {
    // 1e39 is refused as a coordinate because it is beyond the range of a float, which ends near
    // 3.4e38.
    const struct {
        const char* line;
        // The start of the message is enough; more text may follow it.
        const char* reason;
    } cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"wait", "wait takes a number of seconds"},
        {"wait -1", "wait takes a number of seconds"},
        {"wait 1s", "wait takes a number of seconds"},
        {"wait nan", "wait takes a number of seconds"},
        // Longer than a day would overflow the frame counter and pass at once.
        {"wait 1e300", "wait takes a number of seconds"},
        {"wait 86400.5", "wait takes a number of seconds"},
        {"until a 1e19", "until takes a node name and optional seconds"},
        {"swipe 1 2 3 4 1e12", "swipe takes four coordinates and a number of seconds"},
        {"touch 1e39 0", "touch takes two coordinates"},
        {"swipe 0 0 -1e39 0 1", "swipe takes four coordinates and a number of seconds"},
        {"tap", "tap takes one node name or path"},
        {"tap a//b", "tap takes one node name or path"},
        {"tap a/", "tap takes one node name or path"},
        {"press a b", "press takes one node name or path"},
        {"touch 1", "touch takes two coordinates"},
        {"touch x 1", "touch takes two coordinates"},
        {"swipe 1 2 3 4", "swipe takes four coordinates and a number of seconds"},
        {"swipe 1 2 3 4 -0.5", "swipe takes four coordinates and a number of seconds"},
        {"key", "key takes one key"},
        {"key escape", "key takes a known key, not \"escape\""},
        {"until", "until takes a node name and optional seconds"},
        {"until a 1 2", "until takes a node name and optional seconds"},
        {"expect-text", "expect-text takes a node name and a text"},
        {"screenshot shot.jpg", "screenshot takes a file name ending in .png"},
        {"screenshot .png", "screenshot takes a file name ending in .png"},
        {"dump tree", "dump takes a file name ending in .json"},
        {"quit now", "quit takes nothing after it"},
        {"draw shot.png", "draw takes nothing after it"},
        {"send", "send takes a message name and optional JSON parameters"},
        {"send alert [1]", "send takes a message name and optional JSON parameters (an object)"},
        {"until-answered soon", "until-answered takes optional seconds"},
    };
    for (const auto& c : cases) {
        auto parsed = parseScenario(std::string("wait 1\n") + c.line + "\n");
        ASSERT_EQ(parsed.errors.size(), 1u) << c.line;
        // rfind from position 0 can match just at the start, so a result of 0 means "begins with".
        EXPECT_EQ(parsed.errors[0].rfind(std::string("line 2: ") + c.reason, 0), 0u) << parsed.errors[0];
        EXPECT_EQ(parsed.steps.size(), 1u) << c.line;
    }

    auto several = parseScenario("foo\nwait 1\nbar\n");
    // Parsing goes on after the first error, and the good line between the two is counted, which
    // gives 1 and 3.
    ASSERT_EQ(several.errors.size(), 2u);
    EXPECT_EQ(several.errors[0].rfind("line 1: ", 0), 0u);
    EXPECT_EQ(several.errors[1].rfind("line 3: ", 0), 0u);
}

}  // namespace
