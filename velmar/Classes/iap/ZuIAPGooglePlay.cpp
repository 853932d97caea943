#include "iap/ZuIAPGooglePlay.h"

#include "bridge/NativeBridge.h"
#include "engine/base/Singletons.h"

using engine::Value;
using engine::ValueMap;

namespace {

// A reply that is not a map, or lacks a member, reads as 0 and empty text.
const Value& member(const Value& params, const char* key) {
    static const Value none;
    if (params.getType() != Value::Type::MAP) return none;
    const ValueMap& map = params.asValueMap();
    auto found = map.find(key);
    return found == map.end() ? none : found->second;
}

}  // namespace

ZuIAPGooglePlay* ZuIAPGooglePlay::getInstance() {
    static ZuIAPGooglePlay* instance = nullptr;
    return engine::Singletons::instance(instance, [] { return new ZuIAPGooglePlay(); });
}

void ZuIAPGooglePlay::payForProduct(const std::string& sku, const std::string& extraData, const PayCallback& onResult,
                                    bool consume) {
    _onPay = onResult;
    NativeBridge::unregisterReplyGroup(REPLY_GROUP);
    NativeBridge::registerReply(REPLY_GROUP, "onPayResultIAP",
                                [this](engine::Node* target, const Value& params) { onPayResultIAP(target, params); });
    NativeBridge::send("payForProductIAP",
                       Value(ValueMap{{"sku", Value(sku)}, {"extraData", Value(extraData)}, {"consume", Value(consume)}}));
}

void ZuIAPGooglePlay::isBuyProductNonConsume(const std::string& sku, const OwnedCallback& onResult) {
    _onOwned = onResult;
    NativeBridge::unregisterReplyGroup(REPLY_GROUP);
    NativeBridge::registerReply(REPLY_GROUP, "onIsProductIAP",
                                [this](engine::Node* target, const Value& params) { onIsProductIAP(target, params); });
    NativeBridge::send("isBuyProductNonConsume", Value(ValueMap{{"sku", Value(sku)}}));
}

void ZuIAPGooglePlay::onPayResultIAP(engine::Node*, const Value& params) {
    NativeBridge::unregisterReply(REPLY_GROUP, "onPayResultIAP");
    // Taken out first: the callback may buy again, which stores a new one.
    PayCallback onPay = std::move(_onPay);
    _onPay = nullptr;
    if (onPay) onPay(member(params, "payResult").asInt(), member(params, "message").asString());
}

void ZuIAPGooglePlay::onIsProductIAP(engine::Node*, const Value& params) {
    NativeBridge::unregisterReply(REPLY_GROUP, "onIsProductIAP");
    OwnedCallback onOwned = std::move(_onOwned);
    _onOwned = nullptr;
    if (onOwned) onOwned(member(params, "payResult").asInt());
}
