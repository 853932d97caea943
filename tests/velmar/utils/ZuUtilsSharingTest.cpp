#include <gtest/gtest.h>

#include <fstream>

#include "Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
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
        _resources = testing_support::makeTempFolder();
        _shared = testing_support::makeTempFolder();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(_resources);
        Config::SHARE_IMAGE_FOLDER = _shared;
        engine::Image* picture = engine::Image::create();
        ASSERT_TRUE(picture->initWithRawData(std::vector<uint8_t>(2 * 2 * 4, 200), 2, 2));
        ASSERT_TRUE(picture->saveToFile(_resources + "win.png"));
    }
    void TearDown() override {
        Config::restoreDefaults();
        testing_support::removeFolder(_resources);
        testing_support::removeFolder(_shared);
        EngineFixture::TearDown();
    }

    std::string _resources, _shared;
    testing_support::RecordingBridgePeer peer;
};

TEST_F(ZuUtilsSharingTest, ThePictureIsCopiedOnceAndShared) {
    ZuUtils::getInstance()->shareImage("I won!", "win.png");
    EXPECT_EQ(peer.last().name, "shareIntend");
    EXPECT_EQ(peer.last().params, Value(ValueMap{{"image", Value(_shared + "win.png")}, {"text", Value("I won!")}}));
    engine::Image* copy = engine::Image::create();
    ASSERT_TRUE(copy->initWithImageFile(_shared + "win.png"));
    EXPECT_EQ(copy->getWidth(), 2);

    // A copy already there is left as it is.
    std::ofstream(_shared + "win.png") << "kept";
    ZuUtils::getInstance()->shareTwitter("Beat ", "win.png", "me");
    EXPECT_EQ(peer.last().name, "shareTwitter");
    EXPECT_EQ(peer.last().params, Value(ValueMap{{"image", Value(_shared + "win.png")}, {"text", Value("Beat me")}}));
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(_shared + "win.png"), "kept");
}

TEST_F(ZuUtilsSharingTest, AMissingPictureIsStillAskedToBeShared) {
    ZuUtils::getInstance()->shareImage("text", "missing.png");
    EXPECT_EQ(peer.last().params.asValueMap().at("image"), Value(_shared + "missing.png"));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(_shared + "missing.png"));
}

}  // namespace
