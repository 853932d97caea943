/*
 * Checks timed and per-frame callbacks by stepping a known number of frames and counting the
 * calls. A frame lasts 1/60 of a second, so intervals turn into frame counts: 0.25 seconds are 15
 * frames and 0.5 seconds are 30. The tests cover named callbacks on a staged node, the update of a
 * node that enters and leaves the scene, and a director whose loop is stopped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "support/StagedNodeFixture.h"

using namespace engine;

namespace {

using SchedulerTest = testing_support::StagedNodeFixture;

TEST_F(SchedulerTest, QuarterSecondTickFiresEveryFifteenFramesWithElapsedTime) {
    std::vector<unsigned long> frames;
    std::vector<float> elapsed;
    auto* director = Director::getInstance();
    unsigned long start = director->getTotalFrames();
    node->schedule(
        [&](float dt) {
            // The frame being run is not yet in the total when the callback fires. On the 15th
            // frame the difference is 14, and adding 1 gives the frame's own number.
            frames.push_back(director->getTotalFrames() - start + 1);
            elapsed.push_back(dt);
        },
        0.25f, "tick");
    stepFrames(60);
    EXPECT_EQ(frames, (std::vector<unsigned long>{15, 30, 45, 60}));
    for (float dt : elapsed) EXPECT_NEAR(dt, 0.25f, 1e-4f);
}

TEST_F(SchedulerTest, EveryFrameOnceAndUnscheduleFromInside) {
    int everyFrame = 0, once = 0, selfStopping = 0;
    node->schedule(
        [&](float dt) {
            ++everyFrame;
            EXPECT_NEAR(dt, 1.f / 60.f, 1e-6f);
        },
        0.f, "frame");
    node->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    node->schedule(
        [&](float) {
            // The callback removes itself on its second call, and the 58 frames that follow must
            // not reach it again.
            if (++selfStopping == 2) node->unschedule("self");
        },
        0.f, "self");
    // The one-shot is due on frame 30, so after 29 it is still waiting. The 31 frames after that
    // run it and go on long enough for an unwanted second call to show.
    stepFrames(29);
    EXPECT_EQ(once, 0);
    stepFrames(31);
    EXPECT_EQ(everyFrame, 60);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(selfStopping, 2);
    EXPECT_FALSE(node->isScheduled("self"));
    EXPECT_TRUE(node->isScheduled("frame"));
}

class Counter : public Node {
public:
    static Counter* create() {
        auto* counter = new Counter();
        // The pool now holds the only reference, so a caller that wants the node past this frame
        // must retain it or add it to a parent.
        counter->autorelease();
        return counter;
    }
    void update(float) override { ++updates; }
    int updates = 0;
};

TEST_F(SchedulerTest, UpdateRunsOnlyWhileTheNodeIsRunning) {
    Counter* counter = Counter::create();
    counter->retain();  // kept alive while off stage
    counter->scheduleUpdate();
    stepFrames(5);
    EXPECT_EQ(counter->updates, 0);
    scene->addChild(counter);
    stepFrames(5);
    EXPECT_EQ(counter->updates, 5);
    // Passing false keeps the scheduled update, so adding the node again below resumes it without
    // a second scheduleUpdate().
    counter->removeFromParentAndCleanup(false);
    stepFrames(5);
    EXPECT_EQ(counter->updates, 5);
    scene->addChild(counter);
    // The scene holds the node again, so the test can give up its own reference.
    counter->release();
    stepFrames(2);
    EXPECT_EQ(counter->updates, 7);
    counter->unscheduleUpdate();
    stepFrames(2);
    EXPECT_EQ(counter->updates, 7);
}

TEST_F(SchedulerTest, StoppedFrameLoopRunsNothingAndResumesWithoutAJump) {
    auto* director = Director::getInstance();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.f, "tick");
    director->stopAnimation();
    stepFrames(10);
    EXPECT_EQ(ticks, 0);
    // Read after the ten stopped steps, so the restart has to add exactly one frame and make up
    // for none of them.
    long drawn = renderer().frames();
    director->startAnimation();
    stepFrames(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(renderer().frames(), drawn + 1);
}

}  // namespace
