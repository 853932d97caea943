#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "support/EngineFixture.h"

namespace {

using engine::Director;
using testing_support::EngineFixture;

class DirectorDrawingTest : public EngineFixture {};

TEST_F(DirectorDrawingTest, FramesDrawOnlyWhenCapturedUnlessEveryFrameIsAsked) {
    runEmptyScene();
    auto* director = Director::getInstance();

    renderer().resetCounts();
    stepFrames(3);
    EXPECT_EQ(renderer().frames(), 3) << "a director draws every frame by default";

    director->setDrawsEveryFrame(false);
    renderer().resetCounts();
    stepFrames(5);
    EXPECT_EQ(renderer().frames(), 0);

    int captured = 0;
    renderer().captureNextFrame([&captured](engine::Image*) { ++captured; });
    stepFrames(3);
    EXPECT_EQ(renderer().frames(), 1) << "only the frame a capture waits for is drawn";
    EXPECT_EQ(captured, 1);

    director->setDrawsEveryFrame(true);
    renderer().resetCounts();
    stepFrames(2);
    EXPECT_EQ(renderer().frames(), 2);
}

}  // namespace
