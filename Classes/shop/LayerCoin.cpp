/*
 * Builds the chip store's screen and turns its taps into purchases, a rewarded video or closing.
 * Setup loads the scene, shows the balance, clones one list row for each pack of DataCoin and then
 * registers the buttons for key navigation. A buy tap passes the pack id to the shared purchase
 * front, whose result comes back to payResut. The balance itself lives in UserData, so after a
 * purchase or a video the label is read again from there, and after a purchase the openers'
 * callbacks run too.
 */
#include "shop/LayerCoin.h"

#include "ads/ZuAdsManager.h"
#include "analytics/AnalyticsManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "profile/UserData.h"
#include "shop/DataCoin.h"
#include "shop/PurchaseCredit.h"
#include "shop/ShopPopup.h"
#include "support/ControllTivi.h"
#include "support/Notice.h"
#include "support/Sound.h"
#include "support/TouchBinding.h"
#include "table/Money.h"
#include "table/NamedChild.h"

using engine::ui::Widget;

LayerCoin* LayerCoin::create() { return engine::createAutoreleased<LayerCoin>(); }

// Still succeeds when the scene file gives no root: the layer then exists without content, and
// _chipText stays null, which updateChip allows for.
bool LayerCoin::init() {
    if (!engine::Layer::init()) return false;
    _root = shop_popup::addScene(this, SCENE_FILE);
    if (!_root) return true;

    if (auto* bg = namedChild<engine::Sprite>(_root, "bg"); bg && bg->getTexture()) {
        // A rectangle larger than the texture makes the image tile, because REPEAT wraps the
        // texture coordinates that run past its edge.
        bg->setTextureRect(engine::Rect(0.f, 0.f, 1280.f, 720.f));
        bg->getTexture()->setTexParameters({engine::Texture2D::Filter::LINEAR, engine::Texture2D::Filter::LINEAR,
                                            engine::Texture2D::Wrap::REPEAT, engine::Texture2D::Wrap::REPEAT});
    }
    _chipText = namedChild<engine::ui::Text>(_root, "chip_text");
    updateChip();
    Widget* back = bindTouch(dynamic_cast<Widget*>(shop_popup::placeBackButton(_root, shop_popup::Edge::LEFT)),
                             TouchPhase::ENDED, [this](engine::Ref* s, TouchPhase t) { cb_back(s, t); });
    // The rows must exist before registerNavigation, which collects their buttons from the list.
    fillList();
    Widget* watch = bindTouch(namedChild(_root, "item_watch"), "button", TouchPhase::ENDED,
                              [this](engine::Ref* s, TouchPhase t) { cb_watch(s, t); });
    registerNavigation(back, watch);
    return true;
}

void LayerCoin::fillList() {
    auto* list = namedChild<engine::ui::ListView>(_root, "listview");
    if (!list) return;
    // The list's first row serves as the pattern for every pack. The RefPtr keeps it alive when
    // removeAllItems takes it out of the list, so it can still be cloned afterwards.
    _itemTemplate = list->getItem(0);
    list->removeAllItems();
    if (!_itemTemplate) return;
    size_t index = 0;
    for (const auto& [packId, pack] : DataCoin::share()->getAllData()) {
        Widget* item = _itemTemplate->clone();
        // Looks up one attribute of this pack; a missing one reads as an empty string, so an
        // incomplete pack still gets its row.
        auto attribute = [&pack = pack](const char* name) {
            auto found = pack.find(name);
            return found == pack.end() ? std::string() : found->second;
        };
        if (auto* icon = namedChild<engine::ui::ImageView>(item, "icon"))
            icon->loadTexture(attribute(DataCoin::IMAGE), Widget::TextureResType::PLIST);
        if (auto* note = namedChild<engine::ui::Text>(item, "note")) note->setString(attribute(DataCoin::NOTE));
        if (auto* coins = namedChild<engine::ui::Text>(item, "coinvalue"))
            coins->setString(convertToMoney(attribute(DataCoin::COIN_VALUE)));
        if (auto* button = namedChild<engine::ui::Button>(item, "button")) {
            // The handler runs long after the loop has moved on, so it holds its own copy of the
            // pack id.
            bindTouch(button, TouchPhase::ENDED, [this, id = packId](engine::Ref* s, TouchPhase t) { cb_buy(s, t, id); });
            if (auto* price = namedChild<engine::ui::Text>(button, "text")) price->setString(attribute(DataCoin::PRICE));
        }
        // The badge goes by the pack's NAME attribute, not by its id or its position: "Pack 2"
        // gets the popular image, "Pack 6" the best one, and other rows hide theirs.
        if (auto* badge = namedChild<engine::ui::ImageView>(item, "badge")) {
            const std::string name = attribute(DataCoin::NAME);
            if (name == POPULAR_PACK_NAME) {
                badge->loadTexture(POPULAR_BADGE, Widget::TextureResType::PLIST);
            } else if (name == BEST_PACK_NAME) {
                badge->loadTexture(BEST_BADGE, Widget::TextureResType::PLIST);
            } else {
                badge->setVisible(false);
            }
        }
        list->insertCustomItem(item, index++);
    }
}

