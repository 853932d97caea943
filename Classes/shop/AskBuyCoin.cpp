#include "shop/AskBuyCoin.h"

#include "engine/base/Create.h"
#include "shop/ShopPopup.h"
#include "support/ControllTivi.h"
#include "support/Sound.h"
#include "table/NamedChild.h"

using engine::ui::Widget;

AskBuyCoin* AskBuyCoin::create() { return engine::createAutoreleased<AskBuyCoin>(); }

bool AskBuyCoin::init() {
    if (!engine::Node::init()) return false;
    Sound::share()->PlaySoundEffect("sound_show_bonus", false);
    engine::Node* root = shop_popup::addScene(this, SCENE_FILE);
    if (!root) return true;
    auto* back = dynamic_cast<Widget*>(shop_popup::placeBackButton(root, shop_popup::Edge::RIGHT));
    if (back) back->addTouchEventListener([this](engine::Ref* sender, Widget::TouchEventType type) { cb_back(sender, type); });
    auto* buy = namedChild<Widget>(root, "buy_btn");
    if (buy) buy->addTouchEventListener([this](engine::Ref* sender, Widget::TouchEventType type) { cb_buy(sender, type); });
    ControllTivi::share()->registerPopup(this, {buy, back}, buy, back);
    return true;
}

void AskBuyCoin::onExit() {
    engine::Node::onExit();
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
        this, PRODUCT, [this](IAPAgent::IAPPurchareResult result, IAPAgent::IAPProduct product) { payResut(result, product); },
        CHIPS);
}

void AskBuyCoin::payResut(IAPAgent::IAPPurchareResult result, IAPAgent::IAPProduct) {
    if (!shop_popup::endPurchase(result, this)) return;
    shop_popup::refreshLobby();
    removeFromParentAndCleanup(true);
}
