/*
 * Builds a small scene by hand and wires its input to one shared tap handler. Launching creates
 * the scene and gives it to the director; from then on the touch and key listeners drive it. Both
 * listeners hold the same counter and the same two nodes, so a tap and a key press have one effect
 * and one count. The background and foreground hooks stop and restart animation and sound as a
 * pair.
 */
#include "platform/desktop/DemoApplication.h"

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace desktop {

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Color4F;
using engine::Vec2;

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const Color4B kFelt(16, 90, 48, 255);
const Color3B kGold(212, 170, 60);
const Color3B kRed(176, 36, 44);

// The middle anchor makes `position` the centre of the text, so a label stays centred when its
// string changes length, as the status label's does.
engine::Label* makeLabel(const std::string& name, const std::string& text, float size, const Vec2& position) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    label->setName(name);
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label->setPosition(position);
    return label;
}

// Counts taps on the panel and shows the count; each tap turns its face red or back to gold.
void onPanelTapped(engine::Node* face, engine::Label* status, int& taps) {
    ++taps;
    // The first tap makes the count 1, which is odd, so the face turns red; the second makes it 2
    // and restores the gold set in createScene.
    face->setColor(taps % 2 ? kRed : kGold);
    status->setString("Tapped " + std::to_string(taps));
}

}  // namespace

bool DemoApplication::applicationDidFinishLaunching() {
    engine::Director::getInstance()->runWithScene(createScene());
    return true;
}

// InputMapper calls this once for each stay in the background, and pairs it with
// applicationWillEnterForeground, which must undo whatever is stopped here.
void DemoApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::pauseAll();
}

void DemoApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::resumeAll();
}

engine::Scene* DemoApplication::createScene() {
    auto* director = engine::Director::getInstance();
    const engine::Size design = director->getWinSize();
    engine::Scene* scene = engine::Scene::create();

    engine::LayerColor* background = engine::LayerColor::create(kFelt, design.width, design.height);
    background->setName("background");
    scene->addChild(background);

    const engine::Size panelSize(480.f, 240.f);
    engine::Node* panel = engine::Node::create();
    panel->setName("panel");
    panel->setContentSize(panelSize);
    // Centres the panel: in a 1280 by 720 design its corner lands at (400, 240). The nodes added
    // to the panel below are placed relative to that corner.
    panel->setPosition((design.width - panelSize.width) / 2.f, (design.height - panelSize.height) / 2.f);
    scene->addChild(panel);

    // The face alone changes colour: a node's colour tints its children, and the text must not.
    engine::LayerColor* face = engine::LayerColor::create(Color4B::WHITE, panelSize.width, panelSize.height);
    face->setName("face");
    face->setColor(kGold);
    panel->addChild(face);

    engine::DrawNode* rim = engine::DrawNode::create();
    rim->setName("rim");
    rim->setLineWidth(6.f);
    rim->drawRect(Vec2::ZERO, Vec2(panelSize.width, panelSize.height), Color4F(0.35f, 0.2f, 0.08f, 1.f));
    panel->addChild(rim);

    panel->addChild(makeLabel("title", "Blackjack", 64.f, Vec2(panelSize.width / 2.f, 150.f)));
    engine::Label* status = makeLabel("status", "Tap the panel", 32.f, Vec2(panelSize.width / 2.f, 70.f));
    panel->addChild(status);

    // The counter is shared by the two listeners' lambdas and has to outlive this function, so it
    // cannot be a local int. The captured node pointers do not own their nodes, which must live as
    // long as the listeners can fire.
    auto taps = std::make_shared<int>(0);
    auto* touch = engine::EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    // Returning true claims the touch. The location is converted to the panel's own space first,
    // so the test is against a rectangle starting at zero, wherever the panel stands.
    touch->onTouchBegan = [panel](engine::Touch* t, engine::Event*) {
        const Vec2 local = panel->convertToNodeSpace(t->getLocation());
        return engine::Rect(Vec2::ZERO, panel->getContentSize()).containsPoint(local);
    };
    // The position is not tested again here, so a touch that began on the panel counts even when
    // it is lifted elsewhere.
    touch->onTouchEnded = [face, status, taps](engine::Touch*, engine::Event*) { onPanelTapped(face, status, *taps); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, panel);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [face, status, taps](engine::EventKeyboard::KeyCode code, engine::Event*) {
        using Key = engine::EventKeyboard::KeyCode;
        // Keys act on release. On a desktop keyboard, Escape arrives as KEY_BACK through
        // keyCodeFromSdl.
        if (code == Key::KEY_BACK) engine::Director::getInstance()->end();
        else if (code == Key::KEY_ENTER || code == Key::KEY_SPACE) onPanelTapped(face, status, *taps);
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    return scene;
}

}  // namespace desktop
