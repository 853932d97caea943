/*
 * Puts the phone side's ads and alerts on screen as named child nodes, and treats the presence of
 * a child with a given name as the record of what is showing. Each show method stores its
 * callback, builds a panel and returns; the matching close method removes the panel and then hands
 * the result to that callback. A button, the back key or, for a video, the end of its running time
 * all lead to the same close method. The per-frame update only drives the video, and a key
 * listener held between onEnter and onExit keeps keys from the game while a panel is up.
 */
#include "platform/desktop/SandboxOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace desktop {

namespace {

using engine::Color4B;
using engine::LayerColor;
using engine::Node;
using engine::Size;
using engine::Vec2;

const char* const kFont = "velmar/cambria.ttf";
const float kBannerHeight = 90.f;
const Color4B kInk{245, 245, 245, 255};
const Color4B kAccent{255, 196, 0, 255};

engine::Label* addText(Node* parent, const std::string& text, float size, const Vec2& position, const Color4B& colour = kInk,
                       const Size& box = Size::ZERO) {
    auto* label = engine::Label::createWithTTF(text, kFont, size, box, engine::TextHAlignment::CENTER,
                                               engine::TextVAlignment::CENTER);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(position);
    label->setTextColor(colour);
    parent->addChild(label);
    return label;
}

// A named area holding a fill and whatever is added to it. The fill is a sibling of the contents,
// not their parent, because a layer's colour tints everything below it.
Node* addBox(Node* parent, const std::string& name, const Color4B& colour, const engine::Rect& rect) {
    Node* box = Node::create();
    box->setName(name);
    box->setPosition(rect.origin);
    box->setContentSize(rect.size);
    // The fill goes in at order -1 so that texts and boxes added later at the default order are
    // drawn over it.
    box->addChild(LayerColor::create(colour, rect.size.width, rect.size.height), -1);
    parent->addChild(box);
    return box;
}

// Works in the node's own space, where its area runs from (0, 0) to its content size, so the
// node's position on screen does not matter. The edges count as inside.
bool contains(const Node* node, const engine::Touch* touch) {
    const Vec2 local = node->convertTouchToNodeSpace(touch);
    const Size& size = node->getContentSize();
    return local.x >= 0.f && local.y >= 0.f && local.x <= size.width && local.y <= size.height;
}

// Priority follows the scene graph, which lets a button inside a panel take a touch before the
// catch-all listener of the panel itself.
void listen(Node* node, engine::EventListenerTouchOneByOne* listener) {
    listener->setSwallowTouches(true);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

// Blocks every touch from reaching the game under it.
void swallowTouches(Node* node) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listen(node, listener);
}

// A tap needs the touch to begin and to end inside the button; sliding off before letting go
// cancels it. The action is the last thing the handler does, because for close and alert buttons
// it removes the panel that holds this very button.
Node* addButton(Node* parent, const std::string& name, const std::string& label, const engine::Rect& rect,
                std::function<void()> onTap, const Color4B& colour = Color4B{60, 60, 68, 255}) {
    Node* button = addBox(parent, name, colour, rect);
    addText(button, label, 28.f, Vec2(rect.size.width / 2, rect.size.height / 2));
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [button](engine::Touch* touch, engine::Event*) { return contains(button, touch); };
    listener->onTouchEnded = [button, onTap](engine::Touch* touch, engine::Event*) {
        if (contains(button, touch)) onTap();
    };
    listen(button, listener);
    return button;
}

engine::Rect visibleArea() {
    auto* director = engine::Director::getInstance();
    return engine::Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

// The game measures native-ad rectangles down from the top of the design area.
engine::Rect fromTop(const engine::Rect& rect) {
    // The engine's y grows upwards, so the result is the rectangle's bottom edge. With a height of
    // 720 and a visible origin of 0, a rectangle at y 100 that is 200 high lands at 720 - 100 -
    // 200 = 420.
    const float height = engine::Director::getInstance()->getWinSize().height;
    const Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    return engine::Rect(rect.origin.x + origin.x, height - origin.y - rect.origin.y - rect.size.height, rect.size.width,
                        rect.size.height);
}

}  // namespace

SandboxOverlay* SandboxOverlay::create() { return engine::createAutoreleased<SandboxOverlay>(); }

void SandboxOverlay::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    _keys = engine::EventListenerKeyboard::create();
    // Presses and releases both come through here, but only a press of back may close something.
    // closeOnTop tells whether a panel was up before it acted, so the press that closes the last
    // panel is still kept from the game.
    auto swallow = [this](engine::EventKeyboard::KeyCode code, engine::Event* event, bool pressed) {
        if (closeOnTop(pressed && code == engine::EventKeyboard::KeyCode::KEY_BACK)) event->stopPropagation();
    };
    _keys->onKeyPressed = [swallow](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        swallow(code, event, true);
    };
    _keys->onKeyReleased = [swallow](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        swallow(code, event, false);
    };
    // Ahead of the game's keys and the desktop's own.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_keys, -2);
}

