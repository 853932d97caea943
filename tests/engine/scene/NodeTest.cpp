/*
 * Covers the basics of the scene tree: converting between coordinate spaces, child order, lookup
 * and removal, enter and exit, inherited colour and opacity, and ownership of the user object. The
 * tests build small trees by hand and compare the results with worked numbers. Frames are stepped
 * only where time or the release of pooled references matters. A node that must outlive its
 * removal or such a frame is retained first and released at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class NodeTest : public testing_support::EngineFixture {};

// The tolerance absorbs rounding from the rotation's sines and cosines.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(NodeTest, SpacesThroughRotatedAndScaledParents) {
    Node* outer = Node::create();
    outer->setPosition(100.f, 100.f);
    outer->setRotation(90.f);  // clockwise: local +x points down the screen
    outer->setScale(2.f);
    Node* inner = Node::create();
    inner->setPosition(10.f, 0.f);
    inner->setScale(1.f, 3.f);
    inner->setContentSize(Size(20.f, 10.f));
    inner->setAnchorPoint(Vec2(0.5f, 0.5f));
    outer->addChild(inner);

    // (10, 0) doubled is (20, 0); a quarter turn clockwise makes it (0, -20), and adding (100,
    // 100) gives (100, 80).
    expectNear(outer->convertToWorldSpace(Vec2(10.f, 0.f)), Vec2(100.f, 80.f));
    // The AR variant measures from the anchor point, which sits at inner's position (10, 0) in
    // outer, hence the same world point.
    expectNear(inner->convertToWorldSpaceAR(Vec2::ZERO), Vec2(100.f, 80.f));
    // One unit up in inner space is three up in outer space, six in world units, turned to +x.
    expectNear(inner->convertToWorldSpaceAR(Vec2(0.f, 1.f)), Vec2(106.f, 80.f));
    // Without AR the origin is the lower left corner. The anchor of a 20 x 10 node is at (10, 5),
    // and one unit up is (10, 6).
    expectNear(inner->convertToNodeSpace(Vec2(106.f, 80.f)), Vec2(10.f, 6.f));
    Vec2 roundTrip = inner->convertToNodeSpace(inner->convertToWorldSpace(Vec2(3.f, -7.f)));
    expectNear(roundTrip, Vec2(3.f, -7.f));

    // Uses inner's own scale but not outer's turn: y runs from -15 to 15.
    Rect box = inner->getBoundingBox();  // in outer space: 20 wide, 30 tall around (10, 0)
    EXPECT_NEAR(box.getMinX(), 0.f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 15.f, 1e-3f);
    EXPECT_NEAR(box.size.width, 20.f, 1e-3f);
    EXPECT_NEAR(box.size.height, 30.f, 1e-3f);
}

// Sorts first, so the names come back in z order without a frame having run.
std::vector<std::string> names(Node* parent) {
    parent->sortAllChildren();
    std::vector<std::string> result;
    for (Node* child : parent->getChildren()) result.push_back(child->getName());
    return result;
}

TEST_F(NodeTest, ZOrderIsStableForEqualKeysAndReorderMovesToTheBack) {
    Node* parent = Node::create();
    for (auto [name, z] : std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 0}, {"c", -1}, {"d", 1}, {"e", 0}})
        parent->addChild(Node::create(), z, name);
    // Lowest z first; a, b and e share 0 and stay in the order they were added.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"c", "a", "b", "e", "d"}));
    // Setting the value it already has still counts as a reorder: a moves behind b and e but stays
    // before d.
    parent->getChildByName("a")->setLocalZOrder(0);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"c", "b", "e", "a", "d"}));
}

TEST_F(NodeTest, LookupAndRemovalWithAndWithoutCleanup) {
    Scene* scene = runEmptyScene();
    Node* kept = Node::create();
    Node* dropped = Node::create();
    scene->addChild(kept, 0, 11);
    scene->addChild(dropped, 0, "dropped");
    EXPECT_EQ(scene->getChildByTag(11), kept);
    EXPECT_EQ(scene->getChildByName("dropped"), dropped);
    EXPECT_EQ(scene->getChildByName("missing"), nullptr);

    kept->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));
    dropped->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));
    // Removal drops the parent's reference, so both nodes are retained in order to be examined
    // afterwards.
    kept->retain();
    kept->removeFromParentAndCleanup(false);
    dropped->retain();
    // Cleans up by default, which stops the action; kept was removed without cleanup and still has
    // its own.
    scene->removeChildByName("dropped");
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(dropped->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(kept->isRunning());

    scene->addChild(kept);
    // Sixty frames make one second. No time passed before the removal, so the whole move of 60 is
    // still to come.
    stepFrames(60);
    EXPECT_NEAR(kept->getPositionX(), 60.f, 1e-3f);
    kept->release();
    dropped->release();
}

// Logs its own name before calling the base class, which passes the event on to the children. That
// order puts "enter parent" ahead of "enter child"; calling the base first would turn it round.
class Tracker : public Node {
public:
    // The result is autoreleased: add it to a parent or retain it to keep it.
    static Tracker* create(std::vector<std::string>* log, const std::string& name) {
        auto* t = new Tracker();
        t->_log = log;
        t->setName(name);
        t->autorelease();
        return t;
    }
    void onEnter() override {
        _log->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        _log->push_back("exit " + getName());
        Node::onExit();
    }

private:
    // Not owned; the vector has to outlive the tracker's last enter or exit.
    std::vector<std::string>* _log = nullptr;
};

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtreeOnce) {
    std::vector<std::string> log;
    Tracker* parent = Tracker::create(&log, "parent");
    parent->addChild(Tracker::create(&log, "child"));
    // Joining a parent that is not in a running scene is no entry yet.
    EXPECT_TRUE(log.empty());
    Scene* scene = runEmptyScene();
    scene->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child"}));
    log.clear();
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit parent", "exit child"}));
}

TEST_F(NodeTest, OpacityAndColourAreInherited) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor(Color3B(255, 0, 128));
    // 128 * 128 / 255 is 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
}

TEST_F(NodeTest, UserObjectIsRetainedUntilReplaced) {
    Node* holder = Node::create();
    holder->retain();
    Node* object = Node::create();
    object->retain();
    holder->setUserObject(object);
    stepFrames(1);  // the pool lets go of its references
    // Created with one reference, raised to three by retain() and setUserObject(), then down to
    // two once the pool has let go of its own.
    EXPECT_EQ(object->getReferenceCount(), 2u);
    EXPECT_EQ(holder->getUserObject(), object);
    holder->setUserObject(nullptr);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    holder->release();
    object->release();
}

}  // namespace
