#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ZuCallbackGuard.h"
#include "engine/plugin/PurchaseService.h"

// Listens to the platform's purchase service for the game. It keeps the pending callback of each
// kind of request with its owner and calls back only while that owner is alive (a live
// ZuCallbackGuard registers it). A paid purchase is credited here (PurchaseCredit), before and whether or not its
// screen still exists, and the store is told to forget it only once the save file holds it.
class IAPAgent : public engine::plugin::PurchaseListener {
public:
    enum class IAPPurchareResult { Success = 0, Failure = 1, Canceled = 2 };

    struct IAPProduct {
        std::string name;
        std::string id;
        bool isNonConsumable = false;
        std::string title;
        std::string description;
        float priceValue = 0.f;
        std::string priceText;
        std::string currencyCode;
        std::string receiptPayload;
        std::string receipt;
        std::string transactionId;
    };

    using PurchaseCallback = std::function<void(IAPPurchareResult, IAPProduct)>;
    using ProductsCallback = std::function<void(bool, std::vector<IAPProduct>)>;

    // Created on first use; an owner of its own requests while it exists.
    static IAPAgent* getInstance();
    ~IAPAgent() override;

    // Restarts the installed service with its own configuration; not ready until it reports so.
    void initIAP();
    void setDebug(bool debug);
    // Before the service is ready these do nothing at all: no dialog, no callback.
    // A purchase credits `chips` when it succeeds; CATALOGUE_CHIPS: the pack's amount in DataCoin.
    static constexpr int CATALOGUE_CHIPS = -1;
    void purchase(void* owner, const std::string& productName, const PurchaseCallback& callback,
                  int chips = CATALOGUE_CHIPS);
    void restore(void* owner, const ProductsCallback& callback);
    void refresh(void* owner, const ProductsCallback& callback);
    std::vector<IAPProduct> getProducts() const;
    bool isReady() const { return _ready; }

    void onInitialized(bool ok) override;
    void onSuccess(const engine::plugin::PurchaseProduct& product) override;
    void onFailure(const engine::plugin::PurchaseProduct& product, const std::string& message) override;
    void onCanceled(const engine::plugin::PurchaseProduct& product) override;
    void onRestored(const engine::plugin::PurchaseProduct& product) override;
    void onProductRequestSuccess(const std::vector<engine::plugin::PurchaseProduct>& products) override;
    void onProductRequestFailure(const std::string& message) override;
    void onRestoreComplete(bool ok, const std::string& message) override;

    static IAPProduct convert(const engine::plugin::PurchaseProduct& product);

private:
    IAPAgent() = default;

    void* _purchaseOwner = nullptr;
    PurchaseCallback _purchaseCallback;
    void* _restoreOwner = nullptr;
    ProductsCallback _restoreCallback;
    void* _refreshOwner = nullptr;
    ProductsCallback _refreshCallback;
    std::vector<IAPProduct> _restoredProducts;
    bool _ready = false;
    ZuCallbackGuard _alive{this};
};