// The key listener was registered by fixed priority, not against this node, and its callbacks hold
// `this`, so it has to be taken out by hand before the node leaves.
void SandboxOverlay::onExit() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_keys);
    _keys = nullptr;
    Node::onExit();
}

// The tests run from the topmost panel down: an alert sits at order 20, ads at 10. One press
// therefore closes one panel, and an alert over a video leaves the video up. Back answers an alert
// with "ok" whatever buttons it has.
bool SandboxOverlay::closeOnTop(bool back) {
    if (isAlertShown()) {
        if (back) closeAlert("ok");
    } else if (isVideoShown()) {
        if (back) closeVideo();
    } else if (isInterstitialShown()) {
        if (back) closeInterstitial();
    } else {
        return false;
    }
    return true;
}

// The old strip is always removed first, so a repeated call neither stacks two banners nor leaves
// one at the former edge.
void SandboxOverlay::setBannerVisible(bool visible, bool atTop) {
    removeChildByName("sandbox_banner");
    if (!visible) return;
    const engine::Rect area = visibleArea();
    // This is the strip's bottom edge: in an area reaching from 0 to 720 a top banner starts at
    // 630, a bottom one at 0.
    const float y = atTop ? area.getMaxY() - kBannerHeight : area.origin.y;
    Node* strip = addBox(this, "sandbox_banner", Color4B{24, 24, 30, 255},
                         engine::Rect(area.origin.x, y, area.size.width, kBannerHeight));
    addBox(strip, "", kAccent, engine::Rect(24.f, 28.f, 52.f, 34.f));
    addText(strip, "Ad", 22.f, Vec2(50.f, 45.f), Color4B{24, 24, 30, 255});
    addText(strip, "Sandbox banner  ·  your ad here", 30.f, Vec2(area.size.width / 2, kBannerHeight / 2));
}

bool SandboxOverlay::isBannerShown() const { return getChildByName("sandbox_banner") != nullptr; }

// Replaces a panel of the same name and covers the visible area. Order 10 puts it above the banner
// and the native ads, which stay at the default order. Callers add their buttons to the returned
// panel, so those still get touches although the panel swallows the rest.
Node* SandboxOverlay::fullScreenPanel(const std::string& name, const Color4B& colour) {
    removeChildByName(name);
    Node* panel = addBox(this, name, colour, visibleArea());
    panel->setLocalZOrder(10);
    swallowTouches(panel);
    return panel;
}

void SandboxOverlay::close(const std::string& panelName) { removeChildByName(panelName); }

void SandboxOverlay::showInterstitial(const std::string& title, std::function<void()> onClosed) {
    _onInterstitialClosed = std::move(onClosed);
    Node* panel = fullScreenPanel("sandbox_interstitial", Color4B{16, 34, 64, 255});
    const Size size = panel->getContentSize();
    // Half the card's 720 by 400 is taken off the centre: on a 1280 by 720 panel its corner is at
    // (280, 160). Positions of the texts below count from that corner, so x 360 is the card's
    // middle.
    Node* card = addBox(panel, "", Color4B{240, 240, 246, 255},
                        engine::Rect(size.width / 2 - 360.f, size.height / 2 - 200.f, 720.f, 400.f));
    addText(card, title, 54.f, Vec2(360.f, 280.f), Color4B{16, 34, 64, 255});
    addText(card, "A full-screen ad from the sandbox host", 28.f, Vec2(360.f, 190.f), Color4B{60, 60, 70, 255});
    // Only a picture of a button: it has no listener, so a tap on it ends at the panel.
    addBox(card, "", kAccent, engine::Rect(240.f, 50.f, 240.f, 70.f));
    addText(card, "INSTALL", 30.f, Vec2(360.f, 85.f), Color4B{16, 34, 64, 255});
    addButton(panel, "sandbox_inters_close", "Close  X", engine::Rect(size.width - 200.f, size.height - 90.f, 180.f, 70.f),
              [this] { closeInterstitial(); });
}

