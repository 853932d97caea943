#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class EventListenerKeyboard;
class LayerColor;
class Label;
}  // namespace engine

namespace desktop {

// What the phone's side shows above the game, drawn by the engine as the director's overlay node
// (above every scene, kept across scene changes), in a window and offscreen alike. Full-screen
// ads and alerts swallow every touch under them; their buttons act when the touch ends on them.
// While a full-screen ad or an alert is up the game hears no keys, as its activity would be behind
// the ad's on a phone; "back" closes what is on top (a video closed so pays nothing).
// Every part has a node name a scenario can wait for or tap:
//   sandbox_banner                                   the banner strip
//   sandbox_interstitial, sandbox_inters_close       an interstitial and its close button
//   sandbox_video, sandbox_video_countdown,
//   sandbox_video_progress, sandbox_video_close      a rewarded video
//   sandbox_native_NAME                              a native ad in the rectangle the game sent
//   sandbox_alert, sandbox_alert_BUTTON              an alert and its buttons
class SandboxOverlay : public engine::Node {
public:
    static SandboxOverlay* create();
    std::string getTypeName() const override { return "SandboxOverlay"; }

    void setBannerVisible(bool visible, bool atTop);
    bool isBannerShown() const;

    // A full-screen ad; `onClosed` runs once, when the player or close() shuts it.
    void showInterstitial(const std::string& title, std::function<void()> onClosed);
    bool isInterstitialShown() const;
    void closeInterstitial();

    // A rewarded video lasting `seconds` of game time: `onEnd(true)` once it has played to the
    // end, `onEnd(false)` when it is closed before.
    void showVideo(double seconds, std::function<void(bool completed)> onEnd);
    bool isVideoShown() const;
    void closeVideo();

    struct NativeAd {
        std::string name, headline, body, callToAction;
        // In design points with y measured down from the top, as the game sends them; the icon,
        // image and button are relative to the ad's own rectangle. Empty ones are not drawn.
        engine::Rect frame, icon, image, button;
    };
    void showNativeAd(const NativeAd& ad);
    void setNativeAdsVisible(bool visible);

    // A dialog with one button per (name, label); `onClosed` gets the button's name.
    struct Button {
        std::string name, label;
    };
    void showAlert(const std::string& title, const std::string& message, const std::vector<Button>& buttons,
                   std::function<void(const std::string& button)> onClosed);
    bool isAlertShown() const;
    void closeAlert(const std::string& button);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    engine::Node* fullScreenPanel(const std::string& name, const engine::Color4B& color);
    void close(const std::string& panelName);

    // "back" closes the ad or alert on top; true when one was up, so the key goes no further.
    bool closeOnTop(bool back);

    engine::EventListenerKeyboard* _keys = nullptr;
    std::function<void()> _onInterstitialClosed;
    std::function<void(bool)> _onVideoEnd;
    std::function<void(const std::string&)> _onAlertClosed;
    double _videoSeconds = 0.0;
    double _videoElapsed = 0.0;
    engine::Label* _countdown = nullptr;
    engine::LayerColor* _progress = nullptr;
    float _progressWidth = 0.f;
};

}  // namespace desktop
