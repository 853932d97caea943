/*
 * Stands between the screens and the installed purchase service. A screen's request stores an
 * owner and a callback in the slot of its kind (purchase, restore or refresh) and calls the
 * service; the service answers through the on... methods, which convert its products and call the
 * slot's owner if it is still alive. initIAP() has to come first, since requests are ignored until
 * onInitialized(true) arrives. Chips are credited here through PurchaseCredit, not by the screens.
 */
#include "shop/IAPAgent.h"

#include "common/ZuCallbackGuard.h"
#include "engine/base/Singletons.h"
#include "engine/platform/PlatformLog.h"
#include "shop/PurchaseCredit.h"

using engine::plugin::PurchaseProduct;
using engine::plugin::PurchaseService;

namespace {

// A pending callback runs only while its owner is alive, and as a copy: the handler may start
// the next request of its kind, which replaces the slot.
template <typename Callback, typename... Args>
void callOwner(void* owner, const Callback& callback, Args&&... args) {
    if (!callback || !ZuCallbackGuard::isAlive(owner)) return;
    Callback copy = callback;
    copy(std::forward<Args>(args)...);
}

}  // namespace

IAPAgent* IAPAgent::getInstance() {
    static IAPAgent* instance = nullptr;
    return engine::Singletons::instance(instance, [] { return new IAPAgent(); });
}

IAPAgent::~IAPAgent() {
    // A test's fresh start: the service must not call a listener that is gone.
    engine::plugin::PurchaseService* service = engine::plugin::PurchaseService::getInstalled();
    if (service) service->setListener(nullptr);
}

void IAPAgent::initIAP() {
    // Requests stay blocked from here until the service reports its start, also when initIAP() is
    // called again.
    _ready = false;
    PurchaseService* service = PurchaseService::getInstalled();
    if (!service) return;
    service->setDebug(true);
    // Set before start(), so that a service which reports at once already finds its listener.
    service->setListener(this);
    service->start(PurchaseService::Configuration{});
}

void IAPAgent::setDebug(bool debug) {
    if (PurchaseService* service = PurchaseService::getInstalled()) service->setDebug(debug);
}

void IAPAgent::purchase(void* owner, const std::string& productName, const PurchaseCallback& callback, int chips) {
    PurchaseService* service = PurchaseService::getInstalled();
    // A request made too early ends here without its callback being called, so a caller must not
    // count on an answer.
    if (!_ready || !service) return;
    // Noted before the service is called, so a result reported from within that call finds the
    // promised chips.
    PurchaseCredit::promise(productName, chips);
    _purchaseOwner = owner;
    _purchaseCallback = callback;
    service->purchase(productName);
}

void IAPAgent::restore(void* owner, const ProductsCallback& callback) {
    PurchaseService* service = PurchaseService::getInstalled();
    if (!_ready || !service) return;
    // onRestored() appends one product at a time, so products of an earlier restore would
    // otherwise be reported again.
    _restoredProducts.clear();
    _restoreOwner = owner;
    _restoreCallback = callback;
    service->restore();
}

void IAPAgent::refresh(void* owner, const ProductsCallback& callback) {
    PurchaseService* service = PurchaseService::getInstalled();
    if (!_ready || !service) return;
    // There is one slot for each kind: a second refresh before the first is answered replaces its
    // callback, which then never runs.
    _refreshOwner = owner;
    _refreshCallback = callback;
    service->refresh();
}

std::vector<IAPAgent::IAPProduct> IAPAgent::getProducts() const {
    std::vector<IAPProduct> products;
    PurchaseService* service = PurchaseService::getInstalled();
    if (!_ready || !service) return products;
    for (const PurchaseProduct& product : service->getProducts()) products.push_back(convert(product));
    return products;
}

IAPAgent::IAPProduct IAPAgent::convert(const PurchaseProduct& product) {
    IAPProduct converted;
    converted.name = product.name;
    converted.id = product.id;
    // Every type other than CONSUMABLE counts as non-consumable.
    converted.isNonConsumable = product.type != PurchaseProduct::Type::CONSUMABLE;
    converted.title = product.title;
    converted.description = product.description;
    converted.priceValue = product.price;
    converted.priceText = product.priceText;
    converted.currencyCode = product.currencyCode;
    converted.receiptPayload = product.receiptData;
    converted.receipt = product.receipt;
    converted.transactionId = product.transactionId;
    return converted;
}

void IAPAgent::onInitialized(bool ok) {
    _ready = ok;
    engine::PlatformLog::write(engine::PlatformLog::Level::Info, "IAPAgent", ok ? "IAP init true" : "IAP init false");
}

void IAPAgent::onSuccess(const PurchaseProduct& product) {
    // Credited before the owner is looked at, so a purchase still counts when its screen has
    // closed.
    const PurchaseCredit::Outcome outcome = PurchaseCredit::credit(product.name, product.transactionId);
    PurchaseService* service = PurchaseService::getInstalled();
    // Finished only after the credit is saved: the other way round, a stop in between could lose a
    // paid purchase. This does not ask for a fresh report, so a repeated one can still close its
    // transaction.
    if (outcome.saved && service && !product.transactionId.empty()) service->finishTransaction(product.transactionId);
    // A repeated report was credited and shown before.
    if (outcome.fresh) callOwner(_purchaseOwner, _purchaseCallback, IAPPurchareResult::Success, convert(product));
}

void IAPAgent::onFailure(const PurchaseProduct&, const std::string&) {
    // The promise belongs to the attempt that just ended and must not carry over to a later
    // purchase.
    PurchaseCredit::dropPromise();
    callOwner(_purchaseOwner, _purchaseCallback, IAPPurchareResult::Failure, IAPProduct{});
}

void IAPAgent::onCanceled(const PurchaseProduct&) {
    PurchaseCredit::dropPromise();
    callOwner(_purchaseOwner, _purchaseCallback, IAPPurchareResult::Canceled, IAPProduct{});
}

void IAPAgent::onRestored(const PurchaseProduct& product) { _restoredProducts.push_back(convert(product)); }

void IAPAgent::onRestoreComplete(bool ok, const std::string&) {
    // The products gathered so far are passed on even when ok is false, so the handler has to
    // check ok itself.
    callOwner(_restoreOwner, _restoreCallback, ok, _restoredProducts);
}

void IAPAgent::onProductRequestSuccess(const std::vector<PurchaseProduct>& products) {
    std::vector<IAPProduct> converted;
    for (const PurchaseProduct& product : products) converted.push_back(convert(product));
    callOwner(_refreshOwner, _refreshCallback, true, converted);
}

void IAPAgent::onProductRequestFailure(const std::string&) {
    callOwner(_refreshOwner, _refreshCallback, false, std::vector<IAPProduct>{});
}
