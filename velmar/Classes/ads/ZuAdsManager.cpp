/*
 * Turns the game's ad requests into bridge messages for the selected network and brings the
 * replies back to the game's callbacks. The single instance copies its ad unit ids from Config
 * when it is created, so overrides have to be applied before the first getInstance. Banner and
 * interstitial requests pass a check on the configured id and go out after the set-up message;
 * rewarded video skips that check. Reply handlers are registered before their request and removed
 * when the reply arrives, and arrived native ads are kept by name until they are laid out.
 */
#include "ads/ZuAdsManager.h"

#include "Config.h"
#include "ads/ZuNativeAdLayout.h"
#include "bridge/NativeBridge.h"
#include "engine/base/Singletons.h"
#include "engine/platform/UserDefault.h"
#include "log/Zulog.h"
#include "platform/ZuPlatform.h"

using engine::Node;
using engine::Value;
using engine::ValueMap;

namespace {

// Shorter ids are placeholders of an unconfigured network.
constexpr size_t GUARD_LENGTH = 4;
// An id of up to this many characters is no ad unit id: a caller's such id gives way to the
// configured one, and AdMob is off when both its interstitial and rewarded ids are such.
constexpr size_t SHORT_ID_LENGTH = 9;

// Returned by reference so that getInstance can fill the slot and destroyInstance can empty it.
ZuAdsManager*& instanceSlot() {
    static ZuAdsManager* instance = nullptr;
    return instance;
}

// An id of 9 characters gives way to the configured one, an id of 10 is used. The result refers to
// one of the arguments, so both must outlive its use.
const std::string& chosenId(const std::string& given, const std::string& configured) {
    return given.size() > SHORT_ID_LENGTH ? given : configured;
}

Value textParam(const char* key, const std::string& text) { return Value(ValueMap{{key, Value(text)}}); }

}  // namespace

ZuAdsManager* ZuAdsManager::getInstance() {
    ZuAdsManager*& instance = instanceSlot();
    if (!instance) {
        instance = new ZuAdsManager();
        engine::Singletons::registerTeardown(&instance, destroyInstance);
        // Sent only once the slot is filled, so a getInstance call made during the sending would
        // find this manager and not build a second.
        instance->sendSetUp();
    }
    return instance;
}

// Does no harm when there is no manager, since deleting null does nothing. Callbacks still waiting
// for a reply are dropped with the manager, uncalled.
void ZuAdsManager::destroyInstance() {
    ZuAdsManager*& instance = instanceSlot();
    // Its reply handlers point at it.
    NativeBridge::unregisterReplyGroup(REPLY_GROUP);
    delete instance;
    instance = nullptr;
}

// `_admobEnabled` reads the id members, not Config, which works because they are declared before
// it in the class and members are initialised in declaration order. One long id of the two is
// enough to select AdMob.
ZuAdsManager::ZuAdsManager()
    : _admobBannerId(Config::ADMOB_BANNER_ID),
      _admobIntersId(Config::ADMOB_INTERSTITIAL_ID),
      _admobRewardId(Config::ADMOB_REWARD_AD_ID),
      _admobNativeId(Config::ADMOB_NATIVE_ID),
      _mopubBannerId(Config::MOPUB_BANNER_ID),
      _mopubIntersId(Config::MOPUB_INTERSTITIAL_ID),
      _admobEnabled(_admobIntersId.size() > SHORT_ID_LENGTH || _admobRewardId.size() > SHORT_ID_LENGTH),
      _adsRemoved(engine::UserDefault::getInstance()->getBoolForKey(ADS_REMOVED_KEY, false)) {}

// The member serves this run and the store serves the next launch; both must change together.
void ZuAdsManager::setRemoveAds(bool removed) {
    _adsRemoved = removed;
    engine::UserDefault::getInstance()->setBoolForKey(ADS_REMOVED_KEY, removed);
}

// --- set-up and guards

void ZuAdsManager::sendSetUp() {
    // The MoPub rewarded id is not part of this message; it travels with each rewarded request
    // instead.
    NativeBridge::send("setUpAdsNetworkId", Value(ValueMap{
                                                {"AdmobBannerId", Value(_admobBannerId)},
                                                {"AdmobIntersId", Value(_admobIntersId)},
                                                {"AdmobRewardId", Value(_admobRewardId)},
                                                {"AdmobNativeId", Value(_admobNativeId)},
                                                {"MopubBannerId", Value(_mopubBannerId)},
                                                {"MopubIntersId", Value(_mopubIntersId)},
                                                {"BannerPosition", Value(Config::ADS_BANNER_POSITION)},
                                            }));
    _setUp = true;
}

