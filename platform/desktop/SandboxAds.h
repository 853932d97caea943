#pragma once

#include <map>
#include <string>

#include "engine/base/Value.h"

namespace desktop {

class SandboxHost;
class SandboxOverlay;

// The phone's ad networks, as the sandbox host plays them: an inventory per kind of ad that fills
// in game time after a load request (`fill-delay`, unless the kind is set not to fill), is used up
// by showing it, and is shown through the overlay. It answers the ads' bridge messages and the
// ready queries, and sends the replies the ads manager waits for:
//   "showRewardAdComplete" {"isComplete", "rewardValue"} when a video ends or is closed early, and
//     at once with no reward when no video is loaded (the game would otherwise wait for ever);
//   "interstitialDidDismissScreenComplete" when a shown interstitial is closed (an interstitial
//     that was not loaded shows nothing and is never dismissed, as with a real network);
//   "loadNativeSuccess" {"name", "nativeAdData"} when a native ad fills.
// Alerts, the rate prompt and the games service's screens show as dialogs; sharing prints.
class SandboxAds {
public:
    SandboxAds(SandboxHost& host, SandboxOverlay& overlay);

    // What one rewarded video pays, as the network reports it.
    static constexpr int REWARD_VALUE = 10;

private:
    struct Inventory {
        bool fills = true;
        bool loading = false;
        bool ready = false;
    };

    void answerQueries();
    void answerBanner();
    void answerInterstitials();
    void answerVideos();
    void answerNativeAds();
    void answerDialogs();

    void load(Inventory& inventory, const std::string& what);
    void showInterstitial(const std::string& title, bool replies);
    void showVideo();
    void alert(const engine::Value& params, bool rate);
    // Closes what a headless run's player would close, after `seconds` of game time.
    void closeLater(const char* key, double headlessDefault, void (SandboxAds::*close)());
    void closeInterstitial();
    void closeAlert();

    SandboxHost& _host;
    SandboxOverlay& _overlay;
    Inventory _interstitial;
    Inventory _video;
    bool _nativeFills = true;
    bool _bannerAtTop = false;
    bool _bannerLoaded = false;
    double _fillDelay = 1.0;
    // Shows per closeLater key, so a late close never shuts a newer ad of the same kind.
    std::map<std::string, int> _shown;
};

}  // namespace desktop
