#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/ZuNativeAdData.h"
#include "engine/base/Value.h"

namespace engine {
class Node;
}

// The game's single entry to advertising. It picks the ad network (AdMob or MoPub), hands the
// configured ad unit ids to the Android side once, and turns the game's requests into bridge
// messages: banner, interstitial, rewarded video, native ads and the Chartboost home screen.
// It also owns the ads-removed flag that a chip purchase sets for good.
//
// A callback given to showInterstitial or showRewardAd runs when the Android side answers, which
// may be after the screen that gave it is gone: a screen whose callback uses the screen wraps it
// with its ZuCallbackGuard, so the answer is dropped once the screen is destroyed.
class ZuAdsManager {
public:
    static constexpr const char* REPLY_GROUP = "ZuAdsManager";
    // The settings-store key of the ads-removed flag.
    static constexpr const char* ADS_REMOVED_KEY = "zu_ads_removed";

    using DismissCallback = std::function<void()>;
    using RewardCallback = std::function<void(bool completed, int reward)>;

    // The first call creates the manager and at once sends "setUpAdsNetworkId".
    static ZuAdsManager* getInstance();
    // Forgets the manager, so the next getInstance builds it afresh as a new launch of the app
    // would: ids from Config, the ads-removed flag from the settings store, set-up sent again.
    static void destroyInstance();

    // True selects AdMob, false MoPub, for every later request.
    void setAdmobEnable(bool enable) { _admobEnabled = enable; }
    bool isAdmobEnable() const { return _admobEnabled; }

    // Stored in the settings store, so it holds on later launches too. A banner already on screen
    // stays until it is hidden.
    void setRemoveAds(bool removed);
    bool isRemoveAds() const { return _adsRemoved; }

    void setBannerVisible(bool visible);
    // Showing is silenced while ads are removed; hiding and loading are not.
    void showBanner();
    void hideBanner();
    void loadBanner();

    // `id` replaces the configured interstitial id when it is longer than 9 characters.
    void loadInterstitial(const std::string& id);
    // While ads are removed nothing is shown and `onDismissed` is never called.
    void showInterstitial(const DismissCallback& onDismissed = nullptr);

    // Rewarded videos play whether or not ads are removed. `id` is not used.
    void loadRewardAd(const std::string& id = "");
    // Asks the Android side; when no video is loaded yet, asks it to load one and asks again.
    bool isRewardAdReady();
    // `onDone` gets (completed, reward) once, when the video ends; the next video is then loaded.
    void showRewardAd(const RewardCallback& onDone);
    void showVungleAds(const RewardCallback& onDone) { showRewardAd(onDone); }
    bool isVungleAdsPlayed() { return isRewardAdReady(); }

    // `id` replaces the configured native id when it is longer than 9 characters.
    void loadNativeAd(const std::string& id, const std::string& name);
    void loadFacebookNative();
    // Logs an error when no native ad of that name has arrived.
    bool isNativeAdAvailable(const std::string& name) const;
    // Null until a native ad of that name has arrived.
    const ZuNativeAdData* getNativeAdData(const std::string& name) const;
    // Fills the placeholder `node` (children "panel", "button", "callToAction", "headline",
    // "body", "icon", "image") with the native ad `name` and asks the Android side to draw the ad
    // over it, its rectangles scaled by `scale`. False, doing nothing, without the ad or the node.
    bool setNativeAdPositionWithNode(engine::Node* node, const std::string& name, float scale);
    void setNativeAdVisible(bool visible);

    // Silenced while ads are removed; the same message on either network.
    void showChartBoostHome();

    // Reply handlers, registered under REPLY_GROUP just before the request they answer.
    void interstitialDidDismissScreenComplete(engine::Node* target, const engine::Value& params);
    void showRewardAdComplete(engine::Node* target, const engine::Value& params);
    // Also reached straight from the Android side through ZuPlatform::callBackToC.
    void loadNativeSuccess(engine::Node* target, const engine::Value& params);

private:
    ZuAdsManager();

    enum class Placement { BANNER, INTERSTITIAL };

    // The id that the id guard looks at on the selected network.
    const std::string& configuredId(Placement placement) const;
    // False when the id is too short to be a real ad unit: the operation then does nothing.
    static bool passesIdGuard(const std::string& id);
    void ensureSetUp();
    void sendSetUp();
    // Sends `message`, with set-up first, unless the id guard stops it.
    void sendGuarded(const std::string& id, const std::string& message, const engine::Value& params = engine::Value::Null);
    void sendBanner(const char* admobMessage, const char* mopubMessage);
    void registerReply(const char* name, void (ZuAdsManager::*handler)(engine::Node*, const engine::Value&));

    std::string _admobBannerId;
    std::string _admobIntersId;
    std::string _admobRewardId;
    std::string _admobNativeId;
    std::map<std::string, std::unique_ptr<ZuNativeAdData>> _nativeAds;
    std::string _mopubBannerId;
    std::string _mopubIntersId;
    bool _admobEnabled = true;
    bool _setUp = false;
    bool _adsRemoved = false;
    DismissCallback _onInterstitialDismissed;
    RewardCallback _onRewardDone;
};
