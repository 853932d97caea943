/*
 * Plays small scripts with ScenarioRunner inside the test process and looks at what reaches the
 * engine. play() parses a script, then calls beforeFrame() and steps a frame until the runner has
 * no more to do; the fixture's listeners write down touches and keys meanwhile. The frame counts
 * rest on 60 frames a second. The runner stays in the fixture after play(), so its failure can be
 * read afterwards.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/ScenarioParser.h"
#include "platform/desktop/ScenarioRunner.h"
#include "support/EngineFixture.h"

namespace {

using engine::EventKeyboard;
using engine::EventTouch;
using engine::Vec2;

// The least a text node needs for expect-text and dumps.
class FakeText : public engine::Node, public engine::LabelProtocol {
public:
    static FakeText* create(const std::string& text) {
        auto* node = new FakeText();
        node->init();
        node->_text = text;
        // From here the caller owns nothing: the node has to be added to a parent to outlive the
        // autorelease pool.
        node->autorelease();
        return node;
    }
    std::string getTypeName() const override { return "FakeText"; }
    void setString(const std::string& text) override { _text = text; }
    const std::string& getString() const override { return _text; }

private:
    std::string _text;
};

struct Heard {
    EventTouch::EventCode code;
    Vec2 location;
};

engine::Node* addNode(engine::Node* parent, const std::string& name, const Vec2& position = Vec2::ZERO) {
    engine::Node* node = engine::Node::create();
    node->setName(name);
    node->setPosition(position);
    parent->addChild(node);
    return node;
}

class ScenarioRunnerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runEmptyScene();
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return hear(EventTouch::EventCode::BEGAN, t); };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { hear(EventTouch::EventCode::MOVED, t); };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { hear(EventTouch::EventCode::ENDED, t); };
        touches->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { hear(EventTouch::EventCode::CANCELLED, t); };
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithFixedPriority(touches, 1);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](EventKeyboard::KeyCode code, engine::Event*) { keysHeard.push_back({code, true}); };
        keys->onKeyReleased = [this](EventKeyboard::KeyCode code, engine::Event*) { keysHeard.push_back({code, false}); };
        dispatcher->addEventListenerWithFixedPriority(keys, 1);
    }

    // Returns true for the sake of onTouchBegan, where it claims the touch so that the moves and
    // the end come here too; the other callbacks ignore it.
    bool hear(EventTouch::EventCode code, engine::Touch* touch) {
        heard.push_back({code, touch->getLocation()});
        return true;
    }

    // Plays a whole script the way the host does; the number of frames it took.
    int play(const std::string& script) {
        auto parsed = desktop::parseScenario(script);
        EXPECT_TRUE(parsed.errors.empty());
        // A new runner replaces the last one, so no press or failure carries over between plays.
        // The writer saves no picture: it notes the path and answers with screenshotWorks, which
        // lets a test act out a failed write.
        runner = std::make_unique<desktop::ScenarioRunner>(std::move(parsed.steps), [this](const std::string& path) {
            screenshots.push_back(path);
            return screenshotWorks;
        });
        int frames = 0;
        // Steps that need no time run without a frame in between, which is why a script of taps
        // counts 0 frames. The limit of 10000 stops a script that would not end.
        while (runner->beforeFrame() && frames < 10000) {
            stepFrames(1);
            ++frames;
        }
        return frames;
    }

    std::string failure() const { return runner->getFailure(); }

    engine::Scene* scene = nullptr;
    std::vector<Heard> heard;
    std::vector<std::pair<EventKeyboard::KeyCode, bool>> keysHeard;
    std::vector<std::string> screenshots;
    bool screenshotWorks = true;
    std::unique_ptr<desktop::ScenarioRunner> runner;
};

void expectAt(const Heard& heard, EventTouch::EventCode code, const Vec2& where) {
    EXPECT_EQ(heard.code, code);
    EXPECT_NEAR(heard.location.x, where.x, 1e-3f);
    EXPECT_NEAR(heard.location.y, where.y, 1e-3f);
}

TEST_F(ScenarioRunnerTest, DrawDrawsTheFrameOnceAndWritesNothing) {
    renderer().resetCounts();
    const int frames = play("quit\n");
    // The same script without draw gives the base: the draw adds one drawn picture and no game
    // frame.
    const long drawnWithout = renderer().frames();
    renderer().resetCounts();
    EXPECT_EQ(play("draw\nquit\n"), frames);
    EXPECT_EQ(renderer().frames(), drawnWithout + 1);
    EXPECT_TRUE(screenshots.empty());
}

TEST_F(ScenarioRunnerTest, TapLandsOnTheCentreOfTheFirstShownMatchOfAPath) {
    // Ahead of the real target: a hidden match, and a shown "rail" with no "bet" below it.
    engine::Node* hidden = addNode(scene, "rail", Vec2(10.f, 10.f));
    hidden->setVisible(false);
    addNode(hidden, "bet");
    addNode(scene, "rail", Vec2(50.f, 50.f));
    // Turned a quarter clockwise and doubled: the bet's centre (20, 10) lies at (30, 10) in the
    // rail, (60, 20) scaled, (20, -60) turned, and (620, 240) on the screen.
    engine::Node* rail = addNode(scene, "rail", Vec2(600.f, 300.f));
    rail->setRotation(90.f);
    rail->setScale(2.f);
    // The tapped path leaves out "wood", so a name in a path need not be a direct child of the one
    // before it.
    engine::Node* bet = addNode(addNode(rail, "wood"), "bet", Vec2(10.f, 0.f));
    bet->setContentSize(engine::Size(40.f, 20.f));

    EXPECT_EQ(play("tap rail/bet\ntouch 5 7\n"), 0);
    EXPECT_FALSE(runner->hasFailed()) << failure();
    ASSERT_EQ(heard.size(), 4u);
    expectAt(heard[0], EventTouch::EventCode::BEGAN, Vec2(620.f, 240.f));
    expectAt(heard[1], EventTouch::EventCode::ENDED, Vec2(620.f, 240.f));
    expectAt(heard[2], EventTouch::EventCode::BEGAN, Vec2(5.f, 7.f));
    expectAt(heard[3], EventTouch::EventCode::ENDED, Vec2(5.f, 7.f));

    bet->setVisible(false);
    play("wait 0.1\ntap rail/bet\n");
    EXPECT_EQ(failure(), "line 2: no visible node \"rail/bet\"");
}

TEST_F(ScenarioRunnerTest, WaitUntilAndSwipeSpendWholeFrames) {
    // 0.5 seconds at 60 frames a second are 30 frames, and a wait of 0 adds none.
    EXPECT_EQ(play("wait 0.5\nwait 0\n"), 30);

    scene->scheduleOnce([this](float) { addNode(scene, "lobby"); }, 0.2f, "show");
    // The node appears after 0.2 seconds, which is 12 frames. The first until ends there, well
    // before its limit of 60, and the second finds the node at once and costs no frame.
    EXPECT_EQ(play("until lobby 1\nuntil lobby\n"), 12);
    EXPECT_FALSE(runner->hasFailed()) << failure();

    EXPECT_EQ(play("# looking for it\nuntil ghost 0.1\nquit\n"), 6);
    EXPECT_EQ(failure(), "line 2: \"ghost\" was not shown within 6 frames");

    heard.clear();
    // 0.05 seconds are 3 frames, so the finger moves a third of the 300 at a time: 200, 300, 400.
    // BEGAN and ENDED take no frames of their own, which gives 5 events in 3 frames.
    EXPECT_EQ(play("swipe 100 100 400 400 0.05\n"), 3);
    ASSERT_EQ(heard.size(), 5u);
    expectAt(heard[0], EventTouch::EventCode::BEGAN, Vec2(100.f, 100.f));
    expectAt(heard[1], EventTouch::EventCode::MOVED, Vec2(200.f, 200.f));
    expectAt(heard[2], EventTouch::EventCode::MOVED, Vec2(300.f, 300.f));
    expectAt(heard[3], EventTouch::EventCode::MOVED, Vec2(400.f, 400.f));
    expectAt(heard[4], EventTouch::EventCode::ENDED, Vec2(400.f, 400.f));
}

TEST_F(ScenarioRunnerTest, PressAndReleaseAreTheHalvesOfATap) {
    engine::Node* chip = addNode(scene, "chip", Vec2(100.f, 100.f));
    chip->setContentSize(engine::Size(20.f, 20.f));
    play("press chip\nwait 0.05\nrelease chip\n");
    EXPECT_FALSE(runner->hasFailed()) << failure();
    ASSERT_EQ(heard.size(), 2u);
    // The chip starts at 100 and half its size is 10, so its centre is at 110 both ways.
    expectAt(heard[0], EventTouch::EventCode::BEGAN, Vec2(110.f, 110.f));
    expectAt(heard[1], EventTouch::EventCode::ENDED, Vec2(110.f, 110.f));

    play("release chip\n");
    EXPECT_EQ(failure(), "line 1: nothing is pressed");
    play("press chip\ntap chip\n");
    EXPECT_EQ(failure(), "line 2: a touch is already down (press without release)");
    // A finger the scenario leaves down is cancelled, not left pressed in the game.
    heard.clear();
    play("press chip\n");
    // The cancel is heard while the fixture still holds the runner, so it comes from the end of
    // the script and not from destroying the runner.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].code, EventTouch::EventCode::CANCELLED);
}

TEST_F(ScenarioRunnerTest, KeysArePressedAndReleased) {
    play("key enter\nkey back\n");
    using KeyCode = EventKeyboard::KeyCode;
    EXPECT_EQ(keysHeard, (std::vector<std::pair<KeyCode, bool>>{{KeyCode::KEY_ENTER, true},
                                                                {KeyCode::KEY_ENTER, false},
                                                                {KeyCode::KEY_BACK, true},
                                                                {KeyCode::KEY_BACK, false}}));
}

TEST_F(ScenarioRunnerTest, ExpectTextComparesWhatTheNodeShows) {
    FakeText* chips = FakeText::create("1,000");
    chips->setName("chips");
    addNode(scene, "hud")->addChild(chips);
    addNode(scene, "panel");

    play("expect-text hud/chips 1,000\n");
    EXPECT_FALSE(runner->hasFailed()) << failure();
    // Three ways to fail: another text, a node that is no LabelProtocol, and a name that is not in
    // the scene. The bare "chips" also finds the label inside "hud".
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"expect-text chips 900", "line 1: \"chips\" shows \"1,000\", not \"900\""},
        {"expect-text panel 1,000", "line 1: \"panel\" is a Node, which shows no text"},
        {"expect-text score 0", "line 1: no visible node \"score\""},
    };
    for (const auto& c : cases) {
        play(c.script);
        EXPECT_EQ(failure(), c.failure);
    }
}

TEST_F(ScenarioRunnerTest, DumpWritesTheTreeAndScreenshotsGoToTheWriter) {
    engine::Node* panel = addNode(scene, "panel", Vec2(100.f, 50.f));
    panel->setScale(2.f);
    FakeText* title = FakeText::create("Blackjack");
    title->setName("title");
    title->setPosition(10.f, 20.f);
    title->setContentSize(engine::Size(30.f, 8.f));
    panel->addChild(title);
    // A dump keeps hidden nodes, unlike the search for a node to tap, so the scene is expected to
    // list two children.
    addNode(scene, "hidden")->setVisible(false);
    const std::string dumpPath = writablePath() + "tree.json";

    play("dump " + dumpPath + "\nscreenshot shot.png\n");
    EXPECT_FALSE(runner->hasFailed()) << failure();
    ASSERT_EQ(screenshots.size(), 1u);
    // The script's relative name reaches the writer as a full path from the current folder, while
    // the failure message further down shows it as written.
    EXPECT_EQ(screenshots[0], (std::filesystem::current_path() / "shot.png").string());

    rapidjson::Document tree;
    tree.Parse(engine::FileUtils::getInstance()->getStringFromFile(dumpPath).c_str());
    ASSERT_TRUE(tree.IsObject());
    EXPECT_STREQ(tree["type"].GetString(), "Scene");
    const auto& children = tree["children"];
    ASSERT_EQ(children.Size(), 2u);
    EXPECT_STREQ(children[0]["name"].GetString(), "panel");
    EXPECT_FALSE(children[0].HasMember("text"));
    EXPECT_FALSE(children[1]["visible"].GetBool());
    const auto& dumped = children[0]["children"][0];
    EXPECT_STREQ(dumped["type"].GetString(), "FakeText");
    EXPECT_STREQ(dumped["text"].GetString(), "Blackjack");
    // Positions are dumped as places on the screen: 100 + 2 * 10 = 120 and 50 + 2 * 20 = 90. The
    // size is the node's own, 30 and not 60.
    EXPECT_DOUBLE_EQ(dumped["position"][0].GetDouble(), 120.0);
    EXPECT_DOUBLE_EQ(dumped["position"][1].GetDouble(), 90.0);
    EXPECT_DOUBLE_EQ(dumped["size"][0].GetDouble(), 30.0);

    screenshotWorks = false;
    play("wait 0.1\nscreenshot shot.png\n");
    EXPECT_EQ(failure(), "line 2: cannot write the screenshot shot.png");
    play("dump /nonexistent-folder/tree.json\n");
    EXPECT_EQ(failure(), "line 1: cannot write /nonexistent-folder/tree.json");
}

TEST_F(ScenarioRunnerTest, AnEndedRunFailsTheStepItInterrupted) {
    auto parsed = desktop::parseScenario("wait 1\nwait 1\n");
    desktop::ScenarioRunner interrupted(std::move(parsed.steps), nullptr);
    ASSERT_TRUE(interrupted.beforeFrame());
    // The first wait has begun but not finished, so it takes the blame; the second has not
    // started, yet the runner counts as finished.
    interrupted.runEnded("the game ended");
    EXPECT_TRUE(interrupted.isFinished());
    EXPECT_EQ(interrupted.getFailure(), "line 1: the game ended while this step was under way");

    // quit ends the script before the wait is reached, so ending the run later interrupts no step
    // and is no failure.
    play("quit\nwait 5\n");
    EXPECT_FALSE(runner->hasFailed());
    runner->runEnded("the game ended");
    EXPECT_FALSE(runner->hasFailed());
}

}  // namespace
