/*
 * Offers one coin pack to a player who cannot afford a casino's minimum stack. The scene and key
 * navigation are set up at creation, but the buy button gets its handler and text only in loadUI,
 * because the pack depends on the casino and the current balance. A tap then either starts the
 * purchase or, without a fitting pack, swaps the offer for the chip store. A successful purchase
 * refreshes the lobby and closes the offer.
 */
#include "shop/LayerSorry.h"

#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "profile/UserData.h"
#include "shop/DataCoin.h"
#include "shop/LayerCoin.h"
#include "shop/PurchaseCredit.h"
#include "shop/ShopPopup.h"
#include "support/ControllTivi.h"
#include "support/Notice.h"
#include "support/Sound.h"
#include "support/TouchBinding.h"
#include "table/Money.h"
#include "table/NamedChild.h"

using engine::ui::Widget;

LayerSorry* LayerSorry::create() { return engine::createAutoreleased<LayerSorry>(); }

bool LayerSorry::init() {
    if (!engine::Node::init()) return false;
    _root = shop_popup::addScene(this, SCENE_FILE, 1, "csb");
    if (!_root) return true;
    Widget* back = bindTouch(dynamic_cast<Widget*>(shop_popup::placeBackButton(_root, shop_popup::Edge::RIGHT)),
                             TouchPhase::ENDED, [this](engine::Ref* s, TouchPhase t) { cb_back(s, t); });
    auto* buy = namedChild<Widget>(_root, "buy_btn");
    ControllTivi::share()->registerPopup(this, {buy, back}, buy, back);
    return true;
}

void LayerSorry::onExit() {
    engine::Node::onExit();
    _alive.end();
}

void LayerSorry::addToCurrentScene() { shop_popup::addToRunningScene(this, Z_ORDER, NAME); }

// With 1000 chips and a stack of 5000, a pack of 4000 fails because 5000 is not above 5000; of
// packs with 10000 and 20000 the first wins. The strict comparison with the best so far keeps the
// earlier of two equal packs. NO_PACK_AMOUNT is the starting bound, so a pack must also be smaller
// than that to be chosen.
std::pair<std::string, int> LayerSorry::choosePack(int chips, int minStack) {
    std::pair<std::string, int> best{"", NO_PACK_AMOUNT};
    for (const auto& [packId, pack] : DataCoin::share()->getAllData()) {
        auto found = pack.find(DataCoin::COIN_VALUE);
        const int amount = found == pack.end() ? 0 : strTo<int>(found->second);
        if (chips + amount > minStack && amount < best.second) best = {packId, amount};
    }
    return best;
}

void LayerSorry::loadUI(CasinoData* casino) {
    if (!casino) return;
    _casino = casino;
    if (!_root) return;
    if (auto* badge = namedChild<engine::ui::ImageView>(_root, "badge"))
        badge->loadTexture(casino->badge_icon, Widget::TextureResType::PLIST);
    // What it takes to sit down here: why the offer came and how far the balance falls short.
    auto* note = namedChild<engine::ui::Text>(_root, "note");
    if (note && !casino->title.empty())
        note->setString(casino->title + " needs $" + convertToMoney(casino->min_stack) + " to sit down.");
    const auto [packId, amount] = choosePack(UserData::share()->getChip(), strTo<int>(casino->min_stack));
    // The pack is fixed at this point: the handler keeps a copy of the id, and a later change of
    // the balance does not choose another.
    Widget* buy = bindTouch(_root, "buy_btn", TouchPhase::ENDED,
                            [this, id = packId](engine::Ref* s, TouchPhase t) { cb_buy(s, t, id); });
    if (!buy) return;
    if (auto* text = namedChild<engine::ui::Text>(buy, "text"))
        text->setString("Buy More " + convertToMoney(amount) + " Chips");
}

void LayerSorry::cb_back(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    Sound::share()->PlaySoundEffect("click", false);
    removeFromParentAndCleanup(true);
}

void LayerSorry::cb_buy(engine::Ref*, Widget::TouchEventType type, const std::string& packId) {
    if (type != Widget::TouchEventType::ENDED) return;
    Sound::share()->PlaySoundEffect("click", false);
    if (packId.empty()) {
        // No pack of the catalogue is big enough: the chip store has every way to chips there is.
        openStoreInstead();
        return;
    }
    shop_popup::startPurchase(this, packId, [this](IAPAgent::IAPPurchareResult result, IAPAgent::IAPProduct product) {
        payResut(result, product);
    });
}

// The store is created first, so if that fails the offer stays open. The refresh callback captures
// nothing, since the offer is removed here while the store lives on and may call it later.
void LayerSorry::openStoreInstead() {
    LayerCoin* store = LayerCoin::create();
    if (!store) return;
    store->addToCurrentScene();
    store->pushFunc([] { shop_popup::refreshLobby(); });
    removeFromParentAndCleanup(true);
}

// An unsuccessful result leaves the offer open for another try. The success notice, unlike the
// store's, is not given this layer, which is removed right after.
void LayerSorry::payResut(IAPAgent::IAPPurchareResult result, IAPAgent::IAPProduct product) {
    if (!shop_popup::endPurchase(result, this, Notice::Place::MIDDLE)) return;
    shop_popup::refreshLobby();
    shop_popup::sayPurchased(PurchaseCredit::catalogueChips(product.name));
    removeFromParentAndCleanup(true);
}
