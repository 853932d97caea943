#include "platform/desktop/SandboxAds.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "platform/ZuPlatform.h"
#include "platform/desktop/SandboxHost.h"
#include "platform/desktop/SandboxOverlay.h"

namespace desktop {

namespace {

using engine::Value;
using engine::ValueMap;

std::string textParam(const Value& params, const char* key) {
    if (params.getType() != Value::Type::MAP) return {};
    auto found = params.asValueMap().find(key);
    return found == params.asValueMap().end() ? std::string() : found->second.asString();
}

engine::Rect rectParam(const Value& params, const char* key) {
    if (params.getType() != Value::Type::MAP) return {};
    auto found = params.asValueMap().find(key);
    if (found == params.asValueMap().end() || found->second.getType() != Value::Type::MAP) return {};
    const ValueMap& rect = found->second.asValueMap();
    auto number = [&rect](const char* name) {
        auto it = rect.find(name);
        return it == rect.end() ? 0.f : it->second.asFloat();
    };
    return engine::Rect(number("x"), number("y"), number("width"), number("height"));
}

// A native ad's pictures are files the phone downloaded; the sandbox draws two plain ones.
std::string nativePicture(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
    if (engine::FileUtils::getInstance()->isFileExist(path)) return path;
    const int size = 64;
    std::vector<uint8_t> pixels;
    for (int i = 0; i < size * size; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
    auto* image = engine::Image::create();
    return image->initWithRawData(std::move(pixels), size, size) && image->saveToFile(path) ? path : std::string();
}

}  // namespace

SandboxAds::SandboxAds(SandboxHost& host, SandboxOverlay& overlay) : _host(host), _overlay(overlay) {
    const SandboxSettings& settings = host.settings();
    _interstitial.fills = settings.flag("inters-ready", true);
    _video.fills = settings.flag("video-ready", true);
    _nativeFills = settings.flag("native-ready", true);
    _fillDelay = settings.number("fill-delay", 1.0);
    answerQueries();
    answerBanner();
    answerInterstitials();
    answerVideos();
    answerNativeAds();
    answerDialogs();
}

void SandboxAds::answerQueries() {
    _host.addQuery(ZuPlatform::UTILS_CLASS, "isRewardAdReady", "()Z",
                   [this](const engine::ValueVector&) { return Value(_video.ready); });
    _host.addQuery(ZuPlatform::ADS_CLASS, "isIntersReady", "()Z",
                   [this](const engine::ValueVector&) { return Value(_interstitial.ready); });
}

void SandboxAds::answerBanner() {
    _host.onMessage("setUpAdsNetworkId",
                    [this](const Value& params) { _bannerAtTop = textParam(params, "BannerPosition") == "Top"; });
    for (const char* network : {"Admob", "Mopub"}) {
        _host.onMessage(std::string("load") + network + "Banner", [this](const Value&) { _bannerLoaded = true; });
        _host.onMessage(std::string("show") + network + "Banner",
                        [this](const Value&) { _overlay.setBannerVisible(true, _bannerAtTop); });
        _host.onMessage(std::string("hide") + network + "Banner",
                        [this](const Value&) { _overlay.setBannerVisible(false, _bannerAtTop); });
    }
}

void SandboxAds::load(Inventory& inventory, const std::string& what) {
    if (!inventory.fills || inventory.ready || inventory.loading) return;
    inventory.loading = true;
    _host.after(_fillDelay, [&inventory, what] {
        inventory.loading = false;
        inventory.ready = true;
        std::printf("sandbox: %s loaded\n", what.c_str());
    });
}

void SandboxAds::answerInterstitials() {
    for (const char* network : {"Admob", "Mopub"}) {
        _host.onMessage(std::string("load") + network + "Inters",
                        [this](const Value&) { load(_interstitial, "interstitial"); });
        _host.onMessage(std::string("show") + network + "Inters", [this](const Value&) {
            if (!_interstitial.ready) return;
            _interstitial.ready = false;
            showInterstitial("Sandbox interstitial", true);
        });
    }
    _host.onMessage("showChartBoostHome", [this](const Value&) { showInterstitial("More games", false); });
}

void SandboxAds::showInterstitial(const std::string& title, bool replies) {
    _overlay.showInterstitial(title, [this, replies] {
        if (replies) _host.reply("interstitialDidDismissScreenComplete");
    });
    closeLater("inters-close", 2.0, &SandboxAds::closeInterstitial);
}

void SandboxAds::closeInterstitial() { _overlay.closeInterstitial(); }

void SandboxAds::closeAlert() { _overlay.closeAlert("ok"); }

void SandboxAds::closeLater(const char* key, double headlessDefault, void (SandboxAds::*close)()) {
    const SandboxSettings& settings = _host.settings();
    // In a window the player closes it, unless the run says otherwise.
    if (!_host.isHeadless() && !settings.has(key)) return;
    const int show = ++_shown[key];
    _host.after(settings.number(key, headlessDefault), [this, key, show, close] {
        if (_shown[key] == show) (this->*close)();
    });
}

void SandboxAds::answerVideos() {
    _host.onMessage("loadAdmobReward", [this](const Value&) { load(_video, "rewarded video"); });
    _host.onMessage("loadMopubReward", [this](const Value&) { load(_video, "rewarded video"); });
    _host.onMessage("showAdmobReward", [this](const Value&) { showVideo(); });
    _host.onMessage("showMopubReward", [this](const Value&) { showVideo(); });
}

void SandboxAds::showVideo() {
    auto answer = [this](bool completed) {
        _host.reply("showRewardAdComplete",
                    Value(ValueMap{{"isComplete", Value(completed)}, {"rewardValue", Value(completed ? REWARD_VALUE : 0)}}));
    };
    if (!_video.ready || _overlay.isVideoShown()) {
        answer(false);
        return;
    }
    _video.ready = false;
    const double seconds = _host.settings().number("video-seconds", 5.0);
    _overlay.showVideo(seconds, answer);
    if (_host.settings().text("video") == "skip") _host.after(std::min(1.0, seconds / 2), [this] { _overlay.closeVideo(); });
}

void SandboxAds::answerNativeAds() {
    auto fill = [this](const std::string& name) {
        if (!_nativeFills) return;
        ValueMap data{{"headline", Value("Sandbox native ad")},
                      {"body", Value("An ad laid out by the game, drawn by the sandbox host")},
                      {"callToAction", Value("Install")},
                      {"iconPath", Value(nativePicture("sandbox_native_icon.png", 40, 120, 200))},
                      {"imagePath", Value(nativePicture("sandbox_native_image.png", 120, 170, 90))}};
        _host.reply("loadNativeSuccess", Value(ValueMap{{"name", Value(name)}, {"nativeAdData", Value(data)}}), _fillDelay);
    };
    _host.onMessage("loadAdmobNative", [fill](const Value& params) { fill(textParam(params, "name")); });
    _host.onMessage("loadFacebookNative", [fill](const Value&) { fill("facebook"); });
    _host.onMessage("createNativeAd", [this](const Value& params) {
        SandboxOverlay::NativeAd ad;
        ad.name = textParam(params, "name");
        ad.headline = "Sandbox native ad";
        ad.callToAction = "Install";
        ad.frame = rectParam(params, "adsize");
        ad.icon = rectParam(params, "icon");
        ad.image = rectParam(params, "image");
        ad.button = rectParam(params, "callToAction");
        _overlay.showNativeAd(ad);
    });
    _host.onMessage("setNativeAdVisible", [this](const Value& params) {
        const bool visible = params.getType() == Value::Type::MAP && params.asValueMap().count("visible") &&
                             params.asValueMap().at("visible").asBool();
        _overlay.setNativeAdsVisible(visible);
    });
}

void SandboxAds::alert(const Value& params, bool rate) {
    std::vector<SandboxOverlay::Button> buttons = {{"ok", rate ? "Later" : "OK"}};
    if (rate) buttons.push_back({"rate", "Rate"});
    _overlay.showAlert(textParam(params, "title"), textParam(params, "message"), buttons, [](const std::string& button) {
        if (button == "rate") ZuPlatform::getInstance()->rate();
    });
    closeLater("alert-close", 2.0, &SandboxAds::closeAlert);
}

void SandboxAds::answerDialogs() {
    _host.onMessage("alert", [this](const Value& params) { alert(params, false); });
    _host.onMessage("rateAlert", [this](const Value& params) { alert(params, true); });
    for (const char* name : {"shareIntend", "shareFacebook", "shareTwitter"})
        _host.onMessage(name, [name](const Value& params) {
            std::printf("sandbox: %s \"%s\" %s\n", name, textParam(params, "text").c_str(),
                        (textParam(params, "image") + textParam(params, "url")).c_str());
        });
    _host.onMessage("deleteAllLocalData", [](const Value&) { std::printf("sandbox: local data deleted\n"); });
    _host.onMessage("showLeaderBoard", [this](const Value& params) {
        _overlay.showAlert("Leaderboard", textParam(params, "leaderBoardName"), {{"ok", "OK"}}, nullptr);
        closeLater("alert-close", 2.0, &SandboxAds::closeAlert);
    });
    _host.onMessage("showAchievement", [this](const Value&) {
        _overlay.showAlert("Achievements", "No achievements yet", {{"ok", "OK"}}, nullptr);
        closeLater("alert-close", 2.0, &SandboxAds::closeAlert);
    });
}

}  // namespace desktop
