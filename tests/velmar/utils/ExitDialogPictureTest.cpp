#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
// and text rasterising, far too little to hide a miscoloured part.
constexpr int kTolerance = 8;

std::string referencePath(const std::string& name) {
    return std::string(BLACKJACK_TEST_DATA) + "/velmar/" + name + ".png";
}

bool near(const Image::Pixel& a, const Image::Pixel& b) {
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
           std::abs(a.b - b.b) <= kTolerance && std::abs(a.a - b.a) <= kTolerance;
}

// The pixels of `picture` with no pixel of `other` near them in colour within one pixel's
// distance. Asked both ways, this lets a part move by a pixel (the rounding of half-pixel
// positions), while a part missing, added, recoloured or moved further shows.
size_t unmatchedPixels(const Image& picture, const Image& other, int& firstX, int& firstY) {
    size_t unmatched = 0;
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            const Image::Pixel pixel = picture.getPixel(x, y);
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy)
                for (int dx = -1; dx <= 1 && !matched; ++dx) matched = near(pixel, other.getPixel(x + dx, y + dy));
            if (!matched && unmatched++ == 0) firstX = x, firstY = y;
        }
    }
    return unmatched;
}

// Compares with the reference picture, or rewrites it when BLACKJACK_UPDATE_REFERENCES=1. On a
// mismatch the picture drawn is written to the system's temporary folder as NAME.actual.png.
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

    int x = 0, y = 0;
    size_t unmatched = unmatchedPixels(drawn, *expected, x, y);
    if (unmatched == 0) unmatched = unmatchedPixels(*expected, drawn, x, y);
    if (unmatched > 0) {
        const std::string actual = (std::filesystem::temp_directory_path() / (name + ".actual.png")).string();
        drawn.saveToFile(actual);
        ADD_FAILURE() << unmatched << " pixels of the drawn dialog and " << reference
                      << " have no counterpart within one pixel, the first at x " << x << ", y " << y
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
