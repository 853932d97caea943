/*
 * Plays the part of a phone's store: it loads a product list, answers purchases as the settings
 * say and tells the listener what happened. A paid purchase gets a transaction number, goes into a
 * ledger file and stays there until finishTransaction is called, so a later start can report it
 * again. Listener events go through the scheduler and never run inside the call that caused them.
 * Each start begins a new generation, and scheduled actions from an older one are dropped. The
 * bridge messages share the way a payment is decided, but not the ledger or the listener.
 */
#include "platform/desktop/SandboxStore.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformLog.h"
#include "engine/scene/Node.h"
#include "json/ZuJsonUtils.h"
#include "platform/desktop/SandboxHost.h"
#include "platform/desktop/SandboxSettings.h"
#include "platform/desktop/SandboxStoreDialog.h"

namespace desktop {

using engine::plugin::PurchaseListener;
using engine::plugin::PurchaseProduct;

namespace {

// These words have to match the choices listed for the "store" key in the settings table.
const std::map<std::string, SandboxStore::Answer> kAnswers = {
    {"approve", SandboxStore::Answer::APPROVE}, {"cancel", SandboxStore::Answer::CANCEL},
    {"fail", SandboxStore::Answer::FAIL},       {"never", SandboxStore::Answer::NEVER},
    {"slow", SandboxStore::Answer::SLOW},       {"dialog", SandboxStore::Answer::DIALOG}};

std::string textOf(const engine::ValueMap& map, const char* key) {
    auto found = map.find(key);
    return found == map.end() ? std::string() : found->second.asString();
}

// Pads to six digits, so 7 becomes "sandbox-000007". Larger numbers just grow longer, and the
// buffer has room for any 64-bit value.
std::string transactionName(unsigned long number) {
    char name[32];
    std::snprintf(name, sizeof name, "sandbox-%06lu", number);
    return name;
}

std::string ledgerPath(const std::string& file) { return engine::FileUtils::getInstance()->getWritablePath() + file; }

}  // namespace

SandboxStore::Options SandboxStore::optionsFromSettings(const SandboxSettings& settings, bool headless) {
    Options options;
    options.answer = headless ? Answer::APPROVE : Answer::DIALOG;
    // With the key unset the lookup finds nothing and the default for headless or windowed runs
    // stands.
    auto found = kAnswers.find(settings.text("store"));
    if (found != kAnswers.end()) options.answer = found->second;
    options.ready = settings.flag("store-ready", true);
    return options;
}

SandboxStore::SandboxStore(const Options& options) : _options(options) {}

// Scheduled actions and the open sheet's callback hold `this`, so both are removed before the
// object is gone.
SandboxStore::~SandboxStore() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    if (_dialog) _dialog->removeFromParentAndCleanup(true);
}

void SandboxStore::log(const std::string& line) const {
    if (_debug) std::fprintf(stderr, "sandbox store: %s\n", line.c_str());
}

// Runs the action once, unless start is called in the meantime: the generation noted here then no
// longer matches and the action does nothing. The counter gives every action its own key, so
// several can wait side by side.
void SandboxStore::later(float delay, std::function<void()> action) {
    const unsigned long generation = _generation;
    const std::string key = "sandbox_store_report_" + std::to_string(++_reportCount);
    // One frame at the least: the delay counts from the next tick.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this, generation, action](float) {
            if (generation == _generation) action();
        },
        this, 0.f, 0, delay, false, key);
}

// The listener is looked up when the event is delivered, not when it is queued, so one set in
// between gets it and none at all is fine.
void SandboxStore::report(std::function<void(PurchaseListener&)> event) {
    later(0.f, [this, event] {
        if (_listener) event(*_listener);
    });
}

void SandboxStore::start(const Configuration& configuration) {
    // Comes first so that events still waiting from an earlier start go unheard. A paid purchase
    // among them is not lost, as it is in the unfinished list and is reported again below.
    ++_generation;
    _ready = false;
    // Products have to be loaded before the ledger, which takes titles and prices from them.
    loadProducts(configuration.productsFile.empty() ? _options.productsFile : configuration.productsFile);
    // A ledger that could not be written is older than what memory holds.
    if (!_ledgerFailing) loadLedger();
    const bool ok = _options.ready && !_products.empty();
    log(ok ? "ready" : "not available");
    // The store turns ready just before onInitialized, so the listener may ask for products or buy
    // from inside it. The loop walks a copy of the list because a listener may call
    // finishTransaction in onSuccess, which erases from the original.
    report([this, ok](PurchaseListener& listener) {
        _ready = ok;
        listener.onInitialized(ok);
        if (!ok) return;
        // Purchases paid for earlier and never finished, as a phone's store reports them again.
        for (const PurchaseProduct& purchase : std::vector<PurchaseProduct>(_unfinished)) listener.onSuccess(purchase);
    });
}

