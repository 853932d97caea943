#pragma once

#include <functional>
#include <string>

#include "engine/base/Value.h"

namespace engine {
class Node;
}

// A second way to the Android store, over the native message bridge instead of the plugin SDK:
// "payForProductIAP" buys a product, "isBuyProductNonConsume" asks whether a non-consumable one is
// owned. Each request replaces any answer still awaited ("IAPGooglePlay" group); the answer's
// "payResult" code and "message" text are the Android side's, handed over unchanged. The game
// itself buys through the plugin SDK.
class ZuIAPGooglePlay {
public:
    static constexpr const char* REPLY_GROUP = "IAPGooglePlay";

    using PayCallback = std::function<void(int payResult, const std::string& message)>;
    using OwnedCallback = std::function<void(int payResult)>;

    static ZuIAPGooglePlay* getInstance();

    void payForProduct(const std::string& sku, const std::string& extraData, const PayCallback& onResult,
                       bool consume = true);
    void isBuyProductNonConsume(const std::string& sku, const OwnedCallback& onResult);

    // Reply handlers, each removing its own registration before it calls back.
    void onPayResultIAP(engine::Node* target, const engine::Value& params);
    void onIsProductIAP(engine::Node* target, const engine::Value& params);

private:
    ZuIAPGooglePlay() = default;

    PayCallback _onPay;
    OwnedCallback _onOwned;
};
