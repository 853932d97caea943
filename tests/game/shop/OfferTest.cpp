/*
 * Puts each of three offers on the running scene, taps its buttons and checks the balance, the
 * notices and whether the offer leaves: one sells coins, one welcomes the player, one appears when
 * chips run out. Purchase and video answers are given by hand, before or after the offer has left.
 * A paid purchase is credited either way, while a video's chips need the offer still in the scene.
 * Before a test looks for an offer that should have closed, it steps a frame.
 */
#include <gtest/gtest.h>

#include "ads/ZuAdsManager.h"
#include "common/ZuCallbackGuard.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopFixture.h"
#include "game/support/GameTestData.h"
#include "lobby/CasinoData.h"
#include "profile/UserData.h"
#include "shop/AskBuyCoin.h"
#include "shop/AskWelcomePack.h"
#include "shop/DataCoin.h"
#include "shop/LayerCoin.h"
#include "shop/LayerSorry.h"
#include "shop/MyPurchase.h"
#include "support/Notice.h"

namespace {

class OfferTest : public shop_testing::ShopFixture {
protected:
    // Looks at the scene's direct children, so null means that no offer of that name hangs there,
    // whatever lies deeper in the tree.
    engine::Node* running(const char* name) const {
        return engine::Director::getInstance()->getRunningScene()->getChildByName(name);
    }
    // Whether the notice on screen leaves the offer's panel and buttons readable: it may lie over
    // the panel's middle but not over a button or the panel's foot.
    bool noticeClearsTheButtons() const {
        // No notice counts as a failure too, so a test using this also proves that one is shown.
        engine::Node* notice = find({Notice::NAME});
        if (!notice) return false;
        const engine::Rect box = worldBox(notice);
        // A button that is absent or hidden cannot be covered and is skipped, which lets offers
        // with one or two buttons share this check.
        for (const char* button : {"buy_btn", "buy_10"}) {
            engine::Node* node = find({button});
            if (node && node->isVisible() && box.intersectsRect(worldBox(node))) return false;
        }
        // Strict: a notice whose lower edge is level with the panel's fails. The panel must be on
        // screen here, as its node is used unchecked.
        return box.getMinY() > worldBox(find({"panel"})).getMinY();
    }
    // Takes two opposite corners to world space, so the scales of the node and its parents count:
    // 100 by 40 at half scale gives 50 by 20. The box fits nodes that are not rotated.
    static engine::Rect worldBox(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 low = node->convertToWorldSpace({0.f, 0.f});
        const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
        return {low, engine::Size(high.x - low.x, high.y - low.y)};
    }
};

TEST_F(OfferTest, TheBuyCoinsOfferSellsPackOneForItsOwnAmountAndCloses) {
    setChips(100);
    AskBuyCoin* offer = AskBuyCoin::create();
    offer->addToCurrentScene();
    EXPECT_EQ(offer->getLocalZOrder(), AskBuyCoin::Z_ORDER);
    EXPECT_TRUE(ZuCallbackGuard::isAlive(offer));
    tap({"buy_btn"});
    ASSERT_EQ(store.purchases, std::vector<std::string>{"pack_1"});
    EXPECT_EQ(waitingNodes(), 1);
    store.succeed("pack_1", "t-1");
    // 100 + 17,250 = 17,350, where the catalogue's amount would have given 5,100.
    EXPECT_EQ(chips(), 100 + AskBuyCoin::CHIPS);  // the catalogue's pack_1 holds 5,000
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_show_bonus", "buy_success"}));
    stepFrames(1);
    EXPECT_EQ(running(AskBuyCoin::NAME), nullptr);
    EXPECT_EQ(find({MyPurchase::WAITING_NODE_NAME}), nullptr);
    // The offer has gone; the screen under it says what the purchase gave.
    EXPECT_EQ(textOf({Notice::NAME, "text"}), "Purchase complete: +17,250 chips");
}

TEST_F(OfferTest, AFailedPurchaseLeavesAnOfferOpenAndTheBackButtonClosesIt) {
    AskBuyCoin::create()->addToCurrentScene();
    tap({"buy_btn"});
    store.listener->onFailure({}, "declined");
    stepFrames(1);
    ASSERT_NE(running(AskBuyCoin::NAME), nullptr);
    EXPECT_EQ(find({MyPurchase::WAITING_NODE_NAME}), nullptr);
    // The path starts at the offer: after a failure the notice hangs inside the offer that stays
    // open, so it must leave the buttons free for another try.
    EXPECT_EQ(textOf({AskBuyCoin::NAME, Notice::NAME, "text"}), "Purchase failed");
    EXPECT_TRUE(noticeClearsTheButtons());
    tap({"back_btn"});
    stepFrames(1);
    EXPECT_EQ(running(AskBuyCoin::NAME), nullptr);
}

TEST_F(OfferTest, AnOfferThatLeftTheSceneGetsNoResultButThePurchaseIsCredited) {
    setChips(0);
    // Kept in memory after it leaves: leaving the scene, not its destruction, ends its turn.
    const engine::RefPtr<AskBuyCoin> offer = AskBuyCoin::create();
    offer->addToCurrentScene();
    tap({"buy_btn"});
    offer->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_FALSE(ZuCallbackGuard::isAlive(offer.get()));
    // The amount promised by the offer is credited, not the catalogue's, although nobody is left
    // to receive the result.
    store.succeed("pack_1", "t-1");
    EXPECT_EQ(chips(), AskBuyCoin::CHIPS);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_show_bonus"}) << "no success sound from the offer";
}

TEST_F(OfferTest, TheWelcomePackWithoutAVideoShowsOneCentredButtonGivingFreeChips) {
    setChips(0);
    // Set before the offer is built, because its layout depends on it: without a video there is no
    // "buy_10" and "buy_btn" stands at x 0, with one both are there and "buy_btn" is moved aside.
    setVideoReady(false);
    AskWelcomePack* offer = AskWelcomePack::create();
    offer->addToCurrentScene();
    stepFrames(1);
    EXPECT_EQ(find({"buy_10"}), nullptr);
    engine::Node* buy = find({"buy_btn"});
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getPositionX(), 0.f);
    tap({"buy_btn"});
    // The button gives these chips at once, with no result from the purchase service in between.
    EXPECT_EQ(chips(), AskWelcomePack::FREE_CHIPS);
    stepFrames(1);
    EXPECT_EQ(running(AskWelcomePack::NAME), nullptr);
}