// getInstance has normally sent the set-up already, so this sends only if `_setUp` is still false.
void ZuAdsManager::ensureSetUp() {
    if (!_setUp) sendSetUp();
}

// An id of 4 characters or fewer stops the request, one of 5 passes. This is looser than
// SHORT_ID_LENGTH, which decides between ids and networks.
bool ZuAdsManager::passesIdGuard(const std::string& id) { return id.size() > GUARD_LENGTH; }

const std::string& ZuAdsManager::configuredId(Placement placement) const {
    if (placement == Placement::BANNER) return _admobEnabled ? _admobBannerId : _mopubBannerId;
    return _admobEnabled ? _admobIntersId : _mopubIntersId;
}

// `id` is only tested, never sent; a message that needs an id carries it in `params`. A stopped
// request gives the caller no sign.
void ZuAdsManager::sendGuarded(const std::string& id, const std::string& message, const Value& params) {
    if (!passesIdGuard(id)) return;
    ensureSetUp();
    NativeBridge::send(message, params);
}

// The stored lambda holds a bare `this`, which is why destroyInstance clears the whole reply group
// before deleting the manager.
void ZuAdsManager::registerReply(const char* name, void (ZuAdsManager::*handler)(Node*, const Value&)) {
    NativeBridge::registerReply(REPLY_GROUP, name,
                                [this, handler](Node* target, const Value& params) { (this->*handler)(target, params); });
}

// --- banner

void ZuAdsManager::setBannerVisible(bool visible) {
    if (visible) showBanner();
    else hideBanner();
}

// The message is picked by the same flag that configuredId uses, so the id tested and the message
// sent belong to one network.
void ZuAdsManager::sendBanner(const char* admobMessage, const char* mopubMessage) {
    sendGuarded(configuredId(Placement::BANNER), _admobEnabled ? admobMessage : mopubMessage);
}

void ZuAdsManager::showBanner() {
    if (_adsRemoved) return;
    sendBanner("showAdmobBanner", "showMopubBanner");
}

void ZuAdsManager::hideBanner() { sendBanner("hideAdmobBanner", "hideMopubBanner"); }

void ZuAdsManager::loadBanner() { sendBanner("loadAdmobBanner", "loadMopubBanner"); }

// --- interstitial

void ZuAdsManager::loadInterstitial(const std::string& id) {
    if (_adsRemoved) return;
    // The guard tests the configured id even when the caller's own id is the one sent, so a
    // configured id of 4 characters or fewer stops the load whatever `id` is.
    const std::string& configured = configuredId(Placement::INTERSTITIAL);
    sendGuarded(configured, _admobEnabled ? "loadAdmobInters" : "loadMopubInters",
                textParam("intersId", chosenId(id, configured)));
}

void ZuAdsManager::showInterstitial(const DismissCallback& onDismissed) {
    if (_adsRemoved) return;
    if (onDismissed) {
        // Stored and registered before the request goes out, so even an immediate reply finds its
        // callback.
        _onInterstitialDismissed = onDismissed;
        registerReply("interstitialDidDismissScreenComplete", &ZuAdsManager::interstitialDidDismissScreenComplete);
    }
    sendGuarded(configuredId(Placement::INTERSTITIAL), _admobEnabled ? "showAdmobInters" : "showMopubInters");
}

void ZuAdsManager::interstitialDidDismissScreenComplete(Node*, const Value&) {
    // Taken out first: the callback may ask for the next interstitial, which stores a new one.
    DismissCallback onDismissed = std::move(_onInterstitialDismissed);
    _onInterstitialDismissed = nullptr;
    // Unregistering must come before the callback runs: a callback that shows another interstitial
    // registers this name again, and removing it afterwards would lose that reply.
    NativeBridge::unregisterReply(REPLY_GROUP, "interstitialDidDismissScreenComplete");
    if (onDismissed) onDismissed();
}

// --- rewarded video

void ZuAdsManager::loadRewardAd(const std::string&) {
    // Neither the id guard nor ensureSetUp applies here. The MoPub id is read from Config at each
    // request, so it is not fixed at creation like the ids held in members.
    if (_admobEnabled) NativeBridge::send("loadAdmobReward");
    else NativeBridge::send("loadMopubReward", textParam("rewardId", Config::MOPUB_REWARD_AD_ID));
}

bool ZuAdsManager::isRewardAdReady() {
    ZuPlatform* platform = ZuPlatform::getInstance();
    if (!platform->isRewardAdReady()) loadRewardAd();
    // Asked again right after the load request, so a video that takes longer to load is only
    // reported by a later call.
    return platform->isRewardAdReady();
}

