/*
 * Counts the frames the renderer draws while the director steps, to pin down when a step leads to
 * drawing. One test switches drawing every frame off and on, the other has the director skip
 * frames that would look the same as the last. The count adds up over steps, so it is reset before
 * each measurement.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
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
    // The capture is served by the first of the three frames. The other two have nothing waiting
    // for them, so the callback runs once and the count stops at 1.
    renderer().captureNextFrame([&captured](engine::Image*) { ++captured; });
    stepFrames(3);
    EXPECT_EQ(renderer().frames(), 1) << "only the frame a capture waits for is drawn";
    EXPECT_EQ(captured, 1);

    director->setDrawsEveryFrame(true);
    renderer().resetCounts();
    stepFrames(2);
    EXPECT_EQ(renderer().frames(), 2);
}

// With skipping on, a frame is drawn only when it would draw something else than the last one.
TEST_F(DirectorDrawingTest, UnchangedFramesAreSkippedAndEveryChangeDrawsAgain) {
    engine::Scene* scene = runEmptyScene();
    auto* director = Director::getInstance();
    // Makes a 4 by 4 image with 4 bytes a pixel, each set to the same shade. Images of two shades
    // then differ in content but not in size.
    auto pixels = [](uint8_t shade) {
        engine::Image* image = engine::Image::create();
        image->initWithRawData(std::vector<uint8_t>(4 * 4 * 4, shade), 4, 4);
        return image;
    };
    engine::Texture2D* texture = engine::Texture2D::createWithImage(pixels(10));
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    scene->addChild(sprite);
    director->setSkipsUnchangedFrames(true);

    const auto framesDrawnIn = [&](int frames) {
        renderer().resetCounts();
        stepFrames(frames);
        return renderer().frames();
    };
    EXPECT_EQ(framesDrawnIn(5), 1) << "the first frame draws, the unchanged ones after it do not";
    EXPECT_FALSE(director->wasFrameDrawn());

    // The changes build on each other and their order matters: the sprite is hidden and then shown
    // again before the texture is altered, so the new pixels and the filter apply to a sprite that
    // is on screen.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"moved", [&] { sprite->setPosition(3.f, 4.f); }},
        {"faded", [&] { sprite->setOpacity(100); }},
        {"hidden", [&] { sprite->setVisible(false); }},
        {"shown again", [&] { sprite->setVisible(true); }},
        {"new pixels", [&] { texture->initWithImage(pixels(200)); }},
        {"another filter", [&] { texture->setAliasTexParameters(); }},
        {"the picture lost", [&] { director->redrawNextFrame(); }},
        {"a capture", [&] { renderer().captureNextFrame([](engine::Image*) {}); }},
    };
    for (const auto& c : changes) {
        c.make();
        // Three frames tell two errors apart: a count of 0 means the change was missed, and a
        // count above 1 means that drawing did not settle after it.
        EXPECT_EQ(framesDrawnIn(3), 1) << c.change;
    }
    director->setSkipsUnchangedFrames(false);
    EXPECT_EQ(framesDrawnIn(3), 3);
}

}  // namespace
