/*
 * Checks how ZuUtils shares a packaged picture and a screenshot. Packaged pictures are copied from
 * the resource root into Config's share folder, and the message sent to the peer names the copy. A
 * screenshot is saved to the writable folder when a frame is drawn, so those tests step frames
 * before they look for a message. The failure cases differ: a missing packaged picture is still
 * announced, an unsaved screenshot is not.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Config.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/RecordingBridgePeer.h"
#include "utils/ZuUtils.h"

using engine::Value;
using engine::ValueMap;

namespace {

// Packaged pictures under a resource root of their own, shared into a folder of their own.
class ZuUtilsSharingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Paths are joined by plain concatenation here and in the tests, so both folder names have
        // to end in a separator.
        _resources = testing_support::makeTempFolder();
        _shared = testing_support::makeTempFolder();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(_resources);
        Config::SHARE_IMAGE_FOLDER = _shared;
        engine::Image* picture = engine::Image::create();
        // Four RGBA pixels, 2 * 2 * 4 = 16 bytes, each byte 200. A failed assertion in SetUp keeps
        // the test body from running.
        ASSERT_TRUE(picture->initWithRawData(std::vector<uint8_t>(2 * 2 * 4, 200), 2, 2));
        ASSERT_TRUE(picture->saveToFile(_resources + "win.png"));
    }
    void TearDown() override {
        // SHARE_IMAGE_FOLDER is a global and would otherwise go on naming the folder removed
        // below.
        Config::restoreDefaults();
        testing_support::removeFolder(_resources);
        testing_support::removeFolder(_shared);
        EngineFixture::TearDown();
    }

    std::string _resources, _shared;
    // Built anew with the fixture object for each test, so a test can count envelopes from zero.
    testing_support::RecordingBridgePeer peer;
};

TEST_F(ZuUtilsSharingTest, ThePictureIsCopiedOnceAndShared) {
    ZuUtils::getInstance()->shareImage("I won!", "win.png");
    EXPECT_EQ(peer.last().name, "shareIntend");
    EXPECT_EQ(peer.last().params, Value(ValueMap{{"image", Value(_shared + "win.png")}, {"text", Value("I won!")}}));
    // The copy is decoded again, which shows that a whole picture arrived and not just a file of
    // that name.
    engine::Image* copy = engine::Image::create();
    ASSERT_TRUE(copy->initWithImageFile(_shared + "win.png"));
    EXPECT_EQ(copy->getWidth(), 2);

    // A copy already there is left as it is.
    std::ofstream(_shared + "win.png") << "kept";
    // The temporary stream above closed at the end of its statement, so "kept" is on disk by now.
    // The third argument is appended to the text: "Beat " and "me" give "Beat me".
    ZuUtils::getInstance()->shareTwitter("Beat ", "win.png", "me");
    EXPECT_EQ(peer.last().name, "shareTwitter");
    EXPECT_EQ(peer.last().params, Value(ValueMap{{"image", Value(_shared + "win.png")}, {"text", Value("Beat me")}}));
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(_shared + "win.png"), "kept");
}

TEST_F(ZuUtilsSharingTest, AMissingPictureIsStillAskedToBeShared) {
    ZuUtils::getInstance()->shareImage("text", "missing.png");
    EXPECT_EQ(peer.last().params.asValueMap().at("image"), Value(_shared + "missing.png"));
    // The message names the path the copy would have had, but no empty file may be left there.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(_shared + "missing.png"));
}

TEST_F(ZuUtilsSharingTest, AScreenshotIsSharedOnceTheNextFrameIsSaved) {
    auto offscreen = engine::OffscreenRenderer::create(64, 36);
    ASSERT_NE(offscreen, nullptr);
    // The director gets a bare pointer; `offscreen` keeps ownership and has to outlive the frames
    // stepped below.
    engine::Director::getInstance()->setRenderer(offscreen.get());
    runEmptyScene()->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255)));

    ZuUtils::getInstance()->shareThisScreen("Blackjack!", "shot.png");
    // Nothing may be sent yet, as the picture does not exist until a frame has been drawn.
    EXPECT_TRUE(peer.envelopes().empty());
    stepFrames(1);
    ASSERT_EQ(peer.envelopes().size(), 1u);
    EXPECT_EQ(peer.last().name, "shareIntend");
    EXPECT_EQ(peer.last().params,
              Value(ValueMap{{"image", Value(writablePath() + "shot.png")}, {"text", Value("Blackjack!")}}));
    engine::Image* shot = engine::Image::create();
    ASSERT_TRUE(shot->initWithImageFile(writablePath() + "shot.png"));
    // The layer is pure blue, so a blue of 255 shows that the saved file holds the drawn frame.
    EXPECT_EQ(shot->getPixel(10, 10).b, 255);
}

TEST_F(ZuUtilsSharingTest, AScreenshotThatCannotBeSavedIsNotShared) {
    // The test's renderer keeps no pixels, as a device that cannot read its frame back.
    runEmptyScene();
    ZuUtils::getInstance()->shareThisScreen("lost", "shot.png");
    // One frame is enough when saving works; the second would expose a message sent late.
    stepFrames(2);
    EXPECT_TRUE(peer.envelopes().empty());

    // Nor can a file be written outside any folder that exists.
    auto offscreen = engine::OffscreenRenderer::create(8, 8);
    ASSERT_NE(offscreen, nullptr);
    // This renderer does keep pixels, which leaves the path as the reason for the failure.
    engine::Director::getInstance()->setRenderer(offscreen.get());
    ZuUtils::getInstance()->shareThisScreen("lost", writablePath() + "missing/folder/shot.png");
    stepFrames(2);
    EXPECT_TRUE(peer.envelopes().empty());
}

}  // namespace
