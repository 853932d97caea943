/*
 * Checks the easing curves first as plain functions and then through the ease actions that apply
 * them to a move. The first two tests call ease() directly, over a shared list of curves and a
 * table of sample values. The fixture test runs actions on a staged node and reads its position
 * after a number of frames, where 60 frames make up a one-second action.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"
#include "support/StagedNodeFixture.h"

namespace {

using namespace engine;

// A curve has to be listed here to be covered by the test of ends and reverses.
const Easing kAll[] = {
    Easing::Linear,       Easing::QuadIn,     Easing::QuadOut,   Easing::QuadInOut,   Easing::CubicIn,
    Easing::CubicOut,     Easing::CubicInOut, Easing::SineIn,    Easing::SineOut,     Easing::SineInOut,
    Easing::BackIn,       Easing::BackOut,    Easing::BackInOut, Easing::ElasticIn,   Easing::ElasticOut,
    Easing::ElasticInOut, Easing::BounceIn,   Easing::BounceOut, Easing::BounceInOut,
};

TEST(EasingTest, EveryCurveRunsFromStartToEndAndItsReverseMirrorsIt) {
    for (Easing e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(ease(e, 0.f), 0.f, 1e-5f);
        EXPECT_NEAR(ease(e, 1.f), 1.f, 1e-5f);
        // For QuadIn at t = 0.25 the reversed curve must give 1 - 0.75 * 0.75 = 0.4375, which is
        // QuadOut at that point.
        for (float t = 0.05f; t < 1.f; t += 0.1f) EXPECT_NEAR(ease(reversed(e), t), 1.f - ease(e, 1.f - t), 1e-4f);
    }
}

TEST(EasingTest, CurvesHaveTheirShape) {
    struct Case {
        Easing easing;
        float t;
        float expected;
    };
    // BounceOut is sampled where its first arc touches the end value, and BackIn where it has
    // dipped below its start.
    const Case cases[] = {
        {Easing::QuadIn, 0.5f, 0.25f},    {Easing::QuadOut, 0.5f, 0.75f},   {Easing::CubicIn, 0.5f, 0.125f},
        {Easing::CubicOut, 0.5f, 0.875f}, {Easing::SineIn, 0.5f, 0.29289f}, {Easing::QuadInOut, 0.25f, 0.125f},
        {Easing::CubicInOut, 0.5f, 0.5f}, {Easing::SineInOut, 0.5f, 0.5f},  {Easing::BounceOut, 1.f / 2.75f, 1.f},
        {Easing::BackIn, 0.3f, -0.0804f},
    };
    for (const Case& c : cases) EXPECT_NEAR(ease(c.easing, c.t), c.expected, 1e-3f) << static_cast<int>(c.easing);
    // Back overshoots past the end before settling; elastic springs around it.
    EXPECT_GT(ease(Easing::BackOut, 0.7f), 1.f);
    EXPECT_GT(ease(Easing::ElasticOut, 0.1f), 1.f);
}

using EaseActionTest = testing_support::StagedNodeFixture;

TEST_F(EaseActionTest, AnEaseActionReshapesItsInnerActionAndReversesWithTheReversedCurve) {
    node->runAction(EaseQuadIn::create(MoveTo::create(1.f, Vec2(100.f, 0.f))));
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-3f);
    stepFrames(30);
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 0.f));

    // The first move left y at 0. Thirty frames in, out has covered 1 - 0.5 * 0.5 = 0.75 of the
    // way up. Sixty frames later back is half done and has covered 0.5 * 0.5 = 0.25 of the way
    // down.
    auto* out = EaseQuadOut::create(MoveBy::create(1.f, Vec2(0.f, 100.f)));
    auto* back = out->reverse();
    static_assert(std::is_same_v<decltype(back), EaseQuadIn*>);
    node->runAction(Sequence::create(out, back, nullptr));
    stepFrames(30);
    EXPECT_NEAR(node->getPositionY(), 75.f, 1e-3f);
    stepFrames(60);
    EXPECT_NEAR(node->getPositionY(), 100.f - 25.f, 1e-3f) << "half-way back, easing in from the top";
    stepFrames(30);
    EXPECT_NEAR(node->getPositionY(), 0.f, 1e-3f);
}

}  // namespace
