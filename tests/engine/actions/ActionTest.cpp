/*
 * Checks the engine's timed and instant actions by running them on a staged node and reading its
 * position, scale, rotation, opacity or a callback's effect after a set number of frames. Time
 * moves only through stepFrames, at 60 frames to the second, so durations turn into exact frame
 * counts: 0.05 s is 3 frames and 0.5 s is 30. Tests that split a run into several stepFrames calls
 * depend on the running total, so changing a duration means recounting every step after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/scene/Scene.h"
#include "support/StagedNodeFixture.h"

using namespace engine;

namespace {

using ActionTest = testing_support::StagedNodeFixture;

TEST_F(ActionTest, PressAnimationEndsAtFullScaleWithOneCallback) {
    int calls = 0;
    // The callback sits between the two scalings, so it fires while the node is flat, at 0.05 +
    // 0.15 = 0.2 s or frame 12. The whole press lasts 21 frames.
    node->runAction(Sequence::create(DelayTime::create(0.05f), ScaleTo::create(0.15f, 0.f, 1.f),
                                     CallFunc::create([&] { ++calls; }), ScaleTo::create(0.15f, 1.f, 1.f), nullptr));
    stepFrames(3);  // 0.05 s: the delay is over, nothing scaled yet
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.f);
    stepFrames(9);  // 0.2 s: squeezed flat, callback done
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.f);
    EXPECT_EQ(calls, 1);
    stepFrames(9);  // 0.35 s
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ZeroLengthStepsRunOnceEachInOrder) {
    std::vector<std::string> log;
    // The callbacks hold log by reference, so it must outlive the actions.
    auto mark = [&log](const char* what) { return CallFunc::create([&log, what] { log.push_back(what); }); };
    // With no duration to wait out, the whole chain has to finish within a single frame.
    node->runAction(Sequence::create(mark("a"), mark("b"), DelayTime::create(0.f), mark("c"), nullptr));
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    stepFrames(5);
    EXPECT_EQ(log.size(), 3u);

    log.clear();
    node->runAction(Sequence::create(mark("start"), DelayTime::create(0.5f), mark("end"), nullptr));
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    stepFrames(28);  // 29 frames: just short of 0.5 s
    EXPECT_EQ(log.size(), 1u);
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end"}));
}

TEST_F(ActionTest, TagReplacesRunningAction) {
    constexpr int kMoveTag = 7;
    Action* first = MoveTo::create(1.f, Vec2(100.f, 0.f));
    first->setTag(kMoveTag);
    node->runAction(first);
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);

    // The first move is only half done here. Left running, it would compete with the second for
    // the position, and the count below would be 2.
    node->stopActionByTag(kMoveTag);
    Action* second = MoveTo::create(0.5f, Vec2(0.f, 200.f));
    second->setTag(kMoveTag);
    node->runAction(second);
    EXPECT_EQ(node->getActionByTag(kMoveTag), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(30);
    EXPECT_EQ(node->getPosition(), Vec2(0.f, 200.f));
    EXPECT_EQ(node->getActionByTag(kMoveTag), nullptr);
}

TEST_F(ActionTest, SpawnRunsTogetherAndEndsWithTheLongest) {
    bool called = false;
    node->runAction(Spawn::create(MoveBy::create(0.5f, Vec2(10.f, 0.f)), FadeTo::create(1.f, 0),
                                  CallFunc::create([&] { called = true; }), nullptr));
    stepFrames(1);
    EXPECT_TRUE(called);
    stepFrames(29);
    EXPECT_EQ(node->getPosition(), Vec2(10.f, 0.f));
    // Half of the fade from 255 to 0 is 127.5, hence the tolerance of 1.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    stepFrames(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverCarriesTimeAcrossRuns) {
    int runs = 0;
    // One run is 15 frames, so 60 frames give 4 runs. If every restart lost a frame, a run would
    // take 16 and only 3 would fit.
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++runs; }), nullptr)));
    stepFrames(60);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, EaseRotateAndFadeReachTheirEnds) {
    node->setRotation(350.f);
    node->runAction(RotateTo::create(0.5f, 10.f));  // the short way: +20 degrees
    node->runAction(EaseIn::create(MoveTo::create(1.f, Vec2(100.f, 0.f)), 2.f));
    stepFrames(15);
    EXPECT_NEAR(node->getRotation(), 360.f - 10.f + 10.f, 1e-3f);
    stepFrames(15);
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-3f);  // 0.5^2
    // The angle is left at 370 rather than wrapped to 10.
    EXPECT_NEAR(node->getRotation(), 370.f, 1e-3f);
    stepFrames(30);
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 0.f));

    FadeOut* out = FadeOut::create(0.25f);
    node->runAction(Sequence::create(out, out->reverse(), nullptr));
    stepFrames(15);
    EXPECT_EQ(node->getOpacity(), 0);
    stepFrames(15);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTest, ShowHideAndRemoveSelf) {
    node->runAction(Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create(), nullptr));
    stepFrames(1);
    EXPECT_FALSE(node->isVisible());
    stepFrames(6);
    EXPECT_TRUE(node->isVisible());

    node->retain();  // keeps the node readable after the scene lets it go
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), nullptr));
    stepFrames(6);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Balances the retain above. EXPECT failures don't end the test, so this line is still
    // reached.
    node->release();
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsOffStage) {
    Node* offStage = Node::create();
    offStage->runAction(MoveTo::create(0.5f, Vec2(50.f, 0.f)));
    stepFrames(30);
    EXPECT_EQ(offStage->getPosition(), Vec2::ZERO);
    // The 30 frames spent off stage don't count: the move still needs its full 0.5 s from here.
    scene->addChild(offStage);
    stepFrames(30);
    EXPECT_EQ(offStage->getPosition(), Vec2(50.f, 0.f));
}

TEST_F(ActionTest, RemovingTheTargetWithCleanupStopsItsActions) {
    bool called = false;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { called = true; }), nullptr));
    node->removeFromParent();
    // Twice the 6 frames the delay needs, so a surviving action would have fired.
    stepFrames(12);
    EXPECT_FALSE(called);
}

}  // namespace