TEST_F(OfferTest, TheWelcomePackWelcomesANewPlayerAndWelcomesBackOneWhoHasPlayed) {
    // Removes the offer after reading its title, so that the next call finds its own offer and not
    // an older one of the same name.
    auto titleShown = [this] {
        AskWelcomePack::create()->addToCurrentScene();
        stepFrames(1);
        auto* title = dynamic_cast<engine::ui::Text*>(find({AskWelcomePack::NAME, "title"}));
        const std::string text = title ? title->getString() : "<no title>";
        running(AskWelcomePack::NAME)->removeFromParent();
        return text;
    };
    UserData::share()->clear();
    UserData::share()->Load();
    EXPECT_EQ(titleShown(), "WELCOME") << "a save without a balance is the first start";
    // Stores a balance, yet the title stays the same: whether this is a first start is settled by
    // Load(), so the new balance counts from the Load() further down.
    setChips(0);
    EXPECT_EQ(titleShown(), "WELCOME") << "for the whole of the first start";
    UserData::share()->Load();
    EXPECT_EQ(titleShown(), "WELCOME BACK");
}

TEST_F(OfferTest, TheWelcomePackVideoGivesItsChipsOnlyWhenWatchedToTheEnd) {
    setChips(0);
    setVideoReady(true);
    AskWelcomePack::create()->addToCurrentScene();
    stepFrames(1);
    ASSERT_NE(find({"buy_10"}), nullptr);
    EXPECT_NE(find({"buy_btn"})->getPositionX(), 0.f);
    tap({"buy_10"});
    finishVideo(false);
    EXPECT_EQ(chips(), 0);
    ASSERT_NE(running(AskWelcomePack::NAME), nullptr);
    EXPECT_EQ(textOf({AskWelcomePack::NAME, Notice::NAME, "text"}), "Watch to the end for the bonus");
    EXPECT_TRUE(noticeClearsTheButtons());
    // The video stopped being ready: the button only asks for a new one.
    setVideoReady(false);
    // Forgets the calls recorded so far, or the video shown and loaded earlier in this test would
    // count in the two checks after the tap.
    bridge.clear();
    tap({"buy_10"});
    EXPECT_TRUE(bridge.named("showAdmobReward").empty());
    EXPECT_FALSE(bridge.named("loadAdmobReward").empty());
    setVideoReady(true);
    // The offer was not rebuilt when the video went and came back; the same button works again as
    // soon as one is ready.
    tap({"buy_10"});
    finishVideo(true);
    EXPECT_EQ(chips(), AskWelcomePack::VIDEO_CHIPS);
    stepFrames(1);
    EXPECT_EQ(running(AskWelcomePack::NAME), nullptr);
}

