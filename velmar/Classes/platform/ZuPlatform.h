#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {
class Singletons;
}

// Direct, synchronous questions to the Android side's own classes, and the store-page openers.
// A query whose class or method the Android side lacks answers false or empty text.
class ZuPlatform {
public:
    static constexpr const char* UTILS_CLASS = "com/velmar/lib/ZuUtils";
    static constexpr const char* ADS_CLASS = "com/velmar/lib/ZuAdsManager";
    static constexpr const char* NOTIFICATION_CLASS = "com/velmar/lib/ZuNotification";

    // Created on first use, never destroyed; creating it seeds the C library's generator.
    static ZuPlatform* getInstance();

    bool isAppInstalled(const std::string& packageName);
    bool isRewardAdReady();
    bool isIntersAdReady();
    bool isLoggedInFacebook();
    bool isNetworkAvailable();
    std::string getDeviceId();
    // Schedules a local notification; the two numbers are the Android side's, passed unchanged.
    void showNotification(const std::string& text, int first, int second);

    // The Play Store's page of this game (Config::GAME_PACKAGE_NAME) or of another app.
    void rate();
    void openOtherApp(const std::string& packageName);

    // An ad result the Android side hands over directly rather than as a bridge reply: a loaded
    // native ad ("loadNativeSuccess") goes to the ads manager; other names are ignored.
    void callBackToC(const engine::Value& value, const std::string& name);

    // Notifications need no registration on this platform and are cancelled by the Android side.
    void registerNotification() {}
    void cancelNotification(int) {}

private:
    ZuPlatform();
    friend class engine::Singletons;
};
