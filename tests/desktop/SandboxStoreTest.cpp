/*
 * Runs SandboxStore on an empty scene and compares the reports it sends, each kept as one line of
 * text. launch() puts a new store in place of the last one but keeps the writable folder, so
 * within a test the ledger file carries unfinished purchases from store to store. Answers come on
 * a later frame, or after a tap or key on the sheet, so the tests step frames between asking and
 * looking.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "iap/ZuIAPGooglePlay.h"
#include "platform/desktop/NodeFinder.h"
#include "platform/desktop/SandboxHost.h"
#include "platform/desktop/SandboxSettings.h"
#include "platform/desktop/SandboxStore.h"
#include "platform/desktop/SingleTouch.h"
#include "shop/DataCoin.h"
#include "support/EngineFixture.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"

namespace {

using desktop::SandboxStore;
using engine::plugin::PurchaseProduct;

// Writes down every report, one line each.
struct Reports : engine::plugin::PurchaseListener {
    void onInitialized(bool ok) override { lines.push_back(ok ? "ready" : "not ready"); }
    void onSuccess(const PurchaseProduct& p) override { lines.push_back("paid " + p.name + " " + p.transactionId); }
    // An empty product name leaves two spaces in a row, as in "failed  unknown product".
    void onFailure(const PurchaseProduct& p, const std::string& m) override {
        lines.push_back("failed " + p.name + " " + m);
    }
    void onCanceled(const PurchaseProduct& p) override { lines.push_back("cancelled " + p.name); }
    void onRestored(const PurchaseProduct& p) override { lines.push_back("restored " + p.name); }
    void onProductRequestSuccess(const std::vector<PurchaseProduct>& p) override {
        lines.push_back("products " + std::to_string(p.size()));
    }
    void onProductRequestFailure(const std::string&) override { lines.push_back("no products"); }
    void onRestoreComplete(bool, const std::string&) override { lines.push_back("restored all"); }
    std::vector<std::string> lines;
};

class SandboxStoreTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(BLACKJACK_RESOURCES) + "/");
        runEmptyScene();
    }
    // A store as a new launch of the game starts it.
    SandboxStore& launch(SandboxStore::Answer answer, bool ready = true) {
        SandboxStore::Options options;
        options.answer = answer;
        options.ready = ready;
        // The new store is built before the old one is destroyed, and clearing the lines
        // afterwards drops whatever the old one still reported. The listener goes in before
        // start(), so that "ready" and any purchase left unfinished in the ledger reach it.
        store = std::make_unique<SandboxStore>(options);
        reports.lines.clear();
        store->setListener(&reports);
        store->start({});
        stepFrames(1);
        return *store;
    }
    void tapNode(const std::string& name) {
        engine::Node* node = desktop::findVisibleNode({name});
        // ASSERT_NE leaves just this helper when the node is missing; the calling test goes on to
        // its own checks.
        ASSERT_NE(node, nullptr) << name;
        desktop::SingleTouch finger;
        finger.down(desktop::centreInWorld(node));
        finger.up(desktop::centreInWorld(node));
    }

    Reports reports;
    // Declared after reports and so destroyed before it, as the store is given a pointer to that
    // listener.
    std::unique_ptr<SandboxStore> store;
};

TEST_F(SandboxStoreTest, AnApprovedPurchaseIsReportedAtEveryStartUntilTheGameFinishesIt) {
    launch(SandboxStore::Answer::APPROVE).purchase("pack_2");
    EXPECT_EQ(reports.lines, std::vector<std::string>{"ready"});  // a frame later, as a phone answers
    stepFrames(1);
    EXPECT_EQ(reports.lines.back(), "paid pack_2 sandbox-000001");

    // The second store knows the purchase from the ledger alone and reports it with its first id,
    // not a new one.
    launch(SandboxStore::Answer::APPROVE);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"ready", "paid pack_2 sandbox-000001"}));
    store->finishTransaction("sandbox-000001");

    // pack_2 is missing from these lines because finishTransaction took it out of the ledger. The
    // new id is 000002 although no purchase was left unfinished, so the number does not come from
    // counting those.
    launch(SandboxStore::Answer::APPROVE).purchase("pack_1");
    stepFrames(1);
    // Ids never repeat in one writable folder.
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"ready", "paid pack_1 sandbox-000002"}));
    ASSERT_EQ(store->unfinished().size(), 1u);
    EXPECT_EQ(store->unfinished()[0].title, "5,000 Chips");
}

// A purchase approved while the disk is full is reported as usual and kept in memory; its ledger
// write is tried every frame, reported once, and lands as soon as there is room.
TEST_F(SandboxStoreTest, APurchaseApprovedOnAFullDiskReachesTheLedgerWhenThereIsRoom) {
    launch(SandboxStore::Answer::APPROVE);
    testing_support::LogCapture log;
    {
        testing_support::FullDisk full;
        store->purchase("pack_2");
        stepFrames(30);
        EXPECT_EQ(reports.lines.back(), "paid pack_2 sandbox-000001");
        EXPECT_EQ(store->unfinished().size(), 1u);
        // A restart of the store meanwhile keeps what the ledger file does not hold yet.
        store->start({});
        stepFrames(2);
        EXPECT_EQ(store->unfinished().size(), 1u);
    }
    // 32 frames were stepped on the full disk, yet the failure is logged once.
    EXPECT_EQ(log.matching("purchase ledger cannot be written").size(), 1u) << log.text();
    stepFrames(1);
    EXPECT_EQ(log.matching("purchase ledger is written again").size(), 1u) << log.text();

    // A new store shares no memory with the old one, so the repeated "paid" line proves that the
    // ledger write landed.
    launch(SandboxStore::Answer::APPROVE);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"ready", "paid pack_2 sandbox-000001"}));
}

TEST_F(SandboxStoreTest, EachAnswerSettingGivesItsReport) {
    struct Case {
        SandboxStore::Answer answer;
        double seconds;
        std::string report;
    };
    // Finding "ready" as the last line means the purchase has had no answer yet. The two SLOW
    // cases stand 0.1 seconds either side of SLOW_SECONDS, so they pin the answer to that short
    // span.
    for (const Case& c :
         {Case{SandboxStore::Answer::CANCEL, 0.1, "cancelled pack_1"},
          Case{SandboxStore::Answer::FAIL, 0.1, "failed pack_1 payment declined"},
          Case{SandboxStore::Answer::NEVER, 30, "ready"},
          Case{SandboxStore::Answer::SLOW, SandboxStore::SLOW_SECONDS - 0.1, "ready"},
          Case{SandboxStore::Answer::SLOW, SandboxStore::SLOW_SECONDS + 0.1, "paid pack_1 sandbox-000001"}}) {
        // The ledger outlives a store, so it is removed to start each case with no past purchases;
        // the last case counts on getting id 000001.
        testing_support::removeFolder(writablePath() + "sandbox_store_ledger.json");
        launch(c.answer).purchase("pack_1");
        stepSeconds(c.seconds);
        EXPECT_EQ(reports.lines.back(), c.report);
    }
}

TEST_F(SandboxStoreTest, AStoreThatIsNotAvailableSellsNothing) {
    // A purchase here still gets an answer: it fails like a name the store does not sell, rather
    // than staying silent.
    launch(SandboxStore::Answer::APPROVE, false).purchase("pack_1");
    stepFrames(2);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"not ready", "failed pack_1 unknown product"}));
    EXPECT_TRUE(store->getProducts().empty());
}

TEST_F(SandboxStoreTest, UnknownProductsFailAndTheListMatchesTheCoinPacks) {
    launch(SandboxStore::Answer::APPROVE).purchase("");
    stepFrames(1);
    EXPECT_EQ(reports.lines.back(), "failed  unknown product");
    std::vector<std::string> names;
    for (const PurchaseProduct& product : store->getProducts()) names.push_back(product.name + " " + product.priceText);
    EXPECT_EQ(names, (std::vector<std::string>{"pack_1 $0.99", "pack_2 $1.99", "pack_3 $4.99", "pack_4 $9.99",
                                               "pack_5 $19.99", "pack_6 $49.99", "pack_7 $99.99"}));
}

TEST_F(SandboxStoreTest, ItSellsEveryPackOfTheGamesCatalogueAtThePriceTheStoreShows) {
    launch(SandboxStore::Answer::APPROVE);
    DataCoin::share()->load("data/store_data.xml");
    std::vector<std::string> catalogue;
    // Built in the same "id price" form as the sold list, so the catalogue's ids must equal the
    // store's product names, in the same order.
    for (const auto& [id, pack] : DataCoin::share()->getAllData()) catalogue.push_back(id + " " + pack.at(DataCoin::PRICE));
    std::vector<std::string> sold;
    for (const PurchaseProduct& product : store->getProducts()) sold.push_back(product.name + " " + product.priceText);
    // Two empty lists would be equal, so a catalogue that was not read must not pass.
    EXPECT_FALSE(catalogue.empty());
    EXPECT_EQ(sold, catalogue);
    DataCoin::share()->load("");
}

TEST_F(SandboxStoreTest, TheDialogIsAnsweredByTheMouseOrTheKeys) {
    launch(SandboxStore::Answer::DIALOG).purchase("pack_3");
    stepFrames(1);
    ASSERT_NE(desktop::findVisibleNode({"sandbox_store"}), nullptr);
    EXPECT_EQ(reports.lines, std::vector<std::string>{"ready"});
    tapNode("sandbox_store_buy");
    stepFrames(1);
    EXPECT_EQ(reports.lines.back(), "paid pack_3 sandbox-000001");
    EXPECT_EQ(desktop::findVisibleNode({"sandbox_store"}), nullptr);

    auto* keys = engine::Director::getInstance()->getEventDispatcher();
    int heardByTheGame = 0;
    auto* game = engine::EventListenerKeyboard::create();
    game->onKeyPressed = [&heardByTheGame](engine::EventKeyboard::KeyCode, engine::Event*) { ++heardByTheGame; };
    // Bound to the scene, this listener stands for the game's own keys. The sheet has to take BACK
    // and ENTER before it, so the count stays at 0 until the sheet is gone.
    keys->addEventListenerWithSceneGraphPriority(game, engine::Director::getInstance()->getRunningScene());
    store->purchase("pack_3");
    tapNode("sandbox_store_shade");  // beside the sheet: nothing
    // The sheet is up as soon as purchase() returns, so no frame is stepped before the tap or the
    // key.
    keys->dispatchKeyEvent(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    stepFrames(1);
    EXPECT_EQ(reports.lines.back(), "cancelled pack_3");
    store->purchase("pack_3");
    keys->dispatchKeyEvent(engine::EventKeyboard::KeyCode::KEY_ENTER, true);
    stepFrames(1);
    // The id follows 000001 directly: the cancelled purchase in between used none up.
    EXPECT_EQ(reports.lines.back(), "paid pack_3 sandbox-000002");
    EXPECT_EQ(heardByTheGame, 0);
    keys->dispatchKeyEvent(engine::EventKeyboard::KeyCode::KEY_ENTER, true);  // no sheet: the game's key
    EXPECT_EQ(heardByTheGame, 1);
    store->purchase("pack_3");
    tapNode("sandbox_store_cancel");
    stepFrames(1);
    EXPECT_EQ(reports.lines.back(), "cancelled pack_3");
}

TEST_F(SandboxStoreTest, TheLibrarysBridgeStoreIsAnsweredWithTheSandboxCodes) {
    desktop::SandboxHost host(desktop::SandboxSettings(), true, "");
    std::vector<std::string> answers;
    for (auto answer : {SandboxStore::Answer::APPROVE, SandboxStore::Answer::CANCEL, SandboxStore::Answer::FAIL}) {
        // The answer is fixed in the store's options, so each one needs a new store, and that
        // store has to be joined to the host again.
        launch(answer).answerBridge(host);
        ZuIAPGooglePlay::getInstance()->payForProduct("pack_1", "", [&answers](int code, const std::string& message) {
            answers.push_back(std::to_string(code) + " " + message);
        });
        stepFrames(2);
    }
    // This callback gets a code without a message, hence the bare "1" at the end of the expected
    // answers.
    ZuIAPGooglePlay::getInstance()->isBuyProductNonConsume(
        "vip", [&answers](int code) { answers.push_back(std::to_string(code)); });
    stepFrames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"0 paid", "1 cancelled", "2 failed", "1"}));
}

TEST_F(SandboxStoreTest, TheSettingsChooseTheAnswerAndAWindowAsksThePlayerByDefault) {
    desktop::SandboxSettings settings;
    // With no store setting the second argument decides: true approves by itself, false asks
    // through the dialog.
    EXPECT_EQ(SandboxStore::optionsFromSettings(settings, true).answer, SandboxStore::Answer::APPROVE);
    EXPECT_EQ(SandboxStore::optionsFromSettings(settings, false).answer, SandboxStore::Answer::DIALOG);
    std::string error;
    // parse() changes settings in place. An explicit answer wins over the default: SLOW comes back
    // where the same false gave DIALOG before, and ready turns false by its own setting.
    ASSERT_TRUE(settings.parse({"store=slow", "store-ready=no"}, error)) << error;
    EXPECT_EQ(SandboxStore::optionsFromSettings(settings, false).answer, SandboxStore::Answer::SLOW);
    EXPECT_FALSE(SandboxStore::optionsFromSettings(settings, true).ready);
}

}  // namespace
