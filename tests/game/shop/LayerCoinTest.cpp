/*
 * Plays a shopper's visits to the coin store and checks the list, the balance, the sounds and what
 * stays on screen. Each test opens the store over the fixture's empty scene, taps its widgets by
 * path and then gives the purchase service's or the video's answer by hand. The test so decides
 * whether the answer arrives while the store is open or after it has closed. Two functions pushed
 * on the store leave their names in one list, which shows whether a result ran them and in what
 * order.
 */
#include <gtest/gtest.h>

#include "support/Notice.h"

#include "ads/ZuAdsManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopFixture.h"
#include "game/support/GameTestData.h"
#include "profile/UserData.h"
#include "remoteconfig/ZuGame.h"
#include "shop/DataCoin.h"
#include "shop/LayerCoin.h"
#include "shop/MyPurchase.h"
#include "support/RecordingAudioBackend.h"
#include "support/Sound.h"
#include "table/NamedChild.h"

namespace {

class LayerCoinTest : public shop_testing::ShopFixture {
protected:
    // The pushed functions write into this fixture, so the list stays empty until the store runs
    // them, and two different names make their order visible. One frame passes before the store is
    // handed back.
    LayerCoin* openStore() {
        LayerCoin* store = LayerCoin::create();
        store->addToCurrentScene();
        store->pushFunc([this] { refreshes.push_back("first"); });
        store->pushFunc([this] { refreshes.push_back("second"); });
        stepFrames(1);
        return store;
    }
    engine::ui::ListView* list() const { return dynamic_cast<engine::ui::ListView*>(find({"listview"})); }
    engine::ui::Widget* item(size_t index) const { return list() ? list()->getItem(index) : nullptr; }
    std::string itemText(size_t index, const char* name) const {
        auto* text = namedChild<engine::ui::Text>(item(index), name);
        return text ? text->getString() : "<none>";
    }

    std::vector<std::string> refreshes;
};

TEST_F(LayerCoinTest, EveryPackIsListedInIdOrderWithItsTextsAndItsBadge) {
    setChips(1500);
    openStore();
    EXPECT_EQ(textOf({"chip_text"}), "$ 1,500");
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->getItems().size(), 5u);
    // Each row holds the chips, the note, the price and the badge's file, in list order. An empty
    // last column means the badge node exists but is hidden.
    const std::vector<std::vector<std::string>> expected = {
        {"5,000", "Starter", "$0.99", ""},
        {"12,000", "Popular", "$1.99", LayerCoin::POPULAR_BADGE},
        {"35,000", "Great deal", "$4.99", ""},
        {"80,000", "Twin name", "$9.99", LayerCoin::POPULAR_BADGE},  // named "Pack 2" too
        {"500,000", "Best", "$49.99", LayerCoin::BEST_BADGE}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(itemText(i, "coinvalue"), expected[i][0]);
        EXPECT_EQ(itemText(i, "note"), expected[i][1]);
        // The price sits inside the item's button, so it takes two lookups: first the button in
        // the item, then the text in the button.
        auto* price = namedChild<engine::ui::Text>(namedChild(item(i), "button"), "text");
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getString(), expected[i][2]);
        auto* badge = namedChild<engine::ui::ImageView>(item(i), "badge");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->isVisible(), !expected[i][3].empty());
        if (badge->isVisible()) { EXPECT_EQ(badge->getRenderFile().file, expected[i][3]); }
        auto* icon = namedChild<engine::ui::ImageView>(item(i), "icon");
        ASSERT_NE(icon, nullptr);
        // Indexes 0 to 3 give pack_1.png to pack_4.png, but the fifth item shows pack_6.png: the
        // icon's number does not follow the place in the list.
        EXPECT_EQ(icon->getRenderFile().file, i < 4 ? "pack_" + std::to_string(i + 1) + ".png" : "pack_6.png");
    }
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildByName(LayerCoin::NAME)->getLocalZOrder(),
              LayerCoin::Z_ORDER);
    EXPECT_TRUE(LayerCoin::have());
}

TEST_F(LayerCoinTest, BuyingCreditsThePackRefreshesInOrderAndKeepsTheStoreOpen) {
    setChips(1000);
    openStore();
    // The path names no index; the purchase recorded below shows that it lands on the first pack.
    tap({"listview", "item", "button"});
    EXPECT_EQ(waitingNodes(), 1);
    ASSERT_EQ(store.purchases, std::vector<std::string>{"pack_1"});
    store.succeed("pack_1", "t-1");
    // 1,000 plus the pack's 5,000, checked in memory, in the save file and in the store's own
    // text, since each could lag behind the others.
    EXPECT_EQ(chips(), 6000);
    EXPECT_EQ(savedChips(), 6000);
    EXPECT_EQ(textOf({"chip_text"}), "$ 6,000");
    EXPECT_EQ(refreshes, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(find({MyPurchase::WAITING_NODE_NAME}), nullptr);
    EXPECT_TRUE(LayerCoin::have());
    EXPECT_TRUE(ZuAdsManager::getInstance()->isRemoveAds());
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"click", "buy_success"}));
}