void ZuAdsManager::showRewardAd(const RewardCallback& onDone) {
    registerReply("showRewardAdComplete", &ZuAdsManager::showRewardAdComplete);
    // There is one slot: a second call before the reply replaces the first callback.
    _onRewardDone = onDone;
    if (_admobEnabled) NativeBridge::send("showAdmobReward");
    else NativeBridge::send("showMopubReward", textParam("rewardId", Config::MOPUB_REWARD_AD_ID));
}

void ZuAdsManager::showRewardAdComplete(Node*, const Value& params) {
    // Taken out first: the callback may show the next video, which stores a new one.
    RewardCallback onDone = std::move(_onRewardDone);
    _onRewardDone = nullptr;
    NativeBridge::unregisterReply(REPLY_GROUP, "showRewardAdComplete");
    if (params.getType() == Value::Type::MAP && onDone) {
        const ValueMap& reply = params.asValueMap();
        auto complete = reply.find("isComplete");
        auto reward = reply.find("rewardValue");
        // A missing field counts as not completed or as a reward of 0, so the game grants nothing
        // on an incomplete reply.
        onDone(complete != reply.end() && complete->second.asBool(), reward != reply.end() ? reward->second.asInt() : 0);
    }
    // Comes after the callback and runs for any reply, so the next video is requested even when
    // this one was broken off.
    loadRewardAd();
}

// --- native ads

void ZuAdsManager::loadNativeAd(const std::string& id, const std::string& name) {
    // No id guard here: the chosen id is sent whatever its length.
    ensureSetUp();
    registerReply("loadNativeSuccess", &ZuAdsManager::loadNativeSuccess);
    NativeBridge::send("loadAdmobNative",
                       Value(ValueMap{{"nativeId", Value(chosenId(id, _admobNativeId))}, {"name", Value(name)}}));
}

void ZuAdsManager::loadFacebookNative() {
    if (!passesIdGuard(_admobNativeId)) return;
    ensureSetUp();
    // Both native requests share one reply name and handler; the reply's "name" field decides
    // where the ad is stored.
    registerReply("loadNativeSuccess", &ZuAdsManager::loadNativeSuccess);
    NativeBridge::send("loadFacebookNative");
}

void ZuAdsManager::loadNativeSuccess(Node*, const Value& params) {
    if (params.getType() == Value::Type::MAP) {
        const ValueMap& reply = params.asValueMap();
        auto data = reply.find("nativeAdData");
        // A reply without ad data is only logged, and an ad stored earlier under that name stays.
        if (data == reply.end() || data->second.isNull()) {
            Zulog::i("nativeAdData is null");
        } else {
            const ValueMap& fields = data->second.asValueMap();
            // A text the reply lacks becomes an empty string, so an incomplete ad is still stored.
            auto text = [&fields](const char* key) {
                auto found = fields.find(key);
                return found == fields.end() ? std::string() : found->second.asString();
            };
            auto name = reply.find("name");
            // Replaces an ad already held under this name and frees the old one, so a pointer from
            // getNativeAdData must not be kept across replies. A reply without a name is stored
            // under the empty name.
            _nativeAds[name == reply.end() ? std::string() : name->second.asString()] = std::make_unique<ZuNativeAdData>(
                text("headline"), text("body"), text("callToAction"), text("iconPath"), text("imagePath"));
        }
    }
    NativeBridge::unregisterReply(REPLY_GROUP, "loadNativeSuccess");
}

bool ZuAdsManager::isNativeAdAvailable(const std::string& name) const {
    if (_nativeAds.count(name)) return true;
    Zulog::e("Please loadNativeAd before create it");
    return false;
}

const ZuNativeAdData* ZuAdsManager::getNativeAdData(const std::string& name) const {
    auto found = _nativeAds.find(name);
    return found == _nativeAds.end() ? nullptr : found->second.get();
}

bool ZuAdsManager::setNativeAdPositionWithNode(Node* node, const std::string& name, float scale) {
    // The availability test makes the dereference of getNativeAdData below valid, and it comes
    // first so that a missing ad is logged even when the node is null too.
    if (!isNativeAdAvailable(name) || !node) return false;
    NativeBridge::send("createNativeAd", Value(ZuNativeAdLayout::layOut(node, name, *getNativeAdData(name), scale)));
    return true;
}

void ZuAdsManager::setNativeAdVisible(bool visible) {
    NativeBridge::send("setNativeAdVisible", Value(ValueMap{{"visible", Value(visible)}}));
}

// --- Chartboost

void ZuAdsManager::showChartBoostHome() {
    if (_adsRemoved) return;
    NativeBridge::send("showChartBoostHome");
}
