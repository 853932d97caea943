/*
 * Checks an action that counts the number shown by a node toward a target. The action takes its
 * start from the node's text when it begins to run and writes prefix, number and suffix back
 * through LabelProtocol. The tests advance the engine at 60 frames to the second and compare the
 * text halfway and at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "table/ActionText.h"

namespace {

// The least node that shows a text.
class TextNode : public engine::Node, public engine::LabelProtocol {
public:
    // The node is autoreleased, so it needs a parent before the pool is next emptied; show() adds
    // it to the scene at once.
    static TextNode* create(const std::string& text) {
        auto* node = new TextNode();
        node->_text = text;
        node->autorelease();
        return node;
    }
    void setString(const std::string& text) override { _text = text; }
    const std::string& getString() const override { return _text; }

private:
    std::string _text;
};

class ActionTextTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _scene = runEmptyScene();
    }
    TextNode* show(const std::string& text) {
        TextNode* node = TextNode::create(text);
        _scene->addChild(node);
        return node;
    }

    engine::Scene* _scene = nullptr;
};

// One count lasting a second; `halfway` and `end` are the complete texts after 30 and 60 frames.
struct CountCase {
    const char* start;
    float to;
    bool isInteger;
    const char* prefix;
    const char* suffix;
    const char* halfway;
    const char* end;
};

TEST_F(ActionTextTest, CountsFromTheShownNumberToTheTarget) {
    // Halfway is the mean of start and target: "1,500" reads as 1, so (1 + 201) / 2 gives 101, and
    // 0 to -3 gives -1.5, shown as -1.
    const CountCase cases[] = {
        {"100", 200, true, "", "", "150", "200"},
        {"100", 200, false, "", "", "150.00", "200.00"},
        {"100", 200, true, "$ ", "", "$ 150", "$ 200"},
        {"0", 5, false, "+", " chips", "+2.50 chips", "+5.00 chips"},
        {"", 200, true, "", "", "100", "200"},
        // Whole numbers are cut toward zero.
        {"0", -3, true, "", "", "-1", "-3"},
        {"0", 3, true, "", "", "1", "3"},
        // The start is read as a plain number: a money text or a prefix does not count.
        {"1,500", 201, true, "", "", "101", "201"},
        {"$ 100", 200, true, "$ ", "", "$ 100", "$ 200"},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " -> " + std::to_string(c.to));
        TextNode* node = show(c.start);
        node->runAction(ActionText::create(1.f, c.to, c.isInteger, c.prefix, c.suffix));
        stepFrames(30);
        EXPECT_EQ(node->getString(), c.halfway);
        stepFrames(30);
        EXPECT_EQ(node->getString(), c.end);
        // The finished action is gone from the node, and the ten further frames show that nothing
        // writes to the text any more.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        stepFrames(10);
        EXPECT_EQ(node->getString(), c.end);
    }
}

TEST_F(ActionTextTest, TheReverseCountsBackToWhereTheActionStarted) {
    TextNode* node = show("100");
    // Kept past the frames in which they run or wait.
    auto* forward = ActionText::create(1.f, 200, true, "", "");
    forward->retain();
    // Before it has started, the action has no starting value: its reverse counts back to 0.
    auto* early = forward->reverse();
    early->retain();
    EXPECT_EQ(early->getDuration(), 1.f);
    node->runAction(forward);
    stepFrames(60);
    ASSERT_EQ(node->getString(), "200");

    // This reverse is made after `forward` has started from 100, so it runs from the shown 200
    // back to 100 and passes 150.
    node->runAction(forward->reverse());
    stepFrames(30);
    EXPECT_EQ(node->getString(), "150");
    stepFrames(30);
    EXPECT_EQ(node->getString(), "100");

    // `early` was made before that start was known, so it runs from the shown 100 to 0 and passes
    // 50.
    node->runAction(early);
    stepFrames(30);
    EXPECT_EQ(node->getString(), "50");
    stepFrames(30);
    EXPECT_EQ(node->getString(), "0");
    early->release();
    forward->release();
}

TEST_F(ActionTextTest, ACopyCountsToTheSameTargetFromItsOwnStart) {
    TextNode* first = show("100");
    TextNode* second = show("0");
    auto* original = ActionText::create(2.f, 50, false, "<", ">");
    first->runAction(original);
    // The copy is made while the original already runs on `first`, yet it takes its start from
    // `second`. At half of the 2 seconds, 100 to 50 stands at 75 and 0 to 50 at 25.
    auto* copy = original->clone();
    EXPECT_EQ(copy->getDuration(), 2.f);
    second->runAction(copy);
    stepFrames(60);
    EXPECT_EQ(first->getString(), "<75.00>");
    EXPECT_EQ(second->getString(), "<25.00>");
    stepFrames(60);
    EXPECT_EQ(first->getString(), "<50.00>");
    EXPECT_EQ(second->getString(), "<50.00>");
}

}  // namespace