// Does nothing while key navigation is off. The popup is registered first with the back and video
// buttons, then the pack buttons are added one by one without a key of their own. With an empty
// catalogue the selection starts on the video button.
void LayerCoin::registerNavigation(Widget* back, Widget* watch) {
    if (!ControllTivi::isNavigationOn()) return;
    ControllTivi* keys = ControllTivi::share();
    std::vector<Widget*> packs;
    if (auto* list = namedChild<engine::ui::ListView>(_root, "listview")) {
        for (Widget* item : list->getItems())
            if (auto* button = namedChild<Widget>(item, "button")) packs.push_back(button);
    }
    keys->registerPopup(this, {back, watch}, packs.empty() ? watch : packs.front(), back);
    for (Widget* pack : packs) keys->pushButton(static_cast<int>(engine::EventKeyboard::KeyCode::KEY_NONE), pack, nullptr);
}

void LayerCoin::addToCurrentScene() { shop_popup::addToRunningScene(this, Z_ORDER, NAME); }

void LayerCoin::pushFunc(const std::function<void()>& callback) { _refreshCallbacks.push_back(callback); }

// Searches by the name that addToCurrentScene hands over, so a store that was created but not yet
// added does not count.
bool LayerCoin::have() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && scene->getChildByName(NAME);
}

void LayerCoin::updateChip() {
    if (_chipText) _chipText->setString("$ " + convertToMoney(UserData::share()->getChip()));
}

void LayerCoin::cb_back(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    Sound::share()->PlaySoundEffect("click", false);
    shop_popup::refreshLobby();
    // Comes last because removal can destroy the layer; no member may be touched after it.
    removeFromParentAndCleanup(true);
}

void LayerCoin::cb_watch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    Sound::share()->PlaySoundEffect("click", false);
    ZuAdsManager* ads = ZuAdsManager::getInstance();
    if (ads->isRewardAdReady()) {
        AnalyticsManager::shared()->watchX10(VIDEO_LABEL);
        // The wrapper _alive drops the answer if the store has closed by the time the video ends,
        // so the captured this is not used after its death.
        ads->showRewardAd(_alive([this](bool completed, int) {
            if (!completed) {
                Notice::show(this, Notice::WATCH_TO_THE_END);
                return;
            }
            // The balance is read when the video ends, not when it starts, so chips won or spent
            // meanwhile are kept: 10000 at that moment becomes 35000.
            UserData::share()->setchip(UserData::share()->getChip() + VIDEO_CHIPS);
            updateChip();
        }));
        return;
    }
    if (engine::Node* toast = _root->getChildByName("toast")) {
        // Without a ready video the toast fades in for 0.5 s, stays 1 s and fades out for 0.5 s.
        // Stopping the running fade first lets a second tap restart it instead of having two fades
        // compete for the opacity.
        toast->stopAllActions();
        toast->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 255), engine::DelayTime::create(1.f),
                                                  engine::FadeTo::create(0.5f, 0)));
    }
}

void LayerCoin::cb_buy(engine::Ref*, Widget::TouchEventType type, const std::string& packId) {
    if (type != Widget::TouchEventType::ENDED) return;
    Sound::share()->PlaySoundEffect("click", false);
    shop_popup::startPurchase(this, packId, [this](IAPAgent::IAPPurchareResult result, IAPAgent::IAPProduct product) {
        payResut(result, product);
    });
}

// A false from endPurchase ends the handling here, with no refresh. Otherwise the chips are
// already in the profile, so this only announces and displays them; adding them here would credit
// them twice.
void LayerCoin::payResut(IAPAgent::IAPPurchareResult result, IAPAgent::IAPProduct product) {
    if (!shop_popup::endPurchase(result, this)) return;
    shop_popup::sayPurchased(PurchaseCredit::catalogueChips(product.name), this);
    updateChip();
    // A copy: a callback may open or close screens.
    const std::vector<std::function<void()>> callbacks = _refreshCallbacks;
    for (const auto& refresh : callbacks) {
        // pushFunc takes empty functions without a check, and calling one would throw.
        if (refresh) refresh();
    }
}
