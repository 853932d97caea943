/*
 * Checks that a requested screen capture waits for the next drawn frame, saves it and reports once
 * through its callback, and that failures are reported too. The fixture sets up a 64 x 48 scene
 * and builds an offscreen backend, but a test must install a backend with drawWith; until then the
 * base fixture's null backend is in use. The last test draws the scene through a hidden window as
 * well and expects the same bytes from both.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SdlWindowRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/utils/ScreenCapture.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A red frame with a green square in its bottom-left quarter.
class ScreenCaptureTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* director = Director::getInstance();
        View* view = View::create("capture");
        view->setFrameSize(64.f, 48.f);
        view->setDesignResolutionSize(64.f, 48.f, ResolutionPolicy::NO_BORDER);
        director->setOpenGLView(view);
        director->setClearColor(Color4B(255, 0, 0, 255));
        Scene* scene = runEmptyScene();
        // The layer keeps its place at the origin, the bottom-left corner, and covers half the
        // width and half the height.
        scene->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 32.f, 24.f));
    }

    // Backends outlive the director's last frame.
    void TearDown() override {
        EngineFixture::TearDown();
        offscreen.reset();
        window.reset();
    }

    void drawWith(Renderer* backend) { Director::getInstance()->setRenderer(backend); }

    // An ASSERT here leaves only this helper, so the calling test carries on after a wrong size.
    static void expectShowsTheScene(const Image& frame) {
        ASSERT_EQ(frame.getWidth(), 64);
        ASSERT_EQ(frame.getHeight(), 48);
        // Rows count from the top: (48, 8) is in the upper right, outside the layer, and (8, 40)
        // is in the lower left, inside its 32 x 24. A picture saved upside down would fail both.
        Image::Pixel top = frame.getPixel(48, 8), bottomLeft = frame.getPixel(8, 40);
        EXPECT_EQ((std::vector<int>{top.r, top.g, top.b}), (std::vector<int>{255, 0, 0}));
        EXPECT_EQ((std::vector<int>{bottomLeft.r, bottomLeft.g, bottomLeft.b}), (std::vector<int>{0, 255, 0}));
    }

    struct Outcome {
        int calls = 0;
        bool succeeded = false;
        std::string file;
    };
    // The callback holds a reference, so the Outcome must live until the frame that runs it; the
    // tests keep it as a local and step frames before returning.
    static std::function<void(bool, const std::string&)> recordInto(Outcome& outcome) {
        return [&outcome](bool succeeded, const std::string& file) {
            ++outcome.calls;
            outcome.succeeded = succeeded;
            outcome.file = file;
        };
    }

    std::unique_ptr<OffscreenRenderer> offscreen = OffscreenRenderer::create(64, 48);
    std::unique_ptr<SdlWindowRenderer> window;
};

TEST_F(ScreenCaptureTest, SavesTheNextFrameIntoTheWritableFolder) {
    ASSERT_NE(offscreen, nullptr);
    drawWith(offscreen.get());
    Outcome outcome;
    utils::captureScreen(recordInto(outcome), "shot.png");
    EXPECT_EQ(outcome.calls, 0) << "the capture waits for a frame to be drawn";

    // The second frame shows that the request is used up by the first: a repeated capture would
    // make the count 2.
    stepFrames(2);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.file, writablePath() + "shot.png");
    Image* saved = Image::create();
    ASSERT_TRUE(saved->initWithImageFile(outcome.file));
    expectShowsTheScene(*saved);
    EXPECT_FALSE(saved->hasTransparency());
}

TEST_F(ScreenCaptureTest, ABackendWithoutPixelsOrAnUnwritablePathReportsFailure) {
    Outcome noPixels;  // the fixture's null backend
    utils::captureScreen(recordInto(noPixels), "shot.png");
    stepFrames(1);
    EXPECT_EQ(noPixels.calls, 1);
    EXPECT_FALSE(noPixels.succeeded);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writablePath() + "shot.png"));

    drawWith(offscreen.get());
    Outcome badFolder;
    // A full path is used as it stands, unlike the bare name above. Its folders do not exist, so
    // the save has to fail, and the callback must still run.
    utils::captureScreen(recordInto(badFolder), writablePath() + "missing/folder/shot.png");
    stepFrames(1);
    EXPECT_EQ(badFolder.calls, 1);
    EXPECT_FALSE(badFolder.succeeded);
}

// The window backend reads back what it drew, like the offscreen one. SDL's dummy video driver
// gives a window without a display.
TEST_F(ScreenCaptureTest, WindowFrameReadsBackLikeTheOffscreenOne) {
    // This has to happen before the window is created, because SDL chooses its video driver when
    // video starts. A driver already set in the environment is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindowRenderer::Options options;
    options.width = 64;
    options.height = 48;
    options.vsync = false;
    options.hidden = true;
    window = SdlWindowRenderer::create(options);
    if (!window) GTEST_SKIP() << "no window: " << SDL_GetError();
    drawWith(window.get());
    stepFrames(1);
    Image* fromWindow = window->captureFrame();
    ASSERT_NE(fromWindow, nullptr);
    expectShowsTheScene(*fromWindow);
    fromWindow->retain();  // past the frame's autorelease pool

    drawWith(offscreen.get());
    stepFrames(1);
    Image* fromSurface = offscreen->captureFrame();
    ASSERT_NE(fromSurface, nullptr);
    // Whole buffers are compared, so alpha and row order must agree as well as the colours.
    EXPECT_EQ(fromWindow->getData(), fromSurface->getData());
    // Balances the retain above, which kept the first picture alive while the second frame was
    // stepped.
    fromWindow->release();
}

}  // namespace
