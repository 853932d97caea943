/*
 * Exercises the ZuPlatform singleton against Java static methods that are registered with
 * JniHelper for the length of a scope. A method is offered by class, name and signature, so all
 * three must match what ZuPlatform asks for; without it the queries give false or an empty string.
 * The last test passes an ad result straight to callBackToC and looks for it in ZuAdsManager.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Config.h"
#include "ads/ZuAdsManager.h"
#include "engine/core/Application.h"
#include "engine/platform/JniHelper.h"
#include "platform/ZuPlatform.h"
#include "support/EngineFixture.h"

using engine::JniHelper;
using engine::Value;
using engine::ValueVector;

namespace {

// One static method of the Android side, offered while the object lives.
class OfferedMethod {
public:
    OfferedMethod(std::string className, std::string name, std::string signature, JniHelper::StaticMethod method)
        : _className(std::move(className)), _name(std::move(name)), _signature(std::move(signature)) {
        // Registers from the members because the parameters have already been moved from.
        JniHelper::registerStaticMethod(_className, _name, _signature, std::move(method));
    }
    ~OfferedMethod() { JniHelper::unregisterStaticMethod(_className, _name, _signature); }

private:
    // Own copies, because the destructor needs the same three strings to withdraw the method.
    std::string _className, _name, _signature;
};

// Ties a Java method to the ZuPlatform call that should reach it; the two names may differ, as
// with isLoggedIn and isLoggedInFacebook.
struct BooleanQuery {
    const char* className;
    const char* method;
    std::function<bool(ZuPlatform*)> ask;
};

class ZuPlatformBooleanQuery : public ::testing::TestWithParam<BooleanQuery> {};

TEST_P(ZuPlatformBooleanQuery, AnswersWhatTheAndroidSideSaysAndFalseWithoutIt) {
    const BooleanQuery& query = GetParam();
    auto* platform = ZuPlatform::getInstance();
    EXPECT_FALSE(query.ask(platform));
    {
        // The comparison goes through std::string because == on two char pointers would compare
        // addresses. The query with a package name takes a string and returns a boolean, the
        // others take nothing.
        OfferedMethod offered(query.className, query.method,
                              query.method == std::string("isAppInstalled") ? "(Ljava/lang/String;)Z" : "()Z",
                              [](const ValueVector&) { return Value(true); });
        EXPECT_TRUE(query.ask(platform));
    }
    // Asked again after the method is withdrawn: an answer remembered from the call before would
    // show up here as true.
    EXPECT_FALSE(query.ask(platform));
}

// The method name becomes the test's suffix, so it must be unique in this table and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Queries, ZuPlatformBooleanQuery,
    ::testing::Values(
        BooleanQuery{"com/velmar/lib/ZuUtils", "isAppInstalled", [](ZuPlatform* p) { return p->isAppInstalled("x"); }},
        BooleanQuery{"com/velmar/lib/ZuUtils", "isRewardAdReady", [](ZuPlatform* p) { return p->isRewardAdReady(); }},
        BooleanQuery{"com/velmar/lib/ZuUtils", "isLoggedIn", [](ZuPlatform* p) { return p->isLoggedInFacebook(); }},
        BooleanQuery{"com/velmar/lib/ZuUtils", "isNetworkAvailable", [](ZuPlatform* p) { return p->isNetworkAvailable(); }},
        BooleanQuery{"com/velmar/lib/ZuAdsManager", "isIntersReady", [](ZuPlatform* p) { return p->isIntersAdReady(); }}),
    [](const auto& info) { return std::string(info.param.method); });

TEST(ZuPlatformTest, TheInstalledQueryPassesThePackageName) {
    // The answer depends on the argument, so a fixed reply or a lost package name would fail one
    // of the two checks.
    OfferedMethod offered("com/velmar/lib/ZuUtils", "isAppInstalled", "(Ljava/lang/String;)Z",
                          [](const ValueVector& arguments) { return Value(arguments.at(0).asString() == "com.a"); });
    EXPECT_TRUE(ZuPlatform::getInstance()->isAppInstalled("com.a"));
    EXPECT_FALSE(ZuPlatform::getInstance()->isAppInstalled("com.b"));
}

TEST(ZuPlatformTest, TheDeviceIdIsEmptyWithoutTheAndroidSide) {
    EXPECT_EQ(ZuPlatform::getInstance()->getDeviceId(), "");
    OfferedMethod offered("com/velmar/lib/ZuUtils", "getDeviceId", "()Ljava/lang/String;",
                          [](const ValueVector&) { return Value("device-42"); });
    EXPECT_EQ(ZuPlatform::getInstance()->getDeviceId(), "device-42");
}

TEST(ZuPlatformTest, ANotificationPassesItsTextAndNumbersUnchanged) {
    ValueVector seen;
    // Nothing is offered yet, so this call must return quietly and leave no trace in seen.
    ZuPlatform::getInstance()->showNotification("ignored", 1, 2);
    OfferedMethod offered("com/velmar/lib/ZuNotification", "showNotification", "(Ljava/lang/String;II)V",
                          [&](const ValueVector& arguments) {
                              seen = arguments;
                              return Value();
                          });
    ZuPlatform::getInstance()->showNotification("Come back!", 3600, -7);
    EXPECT_EQ(seen, (ValueVector{Value("Come back!"), Value(3600), Value(-7)}));
}

TEST(ZuPlatformTest, StorePagesOpenAsMarketLinks) {
    std::vector<std::string> opened;
    OfferedMethod offered(engine::Application::ANDROID_HELPER_CLASS, "openURL", "(Ljava/lang/String;)Z",
                          [&](const ValueVector& arguments) {
                              opened.push_back(arguments.at(0).asString());
                              return Value(true);
                          });
    ZuPlatform::getInstance()->rate();
    ZuPlatform::getInstance()->openOtherApp("com.example.solitaire");
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=" + Config::GAME_PACKAGE_NAME,
                                                "market://details?id=com.example.solitaire"}));
}

// The ads manager keeps its settings in a temporary writable folder and is built afresh.
class ZuPlatformAdResultTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // The ads manager goes first, before the base fixture takes down what the manager works
        // with.
        ZuAdsManager::destroyInstance();
        EngineFixture::TearDown();
    }
};

TEST_F(ZuPlatformAdResultTest, ALoadedNativeAdHandedOverDirectlyReachesTheAdsManager) {
    auto nativeAd = [](const std::string& name) {
        engine::ValueMap fields{{"headline", Value("Play Solitaire")}};
        return Value(engine::ValueMap{{"name", Value(name)}, {"nativeAdData", Value(fields)}});
    };
    // The same data under another callback name must not be stored; with that settled, the later
    // success proves that the name selects the action.
    ZuPlatform::getInstance()->callBackToC(nativeAd("lobby"), "showRewardAdComplete");
    EXPECT_EQ(ZuAdsManager::getInstance()->getNativeAdData("lobby"), nullptr);

    ZuPlatform::getInstance()->callBackToC(nativeAd("lobby"), "loadNativeSuccess");
    const ZuNativeAdData* loaded = ZuAdsManager::getInstance()->getNativeAdData("lobby");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getHeadline(), "Play Solitaire");
}

}  // namespace
