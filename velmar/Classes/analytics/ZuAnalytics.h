#pragma once

#include <string>

#include "engine/base/Value.h"

// Usage events and user properties for the Android side's analytics service, one bridge message each.
class ZuAnalytics {
public:
    static void logEvent(const std::string& eventName, const engine::ValueMap& params, double valueToSum);
    static void endTimedEvent(const std::string& eventName);
    static void setAge(int age);
    static void setUserID(const std::string& userId);
    static void onPageView();

    // The Android side's service takes neither of these, so nothing is sent.
    static void setGender(char) {}
    static void setLogEnabled(bool) {}
};
