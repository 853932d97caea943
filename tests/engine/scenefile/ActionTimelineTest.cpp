/*
 * Plays the animations of one scene file, "timeline.csb", and checks the values they write into
 * its nodes. Each test builds a tree and its timeline from the same bytes, runs the timeline as an
 * action on the tree's root and steps frames, so that a step moves the animation on by one frame.
 * The animation "in" covers frames 0 to 30 and "out" frames 30 to 60, and the expected numbers
 * follow from these ranges.
 */
#include <gtest/gtest.h>

#include "engine/actions/Easing.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ActionTimeline.h"
#include "engine/scenefile/CSLoader.h"
#include "engine/scenefile/NodePath.h"
#include "engine/scenefile/SceneFileTestData.h"
#include "support/EngineFixture.h"

namespace {

using engine::ActionTimeline;
using engine::Color3B;
using engine::CSLoader;
using engine::Node;
using engine::Vec2;

// A tree of "timeline.csb" in the running scene with its own timeline running on its root, the
// way screens get theirs.
struct PlayingTree {
    Node* root = nullptr;
    ActionTimeline* timeline = nullptr;
    // Looked up by path at each call, so it reflects the tree as it is at that moment.
    Node* box() const { return engine::findNodeByPath(root, "panel/box"); }
};

class ActionTimelineTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runEmptyScene();
    }

    // The timeline only advances once it runs on the root and the root is in the running scene. It
    // starts idle: a test has to call play() itself.
    PlayingTree addTree() {
        auto bytes = sceneFileBytes("timeline.csb");
        PlayingTree tree{CSLoader::createNode(bytes), CSLoader::createTimeline(bytes)};
        // An EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(tree.root && tree.timeline);
        tree.root->runAction(tree.timeline);
        tree.root->setUserObject(tree.timeline);
        scene->addChild(tree.root);
        return tree;
    }

    engine::Scene* scene = nullptr;
};