TEST_F(LayerCoinTest, AFailedOrCancelledPurchaseHidesTheIndicatorAndSaysSoForAboutTwoSeconds) {
    setChips(1000);
    openStore();
    // The first pass plays a failure, the second a cancellation. Both use the same open store, so
    // the indicator and the notice of the first must be gone before the second tap.
    for (int i = 0; i < 2; ++i) {
        tap({"listview", "item", "button"});
        engine::plugin::PurchaseProduct product;
        product.name = "pack_1";
        if (i == 0) store.listener->onFailure(product, "declined");
        else store.listener->onCanceled(product);
        EXPECT_EQ(find({MyPurchase::WAITING_NODE_NAME}), nullptr);
        EXPECT_EQ(textOf({LayerCoin::NAME, Notice::NAME, "text"}), i == 0 ? "Purchase failed" : "Purchase cancelled");
        // 1.9 seconds and then 0.2 more put the notice's end between 1.9 and 2.1 seconds.
        stepSeconds(1.9);
        EXPECT_NE(find({Notice::NAME}), nullptr);
        stepSeconds(0.2);
        EXPECT_EQ(find({Notice::NAME}), nullptr);
    }
    EXPECT_EQ(chips(), 1000);
    EXPECT_TRUE(refreshes.empty());
    EXPECT_FALSE(ZuAdsManager::getInstance()->isRemoveAds());
    // One click for each tap and no "buy_success".
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(LayerCoinTest, ASuccessAfterTheStoreClosedCreditsButRunsNothingOfTheStore) {
    setChips(1000);
    openStore();
    tap({"listview", "item", "button"});
    stepSeconds(10.5);  // the indicator's timeout frees the back button
    tap({"back_btn"});
    stepFrames(1);
    EXPECT_FALSE(LayerCoin::have());
    // The credit does not depend on the store being there, while the pushed functions do: 1,000
    // becomes 6,000 and neither of them runs.
    store.succeed("pack_1", "t-1");
    EXPECT_EQ(chips(), 6000);
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(LayerCoinTest, TheWatchItemCreditsACompletedVideoAndShowsTheToastWhenNoneIsReady) {
    setChips(1000);
    openStore();
    setVideoReady(false);
    tap({"item_watch", "button"});
    engine::Node* toast = find({"toast"});
    ASSERT_NE(toast, nullptr);
    // Still opaque after 0.5 seconds and fully transparent at 2.0. The toast fades by opacity, so
    // the pointer is read again after the fade.
    stepSeconds(0.5);
    EXPECT_EQ(toast->getOpacity(), 255);
    stepSeconds(1.5);
    EXPECT_EQ(toast->getOpacity(), 0);

    setVideoReady(true);
    tap({"item_watch", "button"});
    finishVideo(false);
    EXPECT_EQ(chips(), 1000);
    EXPECT_EQ(textOf({Notice::NAME, "text"}), "Watch to the end for the bonus");
    tap({"item_watch", "button"});
    finishVideo(true);
    // The full video adds 25,000 to the 1,000 that the broken-off one left untouched.
    EXPECT_EQ(chips(), 26000);
    EXPECT_EQ(textOf({"chip_text"}), "$ 26,000");
    EXPECT_TRUE(refreshes.empty());  // the screen below refreshes only after a purchase
}

TEST_F(LayerCoinTest, AVideoEndingAfterTheStoreClosedReachesNothingOfIt) {
    setChips(1000);
    openStore();
    setVideoReady(true);
    tap({"item_watch", "button"});
    // The store goes while the video is still running. Unlike a paid purchase, whose chips arrive
    // even then, the video's chips are dropped.
    tap({"back_btn"});
    stepFrames(1);
    finishVideo(true);
    EXPECT_EQ(chips(), 1000);
}

TEST_F(LayerCoinTest, BuyingKeepsAdsOnWhenTheRemoteSwitchSaysSo) {
    // True for this switch means that ads stay on after a purchase. The chips are credited all the
    // same.
    ASSERT_TRUE(ZuGame::getInstance()->handleData(R"({"customjson":{"buycoin_removeads":true}})"));
    setChips(0);
    openStore();
    tap({"listview", "item", "button"});
    store.succeed("pack_1", "t-1");
    EXPECT_EQ(chips(), 5000);
    EXPECT_FALSE(ZuAdsManager::getInstance()->isRemoveAds());
}

TEST_F(LayerCoinTest, AnEmptyCatalogueListsNothingAndTheStoreStillWorks) {
    // Loading this file has to drop the five packs that the fixture loaded, or the list would
    // still show them.
    DataCoin::share()->load(gameTestData("shop/missing.xml"));
    openStore();
    EXPECT_TRUE(list()->getItems().empty());
    tap({"back_btn"});
    EXPECT_FALSE(LayerCoin::have());
}

TEST_F(LayerCoinTest, TouchesOnTheStoreDoNotReachTheScreenBelow) {
    int below = 0;
    auto* beneath = engine::ui::Widget::create();
    // Covers 1280 by 720 from the scene's corner and is added before the store, so a touch that
    // the store lets through would land here and be counted.
    beneath->setContentSize({1280.f, 720.f});
    beneath->setAnchorPoint({0.f, 0.f});
    beneath->setTouchEnabled(true);
    beneath->addClickEventListener([&below](engine::Ref*) { ++below; });
    engine::Director::getInstance()->getRunningScene()->addChild(beneath);
    openStore();
    tap({"toast"});  // transparent, over nothing but the store's background
    EXPECT_EQ(below, 0);
}

}  // namespace