bool SandboxOverlay::isInterstitialShown() const { return getChildByName("sandbox_interstitial") != nullptr; }

// The panel goes first and the callback is moved out of its field before it runs. That way the
// callback sees no interstitial up and may show the next one, whose own callback is not wiped
// afterwards. A second close finds no panel and does nothing.
void SandboxOverlay::closeInterstitial() {
    if (!isInterstitialShown()) return;
    close("sandbox_interstitial");
    auto done = std::move(_onInterstitialClosed);
    _onInterstitialClosed = nullptr;
    if (done) done();
}

void SandboxOverlay::showVideo(double seconds, std::function<void(bool)> onEnd) {
    _onVideoEnd = std::move(onEnd);
    _videoSeconds = seconds;
    _videoElapsed = 0.0;
    Node* panel = fullScreenPanel("sandbox_video", Color4B{0, 0, 0, 255});
    const Size size = panel->getContentSize();
    addBox(panel, "", Color4B{40, 90, 150, 255}, engine::Rect(size.width / 2 - 400.f, 170.f, 800.f, 420.f));
    addText(panel, "Rewarded video", 56.f, Vec2(size.width / 2, 420.f));
    addText(panel, "Watch to the end for your reward", 28.f, Vec2(size.width / 2, 340.f));
    // The panel owns the label and the bar; these plain pointers are valid only while it is up,
    // which is why update checks for the panel and closeVideo clears them.
    _countdown = addText(panel, "", 34.f, Vec2(size.width / 2, 120.f), kAccent);
    _countdown->setName("sandbox_video_countdown");
    // The bar's full width leaves 80 free on either side, so 1120 on a 1280 wide panel. The grey
    // track and the growing bar share the same corner.
    _progressWidth = size.width - 160.f;
    addBox(panel, "", Color4B{70, 70, 70, 255}, engine::Rect(80.f, 60.f, _progressWidth, 14.f));
    _progress = LayerColor::create(kAccent, 0.f, 14.f);
    _progress->setName("sandbox_video_progress");
    _progress->setPosition(Vec2(80.f, 60.f));
    panel->addChild(_progress);
    addButton(panel, "sandbox_video_close", "Close  X", engine::Rect(size.width - 200.f, size.height - 90.f, 180.f, 70.f),
              [this] { closeVideo(); });
    // Fills in the countdown and the bar before the first frame. For a length of 0 this call
    // already ends the video, so `onEnd(true)` runs before showVideo returns.
    update(0.f);
}

bool SandboxOverlay::isVideoShown() const { return getChildByName("sandbox_video") != nullptr; }

void SandboxOverlay::closeVideo() {
    if (!isVideoShown()) return;
    // Time played alone decides the reward, whichever way the close was asked for.
    const bool completed = _videoElapsed >= _videoSeconds;
    close("sandbox_video");
    _countdown = nullptr;
    _progress = nullptr;
    auto done = std::move(_onVideoEnd);
    _onVideoEnd = nullptr;
    if (done) done(completed);
}

void SandboxOverlay::update(float dt) {
    if (!isVideoShown()) return;
    _videoElapsed += dt;
    const double left = std::max(0.0, _videoSeconds - _videoElapsed);
    // Rounds up, so 4.6 seconds left reads 5 and 0 shows only at the end. The tiny subtraction
    // absorbs rounding error in the summed frame times: 4.0000000001 left reads 4, not 5.
    _countdown->setString("Reward in " + std::to_string(static_cast<int>(std::ceil(left - 1e-9))) + " s");
    // A video without length counts as fully played, which also avoids dividing by zero.
    const double share = _videoSeconds > 0.0 ? std::min(1.0, _videoElapsed / _videoSeconds) : 1.0;
    _progress->setContentSize(Size(static_cast<float>(share * _progressWidth), 14.f));
    // Has to stay last: closing clears the label and bar pointers used above.
    if (left <= 0.0) closeVideo();
}