// The state of the box at frame 30, the last key frame of "in"; shared by the tests that play it
// to the end by different ways.
void expectEndOfIn(Node* box) {
    EXPECT_EQ(box->getPosition(), Vec2(300, 60));
    EXPECT_FLOAT_EQ(box->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(box->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(box->getRotation(), 90.f);
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getColor(), Color3B(255, 128, 0));
}

TEST_F(ActionTimelineTest, AnimationsKeepTheirFrameRanges) {
    PlayingTree tree = addTree();
    engine::AnimationInfo in = tree.timeline->getAnimationInfo("in");
    EXPECT_EQ(in.name, "in");
    EXPECT_EQ(in.startIndex, 0);
    EXPECT_EQ(in.endIndex, 30);
    EXPECT_EQ(tree.timeline->getAnimationInfo("out").startIndex, 30);
    // An unknown name gives an empty record, with no name and an end of 0, and not an error.
    EXPECT_TRUE(tree.timeline->getAnimationInfo("nothing").name.empty());
    EXPECT_EQ(tree.timeline->getAnimationInfo("nothing").endIndex, 0);
}

TEST_F(ActionTimelineTest, ThirtyFramesLastHalfASecondAndEndOnTheLastKeyFrame) {
    PlayingTree tree = addTree();
    tree.timeline->play("in", false);
    EXPECT_TRUE(tree.timeline->isPlaying());
    // Starting shows the first frame at once.
    EXPECT_EQ(tree.box()->getOpacity(), 0);
    EXPECT_FALSE(tree.box()->isVisible());

    // The 29th step shows frame 29 and still plays; the 30th reaches the end frame and stops
    // there.
    stepFrames(29);
    EXPECT_TRUE(tree.timeline->isPlaying());
    EXPECT_EQ(tree.timeline->getCurrentFrame(), 29);
    stepFrames(1);
    EXPECT_FALSE(tree.timeline->isPlaying());
    EXPECT_EQ(tree.timeline->getCurrentFrame(), 30);
    expectEndOfIn(tree.box());
    // An empty path is the root itself.
    EXPECT_FLOAT_EQ(tree.root->getRotation(), 10.f);

    // A finished animation must leave its last values in place and not run on into "out", which
    // begins at the same frame.
    stepSeconds(1.0);
    expectEndOfIn(tree.box());
}

TEST_F(ActionTimelineTest, ValuesInterpolateLinearlyOrEased) {
    PlayingTree tree = addTree();
    tree.timeline->play("in", false);
    // Frame 15 is half of 30: the position is half of (300, 60), the rotation half of 90, and the
    // colour half of (255, 128, 0), with 127.5 rounded up to 128.
    stepFrames(15);
    EXPECT_TRUE(tree.box()->getPosition().fuzzyEquals(Vec2(150, 30), 1e-3f));
    EXPECT_NEAR(tree.box()->getRotation(), 45.f, 1e-3f);
    EXPECT_EQ(tree.box()->getColor(), Color3B(128, 64, 0));
    // Visibility switches at its key frame (20) and not before.
    EXPECT_FALSE(tree.box()->isVisible());
    // Eased in: a quarter of the way at half the time.
    EXPECT_NEAR(engine::findNodeByPath(tree.root, "eased")->getPositionX(), 25.f, 1e-3f);
    // The expected value comes from the engine's own ease(), so this checks that the file's easing
    // is applied, not the shape of the curve.
    EXPECT_NEAR(engine::findNodeByPath(tree.root, "bounced")->getPositionX(),
                100.f * engine::ease(engine::Easing::BounceOut, 0.5f), 1e-3f);
    EXPECT_EQ(engine::findNodeByPath(tree.root, "held")->getPositionX(), 0.f) << "held until the next key frame";
    stepFrames(5);
    EXPECT_TRUE(tree.box()->isVisible());
}

TEST_F(ActionTimelineTest, ALoopedAnimationWrapsToItsStart) {
    PlayingTree tree = addTree();
    tree.timeline->play("out", true);
    // "out" starts at 30, so 35 steps lead to 65; that is 5 past the end at 60 and wraps to 30 + 5
    // = 35.
    stepFrames(35);
    EXPECT_TRUE(tree.timeline->isPlaying());
    EXPECT_EQ(tree.timeline->getCurrentFrame(), 35);
    // Frame 35 of "out": a sixth of the way back from (300, 60).
    EXPECT_TRUE(tree.box()->getPosition().fuzzyEquals(Vec2(250, 50), 1e-3f));
    // Sixty more steps are two full rounds of 30 frames, so the frame is the same again.
    stepFrames(60);
    EXPECT_EQ(tree.timeline->getCurrentFrame(), 35);
}

TEST_F(ActionTimelineTest, TwoTreesFromTheSameBytesAnimateIndependently) {
    PlayingTree first = addTree();
    PlayingTree second = addTree();
    first.timeline->play("in", false);
    stepFrames(30);
    expectEndOfIn(first.box());
    EXPECT_FALSE(second.timeline->isPlaying());
    EXPECT_EQ(second.box()->getPosition(), Vec2::ZERO);
    // Playing "in" sets the opacity to 0 at its first frame, so 255 here shows that nothing from
    // the first tree's timeline reached the second.
    EXPECT_EQ(second.box()->getOpacity(), 255);

    second.timeline->play("in", false);
    stepFrames(10);
    EXPECT_EQ(second.timeline->getCurrentFrame(), 10);
    // The first timeline has ended and stays at its last frame while the second one runs.
    EXPECT_EQ(first.timeline->getCurrentFrame(), 30);
}

TEST_F(ActionTimelineTest, AClonePlaysOnItsOwnTree) {
    PlayingTree tree = addTree();
    // The clone takes over the animation ranges but animates the tree whose root it is run on.
    ActionTimeline* copy = tree.timeline->clone();
    EXPECT_EQ(copy->getAnimationInfo("out").endIndex, 60);
    Node* other = CSLoader::createNode(sceneFileBytes("timeline.csb"));
    other->runAction(copy);
    scene->addChild(other);
    copy->play("in", false);
    stepFrames(30);
    expectEndOfIn(engine::findNodeByPath(other, "panel/box"));
    EXPECT_EQ(tree.box()->getPosition(), Vec2::ZERO);
}

TEST_F(ActionTimelineTest, ANodeRemovedFromTheTreeIsStillSafeToAnimate) {
    PlayingTree tree = addTree();
    tree.timeline->play("in", false);
    // Takes the box away together with its panel while tracks still refer to it; the timeline must
    // go on counting to frame 30 and end normally.
    engine::findNodeByPath(tree.root, "panel")->removeFromParent();
    stepFrames(30);
    EXPECT_FALSE(tree.timeline->isPlaying());
}

TEST_F(ActionTimelineTest, PauseHoldsTheFrameAndUnknownNamesChangeNothing) {
    PlayingTree tree = addTree();
    tree.timeline->play("in", false);
    stepFrames(10);
    tree.timeline->pause();
    stepFrames(10);
    EXPECT_EQ(tree.timeline->getCurrentFrame(), 10);
    // The unknown name leaves both the paused frame and the chosen range alone, so resuming at 10
    // and stepping 20 more frames ends "in" at 30.
    tree.timeline->play("missing", true);
    EXPECT_FALSE(tree.timeline->isPlaying());
    tree.timeline->resume();
    stepFrames(20);
    expectEndOfIn(tree.box());

    // Jumping to a frame writes its values at once, with no step needed: opacity 0 is the first
    // key frame of "in".
    tree.timeline->gotoFrameAndPause(0);
    EXPECT_EQ(tree.box()->getOpacity(), 0);
    EXPECT_FALSE(tree.timeline->isPlaying());
}

}  // namespace
