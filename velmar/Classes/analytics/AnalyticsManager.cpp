/*
 * Sends the game's own events through ZuAnalytics::logEvent, each with one text parameter and a
 * sum of 0; the shared instance keeps no state between calls.
 */
#include "analytics/AnalyticsManager.h"

#include "analytics/ZuAnalytics.h"
#include "engine/base/Singletons.h"

using engine::Value;
using engine::ValueMap;

AnalyticsManager* AnalyticsManager::shared() {
    static AnalyticsManager* instance = nullptr;
    return engine::Singletons::instance(instance);
}

void AnalyticsManager::playWorld(const std::string& name) {
    ZuAnalytics::logEvent("Play World", ValueMap{{"name", Value(name)}}, 0);
}

void AnalyticsManager::watchX10(const std::string& action) {
    ZuAnalytics::logEvent("Watch Ad", ValueMap{{"action", Value(action)}}, 0);
}