TEST_F(OfferTest, AVideoEndingAfterTheWelcomePackClosedGivesNothing) {
    setChips(0);
    setVideoReady(true);
    AskWelcomePack* offer = AskWelcomePack::create();
    offer->addToCurrentScene();
    stepFrames(1);
    tap({"buy_10"});
    // The offer leaves between the start of the video and its end, so the completed result finds
    // no one to credit for.
    offer->removeFromParentAndCleanup(true);
    stepFrames(1);
    finishVideo(true);
    EXPECT_EQ(chips(), 0);
}

TEST_F(OfferTest, TheOutOfChipsOfferPicksTheSmallestPackThatLiftsTheChipsAboveTheMinimumStack) {
    // Replaces the fixture's catalogue, as the packs named below exist in this file.
    DataCoin::share()->load(gameTestData("shop/sorry_packs.xml"));
    struct Case {
        int chips;
        int minStack;
        std::string pack;
        int amount;
    };
    // A pack qualifies when the chips plus its amount exceed the stack. With 1,001 chips, 4,000
    // more make 5,001 and pass a stack of 5,000, so one chip turns the choice from c_10000 to
    // b_4000. If none qualifies, the id is empty and the amount is the fallback.
    for (const Case& c : {Case{1000, 5000, "c_10000", 10000},  // 4,000 is not enough: 5,000 is not above 5,000
                          Case{1001, 5000, "b_4000", 4000}, Case{0, 1500, "a_2000", 2000},
                          Case{0, 3000, "b_4000", 4000},  // b_4000 and d_4000 tie: the smaller id
                          Case{0, 20000, "", LayerSorry::NO_PACK_AMOUNT}}) {
        EXPECT_EQ(LayerSorry::choosePack(c.chips, c.minStack), std::make_pair(c.pack, c.amount))
            << c.chips << " chips, min stack " << c.minStack;
    }
}

TEST_F(OfferTest, TheOutOfChipsOfferShowsTheCasinosBadgeAndSellsThePackItNames) {
    setChips(100);
    // 100 + 5,000 = 5,100 is above 5,000, so the catalogue's smallest pack is enough.
    openSorry("5000");
    stepFrames(1);
    EXPECT_EQ(running(LayerSorry::NAME)->getLocalZOrder(), LayerSorry::Z_ORDER);
    auto* badge = dynamic_cast<engine::ui::ImageView*>(find({"csb", "badge"}));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getRenderFile().file, "badge_vegas.png");
    EXPECT_EQ(textOf({"buy_btn", "text"}), "Buy More 5,000 Chips");
    tap({"buy_btn"});
    ASSERT_EQ(store.purchases, std::vector<std::string>{"pack_1"});
    store.succeed("pack_1", "t-1");
    EXPECT_EQ(chips(), 5100);
    stepFrames(1);
    EXPECT_EQ(running(LayerSorry::NAME), nullptr);
}

TEST_F(OfferTest, WithNoPackBigEnoughTheOutOfChipsOfferNamesTheFallbackAmountAndItsButtonOpensTheStore) {
    // Far above the largest pack's 500,000, so no pack is chosen. The button then has no product
    // to buy and leads to the store, and the offer closes.
    openSorry("100000000");
    stepFrames(1);
    EXPECT_EQ(textOf({"buy_btn", "text"}), "Buy More 99,999,999 Chips");
    tap({"buy_btn"});
    stepFrames(1);
    EXPECT_TRUE(store.purchases.empty());
    EXPECT_EQ(running(LayerSorry::NAME), nullptr);
    EXPECT_NE(running(LayerCoin::NAME), nullptr);
}

}  // namespace
