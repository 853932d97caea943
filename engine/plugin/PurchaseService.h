#pragma once

#include <string>
#include <vector>

namespace engine::plugin {

// One product of the store as the purchase service reports it. For a purchase the transaction
// fields are filled; for a product listing they are empty.
struct PurchaseProduct {
    enum class Type { CONSUMABLE, NON_CONSUMABLE };

    std::string name;  // the name the game asked for the product by
    std::string id;    // the store's own product identifier
    Type type = Type::CONSUMABLE;
    std::string title;
    std::string description;
    float price = 0.f;
    std::string priceText;  // formatted by the store, with the currency
    std::string currencyCode;
    std::string receiptData;
    std::string receipt;
    std::string transactionId;
};

// What the purchase service reports. Every event is delivered on the engine's main thread, so a
// listener may touch the scene graph directly.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void onInitialized(bool ok) = 0;
    virtual void onSuccess(const PurchaseProduct& product) = 0;
    virtual void onFailure(const PurchaseProduct& product, const std::string& message) = 0;
    virtual void onCanceled(const PurchaseProduct& product) = 0;
    virtual void onRestored(const PurchaseProduct& product) = 0;
    virtual void onProductRequestSuccess(const std::vector<PurchaseProduct>& products) = 0;
    virtual void onProductRequestFailure(const std::string& message) = 0;
    virtual void onRestoreComplete(bool ok, const std::string& message) = 0;
};

// The platform's in-app purchase service. The host installs one implementation for the process;
// without one, the game can sell nothing.
class PurchaseService {
public:
    struct Configuration {
        // The product list; empty: the service's own configuration file.
        std::string productsFile;
    };

    static void install(PurchaseService* service);
    // Null when the host installed none.
    static PurchaseService* getInstalled();

    virtual ~PurchaseService() = default;

    // (Re)starts the service; it reports onInitialized when it is ready or has failed. A purchase
    // completed earlier and not yet finished is reported again by onSuccess once it is ready.
    virtual void start(const Configuration& configuration) = 0;
    virtual void setDebug(bool debug) = 0;
    // Not owned; null stops the reports.
    virtual void setListener(PurchaseListener* listener) = 0;
    virtual void purchase(const std::string& productName) = 0;
    virtual void restore() = 0;
    // Asks the store for its product list again (onProductRequestSuccess or ...Failure).
    virtual void refresh() = 0;
    // The products known now; empty before the service is ready.
    virtual std::vector<PurchaseProduct> getProducts() const = 0;
    // Acknowledges a purchase whose goods the game has delivered for good: until then the store
    // keeps reporting it at every start.
    virtual void finishTransaction(const std::string& transactionId) = 0;
};

}  // namespace engine::plugin
