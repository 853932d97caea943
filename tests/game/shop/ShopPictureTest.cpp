/*
 * Draws the shop's layers with the software renderer and compares the frames with stored reference
 * pictures. SetUp sizes the view, installs an offscreen renderer of the same size and loads the
 * art and catalogue, since the layers made later draw from them. A test then adds a layer, lets
 * time run and names the moment, and expectFrameMatches draws one more frame and compares it.
 * Moment and screen name together pick the reference.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "game/shop/ShopFixture.h"
#include "lobby/CasinoData.h"
#include "shop/AskBuyCoin.h"
#include "shop/AskWelcomePack.h"
#include "shop/DataCoin.h"
#include "shop/LayerCoin.h"
#include "shop/LayerSorry.h"
#include "shop/MyPurchase.h"
#include "support/Kit.h"
#include "support/ReferenceImage.h"

namespace {

// The name becomes part of both the reference picture's path and the generated test's name, so
// renaming a screen means renaming its pictures.
struct Screen {
    const char* name;
    int width;
    int height;
};

// The store, the waiting indicator and the offers with the packaged art and catalogue, drawn by
// the software renderer on a wide and a 4:3 screen.
class ShopPictureTest : public shop_testing::ShopFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        const Screen& screen = GetParam();
        auto* view = engine::Director::getInstance()->getOpenGLView();
        view->setFrameSize(static_cast<float>(screen.width), static_cast<float>(screen.height));
        view->setDesignResolutionSize(1280.f, 720.f, engine::ResolutionPolicy::NO_BORDER);
        _offscreen = engine::OffscreenRenderer::create(screen.width, screen.height);
        ASSERT_NE(_offscreen, nullptr);
        engine::Director::getInstance()->setRenderer(_offscreen.get());
        // An exact integer ratio test: 1024 * 3 equals 768 * 4, so that screen uses cos_ipad,
        // while 3840 against 2880 gives cos. It comes before the loads below, which use relative
        // paths.
        engine::FileUtils::getInstance()->setSearchPaths({screen.width * 3 == screen.height * 4 ? "cos_ipad" : "cos"});
        Kit::loadResource("data/loading.json");
        DataCoin::share()->load("data/store_data.xml");
        setChips(12500);
    }
    void expectFrameMatches(const std::string& moment) {
        stepFrames(1);
        engine::Image* frame = _offscreen->captureFrame();
        ASSERT_NE(frame, nullptr);
        auto result = testing_support::compareWithReference(*testing_support::quarterSize(*frame),
                                                            std::string("game/shop/") + moment + "_" + GetParam().name,
                                                            {16, 0.005, 1});
        EXPECT_TRUE(result.matches) << result.message;
    }

    std::unique_ptr<engine::OffscreenRenderer> _offscreen;
};

TEST_P(ShopPictureTest, TheStoreAndItsWaitingIndicator) {
    LayerCoin::create()->addToCurrentScene();
    stepSeconds(0.2);
    expectFrameMatches("store");
    // The fake store only records this purchase and reports nothing back, so the indicator is
    // still up when the frame is taken.
    tap({"listview", "item", "button"});
    stepSeconds(0.2);
    expectFrameMatches("waiting");
}

TEST_P(ShopPictureTest, TheOffers) {
    setVideoReady(true);
    AskWelcomePack::create()->addToCurrentScene();
    stepSeconds(0.2);
    expectFrameMatches("welcome_pack");
    // A new empty scene keeps the previous offer out of the next picture.
    runEmptyScene();
    AskBuyCoin::create()->addToCurrentScene();
    stepSeconds(0.2);
    expectFrameMatches("buy_coins");
    runEmptyScene();
    openSorry("50000");
    stepSeconds(0.2);
    expectFrameMatches("sorry");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopPictureTest,
                         ::testing::Values(Screen{"1280x720", 1280, 720}, Screen{"1024x768", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
