#include "platform/ZuPlatform.h"

#include <cstdlib>
#include <ctime>

#include "Config.h"
#include "ads/ZuAdsManager.h"
#include "engine/base/Singletons.h"
#include "engine/core/Application.h"
#include "engine/platform/JniHelper.h"

using engine::JniHelper;

ZuPlatform* ZuPlatform::getInstance() {
    static ZuPlatform* instance = nullptr;
    return engine::Singletons::instance(instance);
}

// The generator is shared by the whole process and ZuUtils seeds it too when created, so whichever
// instance comes second restarts the rand() sequence.
ZuPlatform::ZuPlatform() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

bool ZuPlatform::isAppInstalled(const std::string& packageName) {
    return JniHelper::callStaticBooleanMethod(UTILS_CLASS, "isAppInstalled", packageName);
}

bool ZuPlatform::isRewardAdReady() { return JniHelper::callStaticBooleanMethod(UTILS_CLASS, "isRewardAdReady"); }

bool ZuPlatform::isIntersAdReady() { return JniHelper::callStaticBooleanMethod(ADS_CLASS, "isIntersReady"); }

bool ZuPlatform::isLoggedInFacebook() { return JniHelper::callStaticBooleanMethod(UTILS_CLASS, "isLoggedIn"); }

bool ZuPlatform::isNetworkAvailable() { return JniHelper::callStaticBooleanMethod(UTILS_CLASS, "isNetworkAvailable"); }

std::string ZuPlatform::getDeviceId() { return JniHelper::callStaticStringMethod(UTILS_CLASS, "getDeviceId"); }

void ZuPlatform::showNotification(const std::string& text, int first, int second) {
    JniHelper::callStaticVoidMethod(NOTIFICATION_CLASS, "showNotification", text, first, second);
}

void ZuPlatform::rate() { openOtherApp(Config::GAME_PACKAGE_NAME); }

void ZuPlatform::openOtherApp(const std::string& packageName) {
    engine::Application::openURL("market://details?id=" + packageName);
}

void ZuPlatform::callBackToC(const engine::Value& value, const std::string& name) {
    if (name == "loadNativeSuccess") ZuAdsManager::getInstance()->loadNativeSuccess(nullptr, value);
}
