/*
 * Shows a one-product offer and follows its purchase to the end. init() binds the buttons,
 * cb_buy() starts the purchase with payResut() as its callback, and a successful result refreshes
 * the lobby, tells the player and closes the offer. The purchase outlives a tap, so the offer's
 * registration as owner decides whether the result still reaches it.
 */
#include "shop/AskBuyCoin.h"

#include "engine/base/Create.h"
#include "shop/ShopPopup.h"
#include "support/ControllTivi.h"
#include "support/Notice.h"
#include "support/Sound.h"
#include "support/TouchBinding.h"
#include "table/NamedChild.h"

using engine::ui::Widget;

AskBuyCoin* AskBuyCoin::create() { return engine::createAutoreleased<AskBuyCoin>(); }

bool AskBuyCoin::init() {
    if (!engine::Node::init()) return false;
    Sound::share()->PlaySoundEffect("sound_show_bonus", false);
    engine::Node* root = shop_popup::addScene(this, SCENE_FILE);
    if (!root) return true;
    Widget* back = bindTouch(dynamic_cast<Widget*>(shop_popup::placeBackButton(root, shop_popup::Edge::RIGHT)),
                             TouchPhase::ENDED, [this](engine::Ref* s, TouchPhase t) { cb_back(s, t); });
    Widget* buy = bindTouch(root, "buy_btn", TouchPhase::ENDED, [this](engine::Ref* s, TouchPhase t) { cb_buy(s, t); });
    ControllTivi::share()->registerPopup(this, {buy, back}, buy, back);
    return true;
}

void AskBuyCoin::onExit() {
    engine::Node::onExit();
    // From here on IAPAgent finds the owner no longer alive and skips the callback, which holds a
    // raw this. The credit does not depend on it, as IAPAgent::onSuccess() makes it before calling
    // back.
    _alive.end();
}

void AskBuyCoin::addToCurrentScene() { shop_popup::addToRunningScene(this, Z_ORDER, NAME); }

void AskBuyCoin::cb_back(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    Sound::share()->PlaySoundEffect("click", false);
    removeFromParentAndCleanup(true);
}

void AskBuyCoin::cb_buy(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    shop_popup::startPurchase(
        this, PRODUCT,
        [this](IAPAgent::IAPPurchareResult result, IAPAgent::IAPProduct product) { payResut(result, product); }, CHIPS);
}

void AskBuyCoin::payResut(IAPAgent::IAPPurchareResult result, IAPAgent::IAPProduct) {
    // On false the offer stays open and no success is announced.
    if (!shop_popup::endPurchase(result, this, Notice::Place::MIDDLE)) return;
    shop_popup::refreshLobby();
    shop_popup::sayPurchased(CHIPS);
    removeFromParentAndCleanup(true);
}