void SandboxStore::loadProducts(const std::string& file) {
    _products.clear();
    engine::ValueMap document = ZuJsonUtils::getValueMapFromJsonFile(file);
    for (const engine::Value& entry : document["products"].asValueVector()) {
        const engine::ValueMap& fields = entry.asValueMap();
        PurchaseProduct product;
        product.name = textOf(fields, "name");
        // Purchases are looked up by name, so an entry without one could not be bought and is
        // skipped.
        if (product.name.empty()) continue;
        product.id = textOf(fields, "id");
        product.title = textOf(fields, "title");
        product.description = textOf(fields, "description");
        auto price = fields.find("price");
        product.price = price == fields.end() ? 0.f : price->second.asFloat();
        product.priceText = textOf(fields, "priceText");
        product.currencyCode = textOf(fields, "currencyCode");
        _products.push_back(product);
    }
}

// Replaces the unfinished list in memory with the one on disk.
void SandboxStore::loadLedger() {
    _unfinished.clear();
    auto* files = engine::FileUtils::getInstance();
    engine::ValueMap ledger = ZuJsonUtils::getValueMapFromJsonString(
        files->getStringFromFile(ledgerPath(_options.ledgerFile)));
    // Numbering starts at 1 when the ledger gives nothing higher.
    _nextTransaction = std::max(1, ledger["next"].asInt());
    for (const engine::Value& entry : ledger["unfinished"].asValueVector()) {
        const engine::ValueMap& fields = entry.asValueMap();
        const std::string name = textOf(fields, "name");
        PurchaseProduct purchase;
        // The ledger holds only name, transaction and receipt; the rest comes from the product
        // list. A purchase whose product has since left the list is kept all the same, with just
        // those three fields, because it has been paid for.
        for (const PurchaseProduct& product : _products) {
            if (product.name == name) purchase = product;
        }
        purchase.name = name;
        purchase.transactionId = textOf(fields, "transactionId");
        purchase.receipt = textOf(fields, "receipt");
        // The transaction id is how finishTransaction finds a purchase, so an entry without one is
        // dropped.
        if (purchase.transactionId.empty()) continue;
        _unfinished.push_back(purchase);
    }
}

// Writes the whole ledger each time. The next number is stored too, so ids of finished purchases
// are not given out again after a restart.
bool SandboxStore::saveLedger() const {
    engine::ValueVector unfinished;
    for (const PurchaseProduct& purchase : _unfinished) {
        unfinished.push_back(engine::Value(engine::ValueMap{{"name", engine::Value(purchase.name)},
                                                            {"transactionId", engine::Value(purchase.transactionId)},
                                                            {"receipt", engine::Value(purchase.receipt)}}));
    }
    engine::ValueMap ledger{{"next", engine::Value(static_cast<int>(_nextTransaction))},
                            {"unfinished", engine::Value(unfinished)}};
    return engine::FileUtils::getInstance()->writeStringToFile(ZuJsonUtils::toJsonString(ledger),
                                                               ledgerPath(_options.ledgerFile));
}

void SandboxStore::writeLedger() {
    static const std::string kRetryKey = "sandbox_store_ledger_retry";
    const bool written = saveLedger();
    // Goes on only when the state changes. A success while all was well and another failure while
    // already failing both return here, so the log gets one line per change, not one per frame,
    // and the retry is scheduled once.
    if (written != _ledgerFailing) return;
    _ledgerFailing = !written;
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    if (written) {
        // Removes the retry alone by its key; listener events waiting for the same target stay.
        scheduler->unschedule(kRetryKey, this);
        engine::PlatformLog::write(engine::PlatformLog::Level::Info, "SandboxStore", "the purchase ledger is written again");
        return;
    }
    engine::PlatformLog::write(engine::PlatformLog::Level::Error, "SandboxStore",
                               "the purchase ledger cannot be written; its purchases are kept in memory and the "
                               "write is tried again every frame");
    // The retry calls this same method, which takes it off the schedule after the first write that
    // works.
    scheduler->schedule([this](float) { writeLedger(); }, this, 0.f, false, kRetryKey);
}

// The purchase stays on the unfinished list after onSuccess; only finishTransaction takes it off.
void SandboxStore::approve(const PurchaseProduct& product) {
    PurchaseProduct purchase = product;
    purchase.transactionId = transactionName(_nextTransaction++);
    purchase.receipt = "sandbox receipt " + purchase.transactionId;
    _unfinished.push_back(purchase);
    // Paid: on the ledger before anyone hears of it, or kept in memory until it can be.
    writeLedger();
    log("approved " + purchase.name + " as " + purchase.transactionId);
    report([purchase](PurchaseListener& listener) { listener.onSuccess(purchase); });
}

