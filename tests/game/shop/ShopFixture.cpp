/*
 * Gives each shop test a freshly loaded profile, a known catalogue, default remote switches and a
 * fake purchase service that is ready for use. The helpers act from outside, by touches at screen
 * positions and by answers sent through the service's listener or the platform bridge, and read
 * back what is shown, held in memory or saved. SetUp() and TearDown() depend on their order,
 * because the engine, the service and the singletons build on one another.
 */
#include "game/shop/ShopFixture.h"

#include "ads/ZuAdsManager.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/support/GameTestData.h"
#include "lobby/CasinoData.h"
#include "platform/ZuPlatform.h"
#include "platform/desktop/NodeFinder.h"
#include "platform/desktop/SingleTouch.h"
#include "profile/SaveXml.h"
#include "profile/UserData.h"
#include "remoteconfig/ZuGame.h"
#include "shop/DataCoin.h"
#include "shop/IAPAgent.h"
#include "shop/LayerSorry.h"
#include "shop/MyPurchase.h"
#include "support/Factory.h"
#include "support/RecordingAudioBackend.h"
#include "support/SaveKeys.h"
#include "support/Sound.h"

namespace shop_testing {

// Speaks straight to the listener, which loadIAPPlugin() must have set. No request is needed
// first, so a test can report a transaction unasked or several times.
void FakePurchaseService::succeed(const std::string& name, const std::string& transactionId) {
    engine::plugin::PurchaseProduct product;
    product.name = name;
    product.transactionId = transactionId;
    listener->onSuccess(product);
}

void ShopFixture::SetUp() {
    EngineFixture::SetUp();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(BLACKJACK_RESOURCES) + "/");
    engine::FileUtils::getInstance()->setSearchPaths({"cos"});
    // Dropped before Load(), so that the profile is read from the save file and not from an object
    // left in memory.
    SaveXml::destroyInstance();
    UserData::share()->Load();
    Factory::share()->clear();
    Factory::_dataCSB.clear();
    ZuAdsManager::destroyInstance();
    ZuGame::destroyInstance();
    DataCoin::share()->load(gameTestData("shop/store_data.xml"));
    Sound::share()->PreloadSound(gameTestData("shop/sound.json"));
    // Reads the flag at the time of each call, so setVideoReady() works at any point of a test.
    // The lambda holds this fixture, which is why TearDown() unregisters it.
    engine::JniHelper::registerStaticMethod(ZuPlatform::UTILS_CLASS, "isRewardAdReady", "()Z",
                                            [this](const engine::ValueVector&) { return engine::Value(videoReady); });
    // The fake must be installed before the plugin loads, since loading starts the installed
    // service and sets its listener. The next call goes through that listener and makes the
    // service ready to sell.
    engine::plugin::PurchaseService::install(&store);
    MyPurchase::getInstance()->loadIAPPlugin();
    store.listener->onInitialized(true);
    runEmptyScene();
}

void ShopFixture::TearDown() {
    // The service is a member of this fixture, so its pointer is withdrawn before the fixture is
    // destroyed.
    engine::plugin::PurchaseService::install(nullptr);
    engine::JniHelper::unregisterStaticMethod(ZuPlatform::UTILS_CLASS, "isRewardAdReady", "()Z");
    Factory::share()->clear();
    Factory::_dataCSB.clear();
    // Last: it tears down every singleton (the profile, its save file, the store's packs, the
    // ads and the remote switches) and then removes the writable folder. Nothing may touch the
    // profile after it, or the save file is written again into a folder made anew.
    EngineFixture::TearDown();
}

void ShopFixture::setChips(int value) { UserData::share()->setchip(value); }

int ShopFixture::chips() const { return UserData::share()->getChip(); }

// Goes past the profile to the save data, so it shows whether a change was written. A missing
// entry reads as 0.
int ShopFixture::savedChips() const { return strTo<int>(SaveXml::getInstance()->getStringForKey(save_keys::CHIPS, "0")); }

void ShopFixture::setVideoReady(bool ready) { videoReady = ready; }

void ShopFixture::finishVideo(bool completed) {
    // The reward is 0 even for a completed video, so the chips a test sees must come from the
    // screen's own amount.
    engine::ValueMap result{{"isComplete", engine::Value(completed)}, {"rewardValue", engine::Value(0)}};
    bridge.reply("showRewardAdComplete", engine::Value(result));
}

engine::Node* ShopFixture::find(const std::vector<std::string>& path) const { return desktop::findVisibleNode(path); }

void ShopFixture::tap(const std::vector<std::string>& path) {
    engine::Node* node = find(path);
    // A failed assertion leaves this helper but not the calling test, which goes on without the
    // tap.
    ASSERT_NE(node, nullptr) << desktop::joinPath(path);
    desktop::SingleTouch finger;
    const engine::Vec2 where = desktop::centreInWorld(node);
    finger.down(where);
    // Press and release at the node's centre go through the touch handling, so a node lying on top
    // there can take them. The frame after it lets the effects show.
    finger.up(where);
    stepFrames(1);
}

std::string ShopFixture::textOf(const std::vector<std::string>& path) const {
    auto* text = dynamic_cast<engine::ui::Text*>(find(path));
    // The path in the fallback text tells which node was missing when a comparison fails.
    return text ? text->getString() : "<no text " + desktop::joinPath(path) + ">";
}

std::vector<std::string> ShopFixture::soundsPlayed() {
    std::vector<std::string> names;
    for (const std::string& file : audio().playedFiles()) {
        // Cuts folder and extension: for "a/click.mp3" the slash is at 1 and the dot at 7, so 5
        // characters from 2 give "click". Without a slash the sum wraps round to 0 and the name is
        // taken from its start.
        const size_t slash = file.find_last_of('/');
        const size_t dot = file.find_last_of('.');
        names.push_back(file.substr(slash + 1, dot - slash - 1));
    }
    return names;
}

LayerSorry* ShopFixture::openSorry(const std::string& minStack, const std::string& badge) {
    engine::RefPtr<CasinoData> casino = new CasinoData();
    casino->release();  // the holder keeps the one reference
    casino->badge_icon = badge;
    casino->min_stack = minStack;
    LayerSorry* offer = LayerSorry::create();
    offer->loadUI(casino.get());
    offer->addToCurrentScene();
    return offer;
}

// Counts hidden children as well, so an indicator that was added twice gives 2 even if one of them
// cannot be seen.
int ShopFixture::waitingNodes() const {
    int count = 0;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        count += child->getName() == MyPurchase::WAITING_NODE_NAME;
    return count;
}

}  // namespace shop_testing
