/*
 * Checks the welcome screen from its start to the lobby. The layer adds up the time passed to tick
 * and replaces its scene once the sum exceeds one second. Tests either call tick by hand for exact
 * sums or let the scheduler do it. The scene change shows only after a further frame, hence the
 * stepFrames calls.
 */
#include <gtest/gtest.h>

#include "bridge/NativeBridge.h"
#include "engine/render/TextureCache.h"
#include "game/shell/ShellFixture.h"
#include "lobby/LayerMenu.h"
#include "shell/LayerWelcome.h"

namespace {

class LayerWelcomeTest : public ShellFixture {
protected:
    // The welcome scene as the launch starts it.
    LayerWelcome* start() {
        engine::Scene* welcome = LayerWelcome::createScene();
        engine::Director::getInstance()->replaceScene(welcome);
        stepFrames(1);
        return dynamic_cast<LayerWelcome*>(welcome->getChildren().at(0));
    }
    static bool lobbyIsRunning() { return onScreen<LayerMenu>(LayerMenu::LAYER_NAME) != nullptr; }
};

TEST_F(LayerWelcomeTest, QuarterSecondTicksBringTheLobbyOnTheFifthAndALongOneAtOnce) {
    LayerWelcome* welcome = start();
    ASSERT_NE(welcome, nullptr);
    // 0.25 is exact in binary, so four ticks make exactly 1.0 and test the strict comparison; the
    // fifth makes 1.25.
    for (int tick = 1; tick <= 4; ++tick) welcome->tick(0.25f);
    stepFrames(1);
    EXPECT_FALSE(lobbyIsRunning()) << "exactly 1 s is not more than 1 s";
    welcome->tick(0.25f);
    stepFrames(1);
    EXPECT_TRUE(lobbyIsRunning());

    welcome = start();
    welcome->tick(1.2f);
    stepFrames(1);
    EXPECT_TRUE(lobbyIsRunning());
}

TEST_F(LayerWelcomeTest, TheSchedulerTicksItToTheLobbyAfterALittleMoreThanASecond) {
    start();
    // Together with the frame stepped in start, this stays just below one second; 0.4 more goes
    // well past it.
    stepSeconds(0.95);
    EXPECT_FALSE(lobbyIsRunning());
    stepSeconds(0.4);
    EXPECT_TRUE(lobbyIsRunning());
}

TEST_F(LayerWelcomeTest, ItStartsTheServicesInOrderOnWhiteWithTheSplashInTheMiddle) {
    // A reply left over from before, which the start has to remove.
    NativeBridge::registerReply("Earlier", "leftOver", [](engine::Node*, const engine::Value&) {});
    addPicture(LayerWelcome::SPLASH_PICTURE, 4, 4);
    LayerWelcome* welcome = start();
    EXPECT_TRUE(NativeBridge::replies().registrations().empty()) << "cleared before the first screen";

    const std::vector<std::string> sent = bridge.names();
    const std::vector<std::string> expected = {"setUpAdsNetworkId", "hideAdmobBanner", "setUp", "loadAdmobReward"};
    // Compares the first four messages only, so later ones are free to change. The min keeps the
    // range valid if fewer were sent.
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + std::min(sent.size(), expected.size())), expected);

    EXPECT_EQ(welcome->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(welcome->getOpacity(), 255);
    ASSERT_EQ(welcome->getChildrenCount(), 1u);
    const engine::Node* splash = welcome->getChildren().at(0);
    EXPECT_EQ(splash->getLocalZOrder(), LayerWelcome::SPLASH_Z_ORDER);
    EXPECT_EQ(splash->getPosition(), engine::Vec2(640.f, 360.f));
}

TEST_F(LayerWelcomeTest, LeavingReleasesTheLogoSheet) {
    // The picture has to exist, or the null at the end would prove nothing about the release.
    addPicture(LayerWelcome::LOGO_TEXTURE, 4, 4);
    start()->tick(1.2f);
    stepFrames(2);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(LayerWelcome::LOGO_TEXTURE), nullptr);
}

}  // namespace