// `done` may run before this returns (approve, cancel, fail, or a second sheet), some time later
// (slow, dialog) or not at all (never). Callers must not count on any one of these.
void SandboxStore::settle(const std::string& title, const std::string& price, std::function<void(Outcome)> done) {
    switch (_options.answer) {
        case Answer::APPROVE: done(Outcome::PAID); break;
        case Answer::CANCEL: done(Outcome::CANCELLED); break;
        case Answer::FAIL: done(Outcome::FAILED); break;
        case Answer::NEVER: break;
        // The wait goes through later(), so a start during it drops the payment before it is
        // approved.
        case Answer::SLOW: later(SLOW_SECONDS, [done] { done(Outcome::PAID); }); break;
        case Answer::DIALOG: {
            // One sheet at a time, as a phone's store: a second request while one is open fails.
            if (_dialog) {
                done(Outcome::FAILED);
                break;
            }
            auto* director = engine::Director::getInstance();
            // An existing notification node is reused, since replacing it would take away whatever
            // it already shows.
            if (!director->getNotificationNode()) director->setNotificationNode(engine::Node::create());
            _dialog = SandboxStoreDialog::create(title, price, [this, done](bool bought) {
                // Cleared before `done` runs, so that a purchase made from there can open a new
                // sheet.
                _dialog = nullptr;
                done(bought ? Outcome::PAID : Outcome::CANCELLED);
            });
            director->getNotificationNode()->addChild(_dialog, DIALOG_Z_ORDER);
            break;
        }
    }
}

void SandboxStore::purchase(const std::string& productName) {
    const PurchaseProduct* found = nullptr;
    for (const PurchaseProduct& product : _products) {
        if (product.name == productName) found = &product;
    }
    // A store that is not ready gives the same answer as a name that is not on the list.
    if (!_ready || !found) {
        PurchaseProduct unknown;
        unknown.name = productName;
        report([unknown](PurchaseListener& listener) { listener.onFailure(unknown, "unknown product"); });
        return;
    }
    // A copy, because the answer may come many frames later, when a new start may have rebuilt the
    // list that `found` points into.
    const PurchaseProduct product = *found;
    settle(product.title, product.priceText, [this, product](Outcome outcome) {
        if (outcome == Outcome::PAID) {
            approve(product);
        } else if (outcome == Outcome::CANCELLED) {
            report([product](PurchaseListener& listener) { listener.onCanceled(product); });
        } else {
            report([product](PurchaseListener& listener) { listener.onFailure(product, "payment declined"); });
        }
    });
}

void SandboxStore::restore() {
    // Coin packs are consumed: nothing to restore.
    report([](PurchaseListener& listener) { listener.onRestoreComplete(true, ""); });
}

void SandboxStore::refresh() {
    const std::vector<PurchaseProduct> products = _products;
    report([products](PurchaseListener& listener) { listener.onProductRequestSuccess(products); });
}

// The list is loaded during start, but stays hidden until the listener is about to be told that
// the store is ready.
std::vector<PurchaseProduct> SandboxStore::getProducts() const {
    return _ready ? _products : std::vector<PurchaseProduct>{};
}

// Returns right after the erase, which invalidates the iterator. An unknown id changes nothing and
// causes no write.
void SandboxStore::finishTransaction(const std::string& transactionId) {
    for (auto it = _unfinished.begin(); it != _unfinished.end(); ++it) {
        if (it->transactionId != transactionId) continue;
        _unfinished.erase(it);
        writeLedger();
        log("finished " + transactionId);
        return;
    }
}

// Both handlers keep a reference to the host, and the payment one also `this`, so both objects
// must live as long as messages can arrive or an answer is pending.
void SandboxStore::answerBridge(SandboxHost& host) {
    // The library's second store bridge; the codes are the sandbox's own: 0 paid, 1 cancelled,
    // 2 failed, and 1 (not owned) for every ownership question.
    host.onMessage("payForProductIAP", [this, &host](const engine::Value& params) {
        // Parameters that are not a map give an empty sku, and the payment is still put to settle.
        // The sku serves as the sheet's title, without a price.
        const std::string sku = params.getType() == engine::Value::Type::MAP ? textOf(params.asValueMap(), "sku") : "";
        settle(sku, "", [&host](Outcome outcome) {
            const int code = outcome == Outcome::PAID ? 0 : outcome == Outcome::CANCELLED ? 1 : 2;
            const char* message = outcome == Outcome::PAID ? "paid" : outcome == Outcome::CANCELLED ? "cancelled" : "failed";
            host.reply("onPayResultIAP", engine::Value(engine::ValueMap{{"payResult", engine::Value(code)},
                                                                        {"message", engine::Value(message)}}));
        });
    });
    host.onMessage("isBuyProductNonConsume", [&host](const engine::Value&) {
        host.reply("onIsProductIAP", engine::Value(engine::ValueMap{{"payResult", engine::Value(1)}}));
    });
}

}  // namespace desktop