void SandboxOverlay::showNativeAd(const NativeAd& ad) {
    const std::string name = "sandbox_native_" + ad.name;
    removeChildByName(name);
    // Only the outer frame is converted from top-down coordinates; the parts are used as given.
    const engine::Rect frame = fromTop(ad.frame);
    Node* panel = addBox(this, name, Color4B{250, 250, 250, 255}, frame);
    // The parts are placed inside the ad's own rectangle, from its bottom left corner.
    auto part = [&](const engine::Rect& rect, const Color4B& colour) {
        // A part without width is skipped and yields null, so the button's text below is added
        // only when there is a button.
        return rect.size.width > 0.f ? addBox(panel, "", colour, rect) : static_cast<Node*>(nullptr);
    };
    part(ad.icon, Color4B{40, 120, 200, 255});
    part(ad.image, Color4B{120, 170, 90, 255});
    if (Node* button = part(ad.button, kAccent))
        addText(button, ad.callToAction, 22.f, Vec2(ad.button.size.width / 2, ad.button.size.height / 2),
                Color4B{20, 20, 20, 255});
    addText(panel, ad.headline, 24.f, Vec2(frame.size.width / 2, frame.size.height - 22.f), Color4B{20, 20, 20, 255});
    addText(panel, "Ad", 18.f, Vec2(20.f, frame.size.height - 16.f), Color4B{120, 120, 120, 255});
}

void SandboxOverlay::setNativeAdsVisible(bool visible) {
    // Finding the prefix at position 0 means the name starts with it, so banner and panels are
    // left alone. Only ads present at the time of the call are changed.
    for (Node* child : getChildren())
        if (child->getName().rfind("sandbox_native_", 0) == 0) child->setVisible(visible);
}

void SandboxOverlay::showAlert(const std::string& title, const std::string& message, const std::vector<Button>& buttons,
                               std::function<void(const std::string&)> onClosed) {
    _onAlertClosed = std::move(onClosed);
    Node* backdrop = fullScreenPanel("sandbox_alert", Color4B{0, 0, 0, 150});
    backdrop->setLocalZOrder(20);
    const Size size = backdrop->getContentSize();
    const float width = 680.f, height = 340.f;
    Node* box = addBox(backdrop, "", Color4B{248, 248, 250, 255},
                       engine::Rect((size.width - width) / 2, (size.height - height) / 2, width, height));
    addText(box, title, 38.f, Vec2(width / 2, height - 50.f), Color4B{20, 20, 20, 255});
    addText(box, message, 26.f, Vec2(width / 2, height / 2 + 10.f), Color4B{60, 60, 60, 255}, Size(width - 60.f, 140.f));
    const float buttonWidth = 200.f;
    // The space left by the buttons is split evenly before, between and after them. Two buttons
    // leave 680 - 400 = 280, so gaps of about 93 and buttons at x 93 and 387. Three still fit,
    // with gaps of 20; a fourth would not.
    const float gap = (width - buttonWidth * static_cast<float>(buttons.size())) / static_cast<float>(buttons.size() + 1);
    float x = gap;
    for (const Button& button : buttons) {
        // The tap handler outlives this call, so it keeps its own copy of the name instead of a
        // reference into the caller's list.
        const std::string name = button.name;
        addButton(
            box, "sandbox_alert_" + name, button.label, engine::Rect(x, 24.f, buttonWidth, 64.f),
            [this, name] { closeAlert(name); }, Color4B{40, 110, 200, 255});
        x += buttonWidth + gap;
    }
}

bool SandboxOverlay::isAlertShown() const { return getChildByName("sandbox_alert") != nullptr; }

// Follows the same order as closeInterstitial, so the callback may open another alert.
void SandboxOverlay::closeAlert(const std::string& button) {
    if (!isAlertShown()) return;
    close("sandbox_alert");
    auto done = std::move(_onAlertClosed);
    _onAlertClosed = nullptr;
    if (done) done(button);
}

}  // namespace desktop
