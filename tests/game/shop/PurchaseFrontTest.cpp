/*
 * Follows a purchase beneath the screens, from the request to the credit in the save file. A
 * request carries an owner, a callback and sometimes a promised amount; the fake service's
 * listener then brings the result, chips are credited and saved, and the service is told that the
 * transaction is finished. The credit hangs on the transaction's id and not on the screen that
 * asked, so the tests repeat reports, restart the profile, destroy the owner and make writes fail.
 * The callback, in contrast, runs while its owner is still registered.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ads/ZuAdsManager.h"
#include "common/ZuCallbackGuard.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "game/shop/ShopFixture.h"
#include "profile/SaveXml.h"
#include "profile/UserData.h"
#include "remoteconfig/ZuGame.h"
#include "shop/IAPAgent.h"
#include "shop/MyPurchase.h"
#include "shop/PurchaseCredit.h"

namespace {

using Result = IAPAgent::IAPPurchareResult;

// A screen's stand-in: registered while it lives, and it keeps what it was called with.
struct Owner {
    // The callback holds a bare pointer to this object, so it must not run once the object is
    // gone; the guard below is what tells the agent so.
    IAPAgent::PurchaseCallback handler() {
        return [this](Result result, IAPAgent::IAPProduct product) {
            ++calls;
            last = result;
            lastProduct = product;
        };
    }
    int calls = 0;
    // Empty until the first call, so "no result yet" cannot be mistaken for one of the results.
    std::optional<Result> last;
    IAPAgent::IAPProduct lastProduct;
    // Declared last and so destroyed first: the registration ends before the fields that the
    // callback writes to are gone.
    ZuCallbackGuard alive{this};
};

class PurchaseFrontTest : public shop_testing::ShopFixture {};

TEST_F(PurchaseFrontTest, BuyingBeforeTheServiceIsReadyDoesNothingAndTheIndicatorGoesAfterTenSeconds) {
    // The fixture has already started the service once, hence two starts. This new start has not
    // been answered with onInitialized, so the service counts as not ready.
    MyPurchase::getInstance()->loadIAPPlugin();
    EXPECT_EQ(store.starts, 2);
    EXPECT_TRUE(store.debug);
    Owner owner;
    MyPurchase::getInstance()->setWaitingNodeVisible(true);
    MyPurchase::getInstance()->buyItem(&owner, "pack_1", owner.handler());
    EXPECT_TRUE(store.purchases.empty());
    // The owner hears nothing about the dropped request; the indicator goes by its own timeout,
    // between 9.9 and 10.1 seconds.
    EXPECT_EQ(owner.calls, 0);
    stepSeconds(9.9);
    EXPECT_EQ(waitingNodes(), 1);
    stepSeconds(0.2);
    EXPECT_EQ(waitingNodes(), 0);
}

TEST_F(PurchaseFrontTest, TheIndicatorShownTwiceIsOneAndGoesTenSecondsAfterTheFirstShowing) {
    MyPurchase::getInstance()->setWaitingNodeVisible(true);
    stepSeconds(4);
    MyPurchase::getInstance()->setWaitingNodeVisible(true);
    EXPECT_EQ(waitingNodes(), 1);
    auto* waiting = engine::Director::getInstance()->getRunningScene()->getChildByName(MyPurchase::WAITING_NODE_NAME);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->getLocalZOrder(), MyPurchase::WAITING_NODE_Z_ORDER);
    EXPECT_TRUE(waiting->isVisible());
    // 4 + 6.1 = 10.1 seconds after the first showing. Had the second showing restarted the clock,
    // the indicator would stay until second 14.
    stepSeconds(6.1);
    EXPECT_EQ(waitingNodes(), 0);
    // A later showing builds a new one.
    MyPurchase::getInstance()->setWaitingNodeVisible(true);
    EXPECT_EQ(waitingNodes(), 1);
    MyPurchase::getInstance()->setWaitingNodeVisible(false);
    EXPECT_EQ(find({MyPurchase::WAITING_NODE_NAME}), nullptr);
}

TEST_F(PurchaseFrontTest, FailuresAndCancellationsReachTheOwnerWithAnEmptyRecordAndCreditNothing) {
    setChips(1000);
    for (Result expected : {Result::Failure, Result::Canceled}) {
        Owner owner;
        MyPurchase::getInstance()->buyItem(&owner, "pack_2", owner.handler());
        ASSERT_EQ(store.purchases.back(), "pack_2");
        engine::plugin::PurchaseProduct reported;
        reported.name = "pack_2";
        reported.transactionId = "t-9";
        if (expected == Result::Failure) store.listener->onFailure(reported, "declined");
        else store.listener->onCanceled(reported);
        ASSERT_EQ(owner.calls, 1);
        EXPECT_EQ(owner.last, expected);
        // The service reported "pack_2" and "t-9", but on a failure or cancellation the owner gets
        // a blank record and must not read the product from it.
        EXPECT_EQ(owner.lastProduct.name, "");
        EXPECT_EQ(owner.lastProduct.transactionId, "");
        EXPECT_EQ(chips(), 1000);
        // No promise may stay behind, or a later purchase of the pack could be credited with it.
        EXPECT_EQ(UserData::share()->get_string(PurchaseCredit::PROMISE_KEY, ""), "");
    }
    // Nothing was paid, so there is no transaction to finish.
    EXPECT_TRUE(store.finished.empty());
}

TEST_F(PurchaseFrontTest, ASecondPurchaseTakesTheFirstOnesPlaceForTheNextResult) {
    Owner first;
    Owner second;
    MyPurchase::getInstance()->buyItem(&first, "pack_1", first.handler());
    MyPurchase::getInstance()->buyItem(&second, "pack_2", second.handler());
    // One request waits at a time and the next result goes to it, whatever product it names: the
    // second owner asked for pack_2 and is given the result for pack_1.
    store.succeed("pack_1", "t-1");
    EXPECT_EQ(first.calls, 0);
    ASSERT_EQ(second.calls, 1);
    EXPECT_EQ(second.lastProduct.name, "pack_1");
    EXPECT_EQ(second.lastProduct.transactionId, "t-1");
}

TEST_F(PurchaseFrontTest, AnOwnerIsAliveWhileItsGuardLivesAndTheAgentWhileItExists) {
    int a = 0;
    {
        // The address serves as an identity here; the int's value plays no part.
        ZuCallbackGuard first(&a);
        {
            ZuCallbackGuard second(&a);
            EXPECT_TRUE(ZuCallbackGuard::isAlive(&a));
        }
        EXPECT_TRUE(ZuCallbackGuard::isAlive(&a)) << "one guard of two gone";
        // Ends the last registration early. The destructor that follows must not withdraw it a
        // second time.
        first.end();
        EXPECT_FALSE(ZuCallbackGuard::isAlive(&a)) << "ended before it goes";
    }
    EXPECT_FALSE(ZuCallbackGuard::isAlive(&a)) << "an ended guard's going changes nothing";
    EXPECT_FALSE(ZuCallbackGuard::isAlive(nullptr));
    EXPECT_TRUE(ZuCallbackGuard::isAlive(IAPAgent::getInstance()));
}

TEST_F(PurchaseFrontTest, ASuccessAfterItsScreenHasGoneIsCreditedWithoutReachingTheScreen) {
    setChips(1000);
    auto owner = std::make_unique<Owner>();
    MyPurchase::getInstance()->buyItem(owner.get(), "pack_2", owner->handler());
    // Ends the guard along with the owner, and the stored callback now points at freed memory. The
    // success must credit 12,000 without calling it.
    owner.reset();
    store.succeed("pack_2", "t-1");
    EXPECT_EQ(chips(), 13000);
    EXPECT_EQ(savedChips(), 13000);
    EXPECT_EQ(store.finished, std::vector<std::string>{"t-1"});
}

TEST_F(PurchaseFrontTest, AReportedTransactionIsCreditedOnceHoweverOftenTheStoreReportsIt) {
    setChips(1000);
    Owner owner;
    MyPurchase::getInstance()->buyItem(&owner, "pack_1", owner.handler());
    store.succeed("pack_1", "t-1");
    // The same id again: 1,000 + 5,000 is credited once and the callback is not run a second time.
    store.succeed("pack_1", "t-1");
    EXPECT_EQ(chips(), 6000);
    EXPECT_EQ(owner.calls, 1);
    // Finished each time: the store may forget it as soon as the save holds it.
    EXPECT_EQ(store.finished, (std::vector<std::string>{"t-1", "t-1"}));
    // Even after a restart of the game.
    SaveXml::destroyInstance();
    // Dropping the save object and loading again means that the credited ids must come from the
    // file, not from memory.
    UserData::share()->Load();
    store.succeed("pack_1", "t-1");
    EXPECT_EQ(chips(), 6000);
    EXPECT_EQ(SaveXml::getInstance()->getStringForKey(PurchaseCredit::CREDITED_KEY, ""), "t-1");
}

TEST_F(PurchaseFrontTest, APromisedAmountIsCreditedEvenWhenTheSuccessComesAfterARestart) {
    setChips(100);
    Owner owner;
    // The last argument is the promised amount. It has to be saved before the result arrives, as
    // the next two lines throw away what is in memory: 100 + 17,250 = 17,350, and then the
    // catalogue's 5,000 make 22,350.
    MyPurchase::getInstance()->buyItem(&owner, "pack_1", owner.handler(), 17250);
    SaveXml::destroyInstance();
    UserData::share()->Load();
    store.succeed("pack_1", "t-1");
    EXPECT_EQ(chips(), 17350);
    // The promise is used up: the next purchase of the pack credits the catalogue's amount.
    store.succeed("pack_1", "t-2");
    EXPECT_EQ(chips(), 22350);
}

TEST_F(PurchaseFrontTest, AProductMissingFromTheCatalogueCreditsNothingButStillCountsAsPaid) {
    setChips(100);
    Owner owner;
    // The catalogue has no amount for this id, so the balance stays at 100, but the owner still
    // sees a success and ads still go off.
    MyPurchase::getInstance()->buyItem(&owner, "pack_99", owner.handler());
    store.succeed("pack_99", "t-1");
    EXPECT_EQ(chips(), 100);
    EXPECT_EQ(owner.last, Result::Success);
    EXPECT_TRUE(ZuAdsManager::getInstance()->isRemoveAds());
}

TEST_F(PurchaseFrontTest, APurchaseSwitchesAdsOffUnlessTheRemoteSwitchSaysBuyingKeepsThem) {
    struct Case {
        const char* configuration;
        bool adsRemoved;
    };
    for (const Case& c : {Case{R"({"customjson":{}})", true}, Case{R"({"customjson":{"buycoin_removeads":false}})", true},
                          Case{R"({"customjson":{"buycoin_removeads":true}})", false}}) {
        // Starts each case anew, so that neither the ads setting nor the switch of the case before
        // reaches into this one.
        ZuAdsManager::destroyInstance();
        engine::UserDefault::destroyInstance();
        ZuGame::destroyInstance();
        ASSERT_TRUE(ZuGame::getInstance()->handleData(c.configuration));
        ZuAdsManager::getInstance()->setRemoveAds(false);
        Owner owner;
        MyPurchase::getInstance()->buyItem(&owner, "pack_1", owner.handler());
        // Each case needs an id of its own, since a repeated one counts as already credited.
        store.succeed("pack_1", std::string("t-") + c.configuration);
        EXPECT_EQ(ZuAdsManager::getInstance()->isRemoveAds(), c.adsRemoved) << c.configuration;
    }
}

TEST_F(PurchaseFrontTest, TheSaveFileRemembersTheLatestSixtyFourTransactions) {
    // No request comes before these reports: a reported success is enough for a credit.
    for (int i = 1; i <= 70; ++i) store.succeed("pack_1", "t-" + std::to_string(i));
    EXPECT_EQ(chips(), 70 * 5000);
    // 70 - 64 = 6, so t-1 to t-6 are forgotten and t-7 is the oldest one kept.
    EXPECT_FALSE(PurchaseCredit::isCredited("t-6"));
    EXPECT_TRUE(PurchaseCredit::isCredited("t-7"));
    EXPECT_TRUE(PurchaseCredit::isCredited("t-70"));
}

TEST_F(PurchaseFrontTest, RestoreAndRefreshReachOnlyALiveOwner) {
    std::vector<std::string> seen;
    Owner owner;
    auto record = [&seen](bool ok, std::vector<IAPAgent::IAPProduct> products) {
        seen.push_back((ok ? "ok " : "failed ") + std::to_string(products.size()));
    };
    MyPurchase::getInstance()->restore(&owner, record);
    EXPECT_EQ(store.restores, 1);
    engine::plugin::PurchaseProduct restored;
    restored.name = "pack_1";
    store.listener->onRestored(restored);
    // Restored products are collected until the restore is complete and are not merged by name:
    // the same one reported twice gives "ok 2". A refresh hands over its whole list at once, and a
    // failed one gives an empty list.
    store.listener->onRestored(restored);
    store.listener->onRestoreComplete(true, "");
    IAPAgent::getInstance()->refresh(&owner, record);
    store.listener->onProductRequestSuccess({restored});
    store.listener->onProductRequestFailure("offline");
    EXPECT_EQ(seen, (std::vector<std::string>{"ok 2", "ok 1", "failed 0"}));
    // After this the next report is dropped, so the list stays at three entries.
    owner.alive.end();
    store.listener->onRestoreComplete(true, "");
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace

namespace {

// Counts the rewrites of the save file and can make them fail, as a full disk would.
class FlakySaveXml : public SaveXml {
public:
    // Counts the attempt before deciding, so failed writes count too. While failing, the base
    // class is not called and the file keeps its earlier content.
    bool setStringsForKeys(const std::map<std::string, std::string>& entries) override {
        ++writes;
        return !failing && SaveXml::setStringsForKeys(entries);
    }
    int writes = 0;
    bool failing = false;
};

TEST_F(PurchaseFrontTest, ACreditReachesTheDiskInOneWriteBeforeTheStoreIsToldToForgetIt) {
    setChips(1000);
    SaveXml::getInstance();
    auto* disk = new FlakySaveXml();
    SaveXml::setDelegate(disk);
    Owner owner;
    MyPurchase::getInstance()->buyItem(&owner, "pack_1", owner.handler());
    // Leaves out whatever was written up to here, so the count covers the credit alone.
    disk->writes = 0;
    store.succeed("pack_1", "t-1");
    // Balance, credited id and cleared promise go out together. With separate writes, a stop in
    // between could leave chips without their id, and the next report would credit them again.
    EXPECT_EQ(disk->writes, 1);
    EXPECT_EQ(savedChips(), 6000);
    EXPECT_EQ(SaveXml::getInstance()->getStringForKey(PurchaseCredit::CREDITED_KEY, ""), "t-1");
    EXPECT_EQ(SaveXml::getInstance()->getStringForKey(PurchaseCredit::PROMISE_KEY, ""), "");
    EXPECT_EQ(store.finished, std::vector<std::string>{"t-1"});

    // While writes fail the store keeps the purchase, however often it reports it.
    MyPurchase::getInstance()->buyItem(&owner, "pack_2", owner.handler());
    disk->failing = true;
    store.succeed("pack_2", "t-2");
    store.succeed("pack_2", "t-2");
    // 6,000 + 12,000 is credited once in memory although reported twice, while the file still
    // holds 6,000. The transaction is therefore not finished: the service's copy is the one that
    // would survive a restart.
    EXPECT_EQ(chips(), 18000);
    EXPECT_EQ(savedChips(), 6000);
    EXPECT_EQ(store.finished, std::vector<std::string>{"t-1"});
    disk->failing = false;
    // This report adds no chips; it brings the pending credit to the file, and then t-2 can be
    // finished.
    store.succeed("pack_2", "t-2");
    EXPECT_EQ(savedChips(), 18000);
    EXPECT_EQ(store.finished, (std::vector<std::string>{"t-1", "t-2"}));
    // One call for each purchase, although pack_2 was reported three times.
    EXPECT_EQ(owner.calls, 2);
}

}  // namespace
