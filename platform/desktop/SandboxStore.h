#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/plugin/PurchaseService.h"

namespace desktop {

class SandboxHost;
class SandboxSettings;
class SandboxStoreDialog;

// The phone's store on the desktop: sells the products of "sandbox/store_products.json" (the
// coin packs under their pack ids), a frame or more after each request, on the main thread, as
// a phone's store answers. In a window the player answers a Buy/Cancel dialog drawn over the game;
// headless (or by choice) the answer is set in advance.
//
// Like a phone's store it keeps a ledger in the writable folder: every approved purchase stays on
// it, and is reported again at every start, until the game finishes it (finishTransaction), so a
// purchase approved while the game was not there to hear it (killed, say) is not lost. While the
// ledger cannot be written (a full disk), the purchases stay in memory and the write is tried
// again every frame until it lands; the failure is logged once, and again when it lands.
// Transaction ids ("sandbox-000001", ...) never repeat within one writable folder.
class SandboxStore : public engine::plugin::PurchaseService {
public:
    enum class Answer { APPROVE, CANCEL, FAIL, NEVER, SLOW, DIALOG };

    struct Options {
        Answer answer = Answer::APPROVE;
        bool ready = true;  // false: starting reports failure
        std::string productsFile = "sandbox/store_products.json";
        std::string ledgerFile = "sandbox_store_ledger.json";  // in the writable folder
    };
    // How long a slow store takes to approve, in game seconds.
    static constexpr float SLOW_SECONDS = 3.f;
    // Above the host's ads and alerts.
    static constexpr int DIALOG_Z_ORDER = 1000;

    // From `--sandbox store=...` and `store-ready=...`; without a store setting, a window asks
    // the player and a headless run approves.
    static Options optionsFromSettings(const SandboxSettings& settings, bool headless);

    explicit SandboxStore(const Options& options);
    ~SandboxStore() override;

    void start(const Configuration& configuration) override;
    void setDebug(bool debug) override { _debug = debug; }
    void setListener(engine::plugin::PurchaseListener* listener) override { _listener = listener; }
    void purchase(const std::string& productName) override;
    void restore() override;
    void refresh() override;
    std::vector<engine::plugin::PurchaseProduct> getProducts() const override;
    void finishTransaction(const std::string& transactionId) override;

    // Also answers the library's bridge store ("payForProductIAP", "isBuyProductNonConsume").
    void answerBridge(SandboxHost& host);

    // Purchases approved and not yet finished, oldest first.
    std::vector<engine::plugin::PurchaseProduct> unfinished() const { return _unfinished; }

private:
    void loadProducts(const std::string& file);
    void loadLedger();
    bool saveLedger() const;
    // Writes the ledger, or keeps trying every frame until a write lands.
    void writeLedger();
    // Puts the purchase on the ledger and reports it.
    void approve(const engine::plugin::PurchaseProduct& product);
    enum class Outcome { PAID, CANCELLED, FAILED };
    // Decides a purchase as the answer setting says: at once, after a while, by the player's
    // dialog, or never.
    void settle(const std::string& title, const std::string& price, std::function<void(Outcome)> done);
    // Runs `action` on the main thread `delay` seconds from now, never before the next frame,
    // unless the store has been restarted or destroyed by then.
    void later(float delay, std::function<void()> action);
    // Tells the listener, a frame later.
    void report(std::function<void(engine::plugin::PurchaseListener&)> event);
    void log(const std::string& line) const;

    Options _options;
    engine::plugin::PurchaseListener* _listener = nullptr;
    std::vector<engine::plugin::PurchaseProduct> _products;
    std::vector<engine::plugin::PurchaseProduct> _unfinished;
    unsigned long _nextTransaction = 1;
    bool _ready = false;
    bool _debug = false;
    // The last ledger write failed: memory holds purchases the file does not.
    bool _ledgerFailing = false;
    // Reports scheduled before a restart are dropped.
    unsigned long _generation = 0;
    unsigned long _reportCount = 0;
    engine::RefPtr<SandboxStoreDialog> _dialog;  // while shown
};

}  // namespace desktop
