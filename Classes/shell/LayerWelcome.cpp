/*
 * Shows the splash while it starts the services, then hands over to the lobby. init() sets up two
 * independent timers, a repeating tick that adds up the time shown and a single later start of the
 * picture preload. The tick that passes the limit changes the scene.
 */
#include "shell/LayerWelcome.h"

#include "ads/ZuAdsManager.h"
#include "bridge/NativeBridge.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TexturePreloader.h"
#include "lobby/LayerMenu.h"
#include "remoteconfig/ZuGame.h"
#include "shell/ScreenPictures.h"
#include "shop/MyPurchase.h"
#include "support/VisibleRect.h"

namespace {
constexpr const char* kTickKey = "LayerWelcome.tick";
constexpr const char* kPreloadKey = "LayerWelcome.preload";
}  // namespace

engine::Scene* LayerWelcome::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // Cleared before create(), because init() starts services: cleared afterwards, a reply
    // registered there would be lost.
    NativeBridge::clearReplies();
    if (LayerWelcome* layer = create()) scene->addChild(layer);
    return scene;
}

LayerWelcome* LayerWelcome::create() { return engine::createAutoreleased<LayerWelcome>(); }

bool LayerWelcome::init() {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(engine::Color4B(255, 255, 255, 255), size.width, size.height)) return false;
    ZuAdsManager::getInstance()->setBannerVisible(false);
    schedule([this](float dt) { tick(dt); }, TICK_SECONDS, kTickKey);
    scheduleOnce([this](float) { engine::TexturePreloader::scheduleOn(this, ScreenPictures::lobby()); },
                 PRELOAD_AFTER_SECONDS, kPreloadKey);
    ZuGame::getInstance()->requestData();
    // A missing picture leaves plain white; the services below start all the same.
    if (engine::Sprite* splash = engine::Sprite::create(SPLASH_PICTURE)) {
        splash->setPosition(VisibleRect::center());
        addChild(splash, SPLASH_Z_ORDER);
    }
    ZuAdsManager::getInstance()->loadRewardAd("");
    MyPurchase::getInstance()->loadIAPPlugin();
    return true;
}

void LayerWelcome::tick(float dt) {
    _shownSeconds += dt;
    // Strictly more than the limit: with exact ticks of 0.25 the fourth gives 1.0 and waits, the
    // fifth gives 1.25 and goes on.
    if (_shownSeconds <= SHOWN_SECONDS) return;
    changeSceneMenu();
    // The sum stays above the limit, so another tick would build a second lobby.
    unschedule(kTickKey);
}

void LayerWelcome::changeSceneMenu() {
    if (LayerMenu* menu = LayerMenu::create()) menu->replaceScene();
}

void LayerWelcome::onExit() {
    engine::LayerColor::onExit();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(LOGO_SHEET);
    engine::TextureCache::getInstance()->removeTextureForKey(LOGO_TEXTURE);
}
