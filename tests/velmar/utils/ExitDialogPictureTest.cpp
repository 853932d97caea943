#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "utils/ZuExitDialog.h"
#include "utils/ZuUtils.h"
#include "velmar/utils/PromotedApp.h"

using engine::Color4B;
using engine::Image;

namespace {

// Channels may differ this much from the reference: room for the rounding of edge smoothing
// and text rasterising, far too little to hide a misplaced, missing or miscoloured part.
constexpr int kTolerance = 8;

std::string referencePath(const std::string& name) {
    return std::string(BLACKJACK_TEST_DATA) + "/velmar/" + name + ".png";
}

// Compares with the reference picture, or rewrites it when BLACKJACK_UPDATE_REFERENCES=1. On a
// mismatch the picture drawn is written to the working folder as NAME.actual.png.
void expectMatchesReference(const Image& drawn, const std::string& name) {
    const std::string reference = referencePath(name);
    const char* update = std::getenv("BLACKJACK_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(drawn.saveToFile(reference)) << reference;
        return;
    }
    Image* expected = Image::create();
    ASSERT_TRUE(expected->initWithImageFile(reference)) << "no reference picture " << reference;
    ASSERT_EQ(drawn.getWidth(), expected->getWidth());
    ASSERT_EQ(drawn.getHeight(), expected->getHeight());

    const auto& a = drawn.getData();
    const auto& b = expected->getData();
    size_t differing = 0, first = a.size();
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::abs(int(a[i]) - int(b[i])) > kTolerance) {
            ++differing;
            if (first == a.size()) first = i;
        }
    }
    if (differing > 0) {
        const std::string actual = name + ".actual.png";
        drawn.saveToFile(actual);
        size_t pixel = first / 4;
        ADD_FAILURE() << differing << " channels differ from " << reference << " by more than " << kTolerance
                      << ", first at x " << pixel % drawn.getWidth() << ", y " << pixel / drawn.getWidth()
                      << "; drawn picture written to " << actual;
    }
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
