/*
 * Reads the spacing from the JSON text again on each call and stores nothing, so a changed
 * configuration counts from the next call.
 */
#include "table/InterstitialPacing.h"

#include "remoteconfig/ZuGame.h"
#include "support/JsonUtils.h"

namespace InterstitialPacing {

int roundsBetween(const std::string& customJson) {
    const engine::ValueMap custom = JsonUtils::getValueMapFromJsonString(customJson);
    auto found = custom.find(ROUNDS_KEY);
    if (found == custom.end() || found->second.getType() != engine::Value::Type::INTEGER) return DEFAULT_ROUNDS;
    const int rounds = found->second.asInt();
    // Rounds of 0 or less fall back to the default.
    return rounds >= 1 ? rounds : DEFAULT_ROUNDS;
}

int roundsBetween() { return roundsBetween(ZuGame::getInstance()->getCustomJsonString()); }

}  // namespace InterstitialPacing
