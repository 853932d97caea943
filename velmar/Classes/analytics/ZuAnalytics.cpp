/*
 * Packs an event or user property into a ValueMap under fixed keys and passes it straight to
 * NativeBridge::send; nothing is stored or queued here.
 */
#include "analytics/ZuAnalytics.h"

#include "bridge/NativeBridge.h"

using engine::Value;
using engine::ValueMap;

// A parameter with no JSON form is left out of "vMap", and the rest of the event still goes.
void ZuAnalytics::logEvent(const std::string& eventName, const ValueMap& params, double valueToSum) {
    NativeBridge::send(
        "logEvent",
        Value(ValueMap{{"eventName", Value(eventName)}, {"vMap", Value(params)}, {"valueToSum", Value(valueToSum)}}));
}

void ZuAnalytics::endTimedEvent(const std::string& eventName) {
    NativeBridge::send("endTimedEvent", Value(ValueMap{{"eventName", Value(eventName)}}));
}

void ZuAnalytics::setAge(int age) { NativeBridge::send("setAge", Value(ValueMap{{"age", Value(age)}})); }

void ZuAnalytics::setUserID(const std::string& userId) {
    NativeBridge::send("setUserID", Value(ValueMap{{"userID", Value(userId)}}));
}

void ZuAnalytics::onPageView() { NativeBridge::send("onPageView"); }
