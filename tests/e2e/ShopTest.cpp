#include <gtest/gtest.h>

#include "E2eRun.h"
#include "ads/ZuAdsManager.h"
#include "shop/PurchaseCredit.h"
#include "support/SaveKeys.h"

// Buying chips in the real game with the sandbox store: from the lobby's store, from the table's,
// and from the out-of-chips offer; and a purchase that outlives the game process.
namespace {

using e2e::E2eRun;

constexpr const char* kChipsKey = save_keys::CHIPS;
// With chips, this seed's lobby draws no welcome pack.
constexpr uint32_t kNoOfferSeed = 4;

// The lobby, the store, the first pack (5,000 chips, "pack_1").
const char* kBuyInLobby = "until pageview 5\nwait 1\ntap buy_chips_btn\nwait 0.5\ntap listview/item/button\nwait 1\n";
// What an approved purchase of that pack says over the screen that sold it.
const char* kSaysFiveThousand = "expect-text notice_toast/text \"Purchase complete: +5,000 chips\"\n";

TEST(ShopTest, ABuyInTheLobbysStoreCreditsTheBalanceTheSaveAndTurnsAdsOff) {
    E2eRun run;
    run.seed(kNoOfferSeed).sandbox("store=approve");
    run.startWithChips(1000);
    auto outcome = run.launch(
        std::string(kBuyInLobby) + kSaysFiveThousand +
        "expect-text chip_text $ 6,000\ntap back_btn\nwait 0.5\nexpect-text chips_text $ 6,000\nquit\n");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    EXPECT_EQ(run.saved(kChipsKey), "6000");
    EXPECT_EQ(run.saved(PurchaseCredit::CREDITED_KEY), "sandbox-000001");
    EXPECT_EQ(run.saved(PurchaseCredit::PROMISE_KEY), "");
    EXPECT_EQ(run.settingsStore()[ZuAdsManager::ADS_REMOVED_KEY], "true");
    // Finished: the next start reports nothing again.
    outcome = run.launch("until pageview 5\nwait 1\nquit\n");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    EXPECT_EQ(run.saved(kChipsKey), "6000");
}

TEST(ShopTest, InAWindowThePlayerAnswersTheStoresSheet) {
    if (!E2eRun::canOpenWindows()) GTEST_SKIP() << "no virtual display";
    E2eRun run;
    run.seed(kNoOfferSeed).inWindow();
    run.startWithChips(1000);
    auto outcome = run.launch(
        std::string(kBuyInLobby) +
        "until sandbox_store_cancel 2\ntap sandbox_store_cancel\nwait 0.5\nexpect-text chip_text $ 1,000\n"
        "tap listview/item/button\nuntil sandbox_store_buy 2\ntap sandbox_store_buy\nwait 0.5\n"
        "expect-text chip_text $ 6,000\nquit\n");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    EXPECT_EQ(run.saved(kChipsKey), "6000");
}

TEST(ShopTest, ACancelledOrFailedPurchaseSaysSoAndLeavesEverythingAsItWas) {
    const struct {
        const char* answer;
        const char* notice;
    } cases[] = {{"store=cancel", "Purchase cancelled"}, {"store=fail", "Purchase failed"}};
    for (const auto& [answer, notice] : cases) {
        E2eRun run;
        run.seed(kNoOfferSeed).sandbox(answer);
        run.startWithChips(1000);
        auto outcome = run.launch(std::string(kBuyInLobby) + "expect-text notice_toast/text \"" + notice +
                                  "\"\nexpect-text chip_text $ 1,000\nquit\n");
        ASSERT_TRUE(outcome.exitedWith(0)) << answer << "\n" << outcome.err;
        EXPECT_EQ(run.saved(kChipsKey), "1000") << answer;
        EXPECT_EQ(run.saved(PurchaseCredit::CREDITED_KEY), "") << answer;
        EXPECT_NE(run.settingsStore()[ZuAdsManager::ADS_REMOVED_KEY], "true") << answer;
    }
}

TEST(ShopTest, WithTheStoreUnavailableABuyOnlyShowsTheIndicatorForTenSeconds) {
    E2eRun run;
    run.seed(kNoOfferSeed).sandbox("store-ready=no");
    run.startWithChips(1000);
    // The back button is under the indicator until it goes by itself.
    auto outcome = run.launch(std::string(kBuyInLobby) +
                              "until WaitingNode 1\nwait 8\ntap back_btn\nwait 0.5\nuntil chip_text 1\nwait 1.5\n"
                              "tap back_btn\nwait 0.5\nexpect-text chips_text $ 1,000\nquit\n");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    EXPECT_EQ(run.saved(kChipsKey), "1000");
}

TEST(ShopTest, ABuyInTheTablesStoreShowsOnTheTableAtOnce) {
    E2eRun run;
    run.seed(kNoOfferSeed).sandbox("store=approve").flags({"--table", "0"});
    run.startWithChips(1000);
    auto outcome = run.launch(
        std::string("until buychips_btn 5\nwait 1\ntap buychips_btn\nwait 0.5\ntap listview/item/button\nwait 1\n") +
        kSaysFiveThousand +
        "expect-text chip_text $ 6,000\nexpect-text chips_text $ 6,000\ntap back_btn\nwait 0.5\nuntil deal_btn 2\nquit\n");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    EXPECT_EQ(run.saved(kChipsKey), "6000");
}

TEST(ShopTest, APlayerShortOfTheStakeBuysFromTheOfferAndThenEnters) {
    E2eRun run;
    run.seed(kNoOfferSeed).sandbox("store=approve");
    run.startWithChips(100);
    // The first casino asks for 500: the smallest pack that lifts 100 above it is 5,000. The offer
    // closes and the lobby says what it gave.
    auto outcome = run.launch(
        "until pageview 5\nwait 1\ntouch 640 132\nuntil LayerSorry 2\nexpect-text note \"Las Vegas needs $500 to sit "
        "down.\"\n"
        "expect-text buy_btn/text Buy More 5,000 Chips\n"
        "tap buy_btn\nwait 1\n" +
        std::string(kSaysFiveThousand) + "expect-text chips_text $ 5,100\ntouch 640 132\nuntil deal_btn 5\nquit\n");
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.err;
    EXPECT_EQ(run.saved(kChipsKey), "5100");
}

// Kills the game at moments around the slow store's answer (3 s after the tap) and starts it
// again: whenever it died, the purchase ends up credited once.
TEST(ShopTest, APurchaseKilledAtAnyMomentIsCreditedOnceAtTheNextLaunches) {
    const std::string buy =
        "until pageview 5\nwait 1\ntap buy_chips_btn\nwait 0.5\nsend shop_test_tap\n"
        "tap listview/item/button\nwait 6\nquit\n";
    long tapFrame = -1;
    {
        E2eRun probe;
        probe.seed(kNoOfferSeed).sandbox("store=slow");
        probe.startWithChips(1000);
        ASSERT_TRUE(probe.launch(buy).exitedWith(0));
        for (const auto& entry : probe.bridgeLog())
            if (entry.name == "shop_test_tap") tapFrame = entry.frame;
        ASSERT_GT(tapFrame, 0);
        EXPECT_EQ(probe.saved(kChipsKey), "6000");
    }
    for (long after : {1L, 174L, 180L, 181L, 182L, 183L, 240L}) {
        SCOPED_TRACE(after);
        E2eRun run;
        run.seed(kNoOfferSeed).sandbox("store=slow");
        run.startWithChips(1000);
        run.killAtFrame(tapFrame + after);
        EXPECT_TRUE(run.launch(buy).killed);
        const std::string chips = run.saved(kChipsKey);
        const std::string credited = run.saved(PurchaseCredit::CREDITED_KEY);
        EXPECT_TRUE((chips == "1000" && credited.empty()) || (chips == "6000" && credited == "sandbox-000001"))
            << chips << " / " << credited;
        // The frame the store approved in: paid, on the store's ledger, not yet heard by the game.
        if (after == 180) {
            EXPECT_NE(run.readFile("writable/sandbox_store_ledger.json").find("sandbox-000001"), std::string::npos);
        }
        for (int again = 0; again < 2; ++again) {
            ASSERT_TRUE(run.launch("until pageview 5\nwait 1\nquit\n").exitedWith(0));
            // Killed before the store approved: nothing was paid, nothing is credited.
            if (after < 180) {
                EXPECT_EQ(run.saved(kChipsKey), "1000");
            } else {
                EXPECT_EQ(run.saved(kChipsKey), "6000");
                EXPECT_EQ(run.saved(PurchaseCredit::CREDITED_KEY), "sandbox-000001");
            }
        }
    }
}

}  // namespace
