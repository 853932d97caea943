#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/ReferenceImage.h"
#include "utils/ZuExitDialog.h"
#include "utils/ZuUtils.h"
#include "velmar/utils/PromotedApp.h"

using engine::Color4B;
using engine::Image;

namespace {

// Every pixel must find its colour within one pixel: the board's parts sit on half pixels, and
// a rule line missing or recoloured must show.
void expectMatchesReference(const Image& drawn, const std::string& name) {
    auto result = testing_support::compareWithReference(drawn, "velmar/" + name, {8, 0.0, 1});
    EXPECT_TRUE(result.matches) << name << ": " << result.message;
}

// The dialog drawn over a felt-green screen by the offscreen renderer, once its animations are over.
class ExitDialogPictureTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(BLACKJACK_RESOURCES) + "/");
        _offscreen = engine::OffscreenRenderer::create(1280, 720);
        ASSERT_NE(_offscreen, nullptr);
        engine::Director::getInstance()->setRenderer(_offscreen.get());
        runEmptyScene()->addChild(engine::LayerColor::create(Color4B(22, 110, 62, 255)));
    }
    void TearDown() override {
        ZuAppsLinked::destroyInstance();
        EngineFixture::TearDown();
    }

    // Opens the dialog, lets it settle and compares the last frame with the reference.
    void expectDialogMatches(const std::string& reference) {
        ZuUtils::exitAlert();
        stepSeconds(0.2);
        Image* frame = _offscreen->captureFrame();
        ASSERT_NE(frame, nullptr);
        expectMatchesReference(*frame, reference);
    }

    std::unique_ptr<engine::OffscreenRenderer> _offscreen;
};

TEST_F(ExitDialogPictureTest, WithoutAPromotionPicture) { expectDialogMatches("exit_dialog"); }

TEST_F(ExitDialogPictureTest, WithAPromotionPicture) {
    promoteOneApp(writablePath());
    expectDialogMatches("exit_dialog_picture");
}

}  // namespace
