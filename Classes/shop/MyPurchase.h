#pragma once

#include <string>

#include "shop/IAPAgent.h"

// What screens call to sell chips: starts the purchase service, starts a purchase for a product
// with a result handler, and shows the full-screen waiting indicator while it is under way.
class MyPurchase {
public:
    static constexpr const char* WAITING_NODE_NAME = "WaitingNode";
    static constexpr const char* WAITING_NODE_FILE = "cos/waiting_node.csb";
    static constexpr int WAITING_NODE_Z_ORDER = 10;
    // An indicator that no result hides goes away by itself after this long.
    static constexpr float WAITING_NODE_TIMEOUT = 10.f;

    static MyPurchase* getInstance();

    // Starts (or restarts) the purchase service; purchases wait until it reports ready.
    void loadIAPPlugin();
    // `chips`: what a success credits (IAPAgent::CATALOGUE_CHIPS: the pack's catalogue amount).
    void buyItem(void* owner, const std::string& productName, const IAPAgent::PurchaseCallback& callback,
                 int chips = IAPAgent::CATALOGUE_CHIPS);
    void restore(void* owner, const IAPAgent::ProductsCallback& callback);
    // Shows (and starts the timeout of) or hides the indicator of the running scene.
    void setWaitingNodeVisible(bool visible);

private:
    MyPurchase() = default;
};
