/*
 * Builds the lobby from its layout file and moves the player between casinos, to a table, to the
 * store or to the options. buildMenu finds the widgets, clones one page per casino and shows the
 * remembered page. From then on the page view's index doubles as the catalogue index, which the
 * background and the remembered page rely on. A turn by arrow or by swipe ends in pageViewEvent,
 * and PLAY checks the stack before a cover comes down and the table's scene takes over. Widgets
 * missing from the layout stay null, so the methods test for them.
 */
#include "lobby/LayerMenu.h"

#include <algorithm>

#include "ads/ZuAdsManager.h"
#include "analytics/AnalyticsManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TexturePreloader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "lobby/CasinoManager.h"
#include "platform/ZuPlatform.h"
#include "profile/UserData.h"
#include "remoteconfig/ZuGame.h"
#include "shell/LayerGamePlay.h"
#include "shell/LayerOptions.h"
#include "shell/ScreenPictures.h"
#include "shell/TranScene.h"
#include "shop/AskBuyCoin.h"
#include "shop/AskWelcomePack.h"
#include "shop/LayerCoin.h"
#include "shop/LayerSorry.h"
#include "support/ControllTivi.h"
#include "support/Factory.h"
#include "support/JsonUtils.h"
#include "support/Sound.h"
#include "support/TouchBinding.h"
#include "support/VisibleRect.h"
#include "table/Money.h"
#include "table/NamedChild.h"

namespace {

constexpr const char* kBackground = "bg";

void setText(const engine::Node* page, const char* name, const std::string& text) {
    if (auto* label = namedChild<engine::ui::Text>(page, name)) label->setString(text);
}

void setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

LayerMenu* LayerMenu::create() { return engine::createAutoreleased<LayerMenu>(); }

// Succeeds even when the layout cannot be loaded: buildMenu then returns early and leaves the
// widget pointers null. The reveal is added after the menu so that it is drawn over it.
bool LayerMenu::init() {
    if (!engine::Layer::init()) return false;
    buildMenu();
    if (TranScene* reveal = TranScene::create()) {
        addChild(reveal);
        reveal->goIn();
    }
    ControllTivi::forwardKeysOf(this);
    engine::TexturePreloader::keepReady(this, ScreenPictures::keptByLobby());
    return true;
}

void LayerMenu::onEnter() {
    engine::Layer::onEnter();
    // The balance is read again on each entry, as it may have changed since the menu was built.
    setChipSTr();
}

engine::Scene* LayerMenu::newLobbyScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(this, 0, LAYER_NAME);
    return scene;
}

void LayerMenu::replaceScene() { engine::Director::getInstance()->replaceScene(newLobbyScene()); }

void LayerMenu::runScene() { engine::Director::getInstance()->runWithScene(newLobbyScene()); }

// The order matters: the pages must exist before setUpPage clamps the remembered index to their
// count, and before registerNavigation collects their PLAY buttons.
void LayerMenu::buildMenu() {
    engine::Node* root = Factory::share()->getNodeCSB(SCENE_FILE);
    if (!root) return;
    root->setPosition(VisibleRect::center());
    addChild(root);

    _chipsText = namedChild<engine::ui::Text>(root, "chips_text");
    updateCoin();
    bindTouch(root, "buy_chips_btn", TouchType::ENDED, [this](engine::Ref* s, TouchType t) { cb_store(s, t); });
    _leftButton = namedChild<engine::ui::Button>(root, "left_btn");
    _rightButton = namedChild<engine::ui::Button>(root, "right_btn");
    bindTouch(_leftButton, TouchType::ENDED, [this](engine::Ref* s, TouchType t) { cb_backCity(s, t); });
    bindTouch(_rightButton, TouchType::ENDED, [this](engine::Ref* s, TouchType t) { cb_nextCity(s, t); });
    bindTouch(root, "optionsBtn", TouchType::ENDED, [this](engine::Ref* s, TouchType t) { onOptions(s, t); });
    // Without a page view setUpPage returns before it touches the arrows, so the left one is
    // hidden here already.
    setShown(_leftButton, false);

    _cityNode = namedChild(root, "city_node");
    _pageView = namedChild<engine::ui::PageView>(root, "pageview");
    if (_pageView) {
        _pageView->setScrollDuration(SCROLL_SECONDS);
        _pageView->addEventListener(
            [this](engine::Ref* sender, engine::ui::PageView::EventType type) { pageViewEvent(sender, type); });
        buildPages();
    }

    // Asked for on arrival, and only when none is ready, so that the ad has time to load before it
    // is wanted.
    if (!ZuPlatform::getInstance()->isIntersAdReady()) ZuAdsManager::getInstance()->loadInterstitial("");
    setUpPage();
    if (_pageView && pageCount() > 0)
        changeBackground(CasinoManager::share()->getDataAtIndex(_pageView->getCurrentPageIndex()));
    // Before the offers, whose selection comes on top of the lobby's.
    registerNavigation(root);
    drawOffers();
}

// Adds at most one offer. The welcome pack comes when the player has no chips or the draw is 1,
// unless one is already open, and it ends the method even when it cannot be created.
void LayerMenu::drawOffers() {
    auto* profile = UserData::share();
    const int draw = engine::random(0, 2);
    if ((profile->getChip() == 0 || draw == 1) && !getChildByName(WELCOME_PACK_NAME)) {
        if (AskWelcomePack* offer = AskWelcomePack::create()) addChild(offer, OFFER_Z_ORDER, WELCOME_PACK_NAME);
        return;
    }
    // With the limit at 19, a count of 19 stops here and 20 goes on.
    if (profile->getNumWonForAskBuyCoin() <= WINS_BEFORE_BUY_COINS) return;
    const engine::ValueMap custom = JsonUtils::getValueMapFromJsonString(ZuGame::getInstance()->getCustomJsonString());
    auto removeAds = custom.find(BUY_COINS_SWITCH);
    // The remote switch turns the offer off only when it is present and true. Returning before the
    // reset below keeps the count, so the offer is still due once the switch is off.
    if (removeAds != custom.end() && removeAds->second.asBool()) return;
    // Reset before the offer is created, so the count starts again even if creation fails.
    profile->setNumWonForAskBuyCoin(0);
    if (AskBuyCoin* offer = AskBuyCoin::create()) addChild(offer, OFFER_Z_ORDER);
}

// Clones the layout's first page for each casino. The template holds place 0 while the loop needs
// it, so clones go in from 1; removing it last shifts them down, and the first casino moves from
// page 1 to page 0, its index in the catalogue. An empty catalogue leaves no page at all.
void LayerMenu::buildPages() {
    engine::ui::Widget* pageTemplate = _pageView->getItem(0);
    if (!pageTemplate) return;
    size_t index = 1;
    for (CasinoData* casino : CasinoManager::share()->getData()) {
        engine::ui::Widget* page = pageTemplate->clone();
        if (auto* badge = namedChild<engine::ui::ImageView>(page, "badge"))
            badge->loadTexture(casino->badge_icon, engine::ui::Widget::TextureResType::PLIST);
        setText(page, "city_text", casino->title);
        setText(page, "min_stack_text", "Minimum stack: $" + convertToMoney(casino->min_stack));
        setText(page, "min_bet_text", "Minimum bet: $" + convertToMoney(casino->min_bet));
        setText(page, "max_pet_text", "Maximum bet: $" + convertToMoney(casino->max_bet));
        setText(page, "card_decks", "Card decks: " + convertToMoney(casino->card_decks));
        // Each button captures its own page's casino as a bare pointer, which stays valid because
        // the catalogue keeps the record.
        bindTouch(page, "play_btn", TouchType::ENDED,
                  [this, casino](engine::Ref* s, TouchType t) { cb_play(s, t, casino); });
        _pageView->insertPage(page, index++);
    }
    _pageView->removePageAtIndex(0);
}

int LayerMenu::pageCount() const { return _pageView ? static_cast<int>(_pageView->getItems().size()) : 0; }

void LayerMenu::setUpPage() {
    if (!_pageView) return;
    // A remembered page beyond a catalogue that has since shrunk shows its last casino.
    const int page = std::clamp(UserData::share()->getMenuPageIndex(), 0, std::max(pageCount() - 1, 0));
    if (pageCount() > 0) _pageView->setCurrentPageIndex(page);
    showArrowsFor(_pageView->getCurrentPageIndex());
}

// With five pages, page 0 shows only the right arrow and page 4 only the left; a single page shows
// neither.
void LayerMenu::showArrowsFor(int page) {
    setShown(_leftButton, page > 0);
    setShown(_rightButton, page < pageCount() - 1);
}

void LayerMenu::changeBackground(CasinoData* casino) {
    if (!_cityNode || !casino) return;
    // Looked up before the new picture is added, since both go by the same name.
    engine::Node* old = _cityNode->getChildByName(kBackground);
    engine::Sprite* picture = engine::Sprite::create(casino->bg);
    // A picture that cannot be loaded leaves the present background in place.
    if (!picture) return;
    _cityNode->addChild(picture, 0, kBackground);
    if (!old) return;
    // The fading picture gives up its name, so a turn during the fade finds the new one.
    old->setName("");
    picture->setOpacity(0);
    picture->runAction(engine::FadeIn::create(FADE_SECONDS));
    // The old picture removes itself once faded, so pictures do not pile up under the node as the
    // player pages.
    old->runAction(engine::Sequence::create(engine::FadeOut::create(FADE_SECONDS), engine::RemoveSelf::create()));
}

void LayerMenu::setChipSTr() {
    if (_chipsText) _chipsText->setString("$ " + convertToMoney(UserData::share()->getChip()));
}

void LayerMenu::updateCoin() { setChipSTr(); }

void LayerMenu::cb_play(engine::Ref* /*sender*/, TouchType type, CasinoData* casino) {
    // Once the lobby is on its way to a table, a further PLAY would build a second one.
    if (type != TouchType::ENDED || _isLeaving) return;
    Sound::share()->PlaySoundEffect("click", false);
    // A stack equal to the minimum is enough: for a minimum of 5000, 4999 chips bring the refusal
    // and 5000 go on to the table.
    if (strTo<int>(casino->min_stack) > UserData::share()->getChip()) {
        if (LayerSorry* offer = LayerSorry::create()) {
            offer->loadUI(casino);
            offer->addToCurrentScene();
        }
        return;
    }
    TranScene* cover = TranScene::create();
    // Leaves before the flag is set, so PLAY still works when no cover could be made.
    if (!cover) return;
    addChild(cover);
    // Stays set for the rest of this layer's life, since the callback below leads to another
    // scene, be it a table or a fresh lobby.
    _isLeaving = true;
    AnalyticsManager::shared()->playWorld(casino->title);
    // The table's pictures are decoded while the cover comes down, not in the table's first frame.
    engine::TexturePreloader::scheduleOn(this, ScreenPictures::table(*casino));
    // Captures the casino and not the lobby, so the callback uses nothing of this layer while it
    // replaces the scene.
    cover->goOut(engine::CallFunc::create([casino] {
        LayerGamePlay* game = LayerGamePlay::create();
        if (game && game->newGame(casino)) {
            game->replaceScene();
            return;
        }
        // A table that cannot be built would leave a black screen: the player is back in a fresh
        // lobby instead, and the log names the scene file.
        if (LayerMenu* lobby = LayerMenu::create()) lobby->replaceScene();
    }));
}

void LayerMenu::cb_store(engine::Ref* /*sender*/, TouchType type) {
    if (type != TouchType::ENDED) return;
    Sound::share()->PlaySoundEffect("click", false);
    LayerCoin* store = LayerCoin::create();
    if (!store) return;
    store->addToCurrentScene();
    // The store lies over this lobby, which is not entered anew when the store closes, so the
    // store is given a callback that redraws the balance.
    store->pushFunc([this] { updateCoin(); });
}

// Sets the arrows and the remembered page from the target index without waiting for the scroll:
// from page 1 the left arrow goes at once and 0 is remembered. The background is left to
// pageViewEvent.
void LayerMenu::cb_backCity(engine::Ref* /*sender*/, TouchType type) {
    if (type != TouchType::ENDED || !_pageView) return;
    const int current = _pageView->getCurrentPageIndex();
    if (current <= 0) return;
    Sound::share()->PlaySoundEffect("click", false);
    setShown(_rightButton, true);
    if (current - 1 <= 0) setShown(_leftButton, false);
    _pageView->scrollToPage(current - 1);
    UserData::share()->setMenuPageIndex(current - 1);
}

void LayerMenu::cb_nextCity(engine::Ref* /*sender*/, TouchType type) {
    if (type != TouchType::ENDED || !_pageView) return;
    const int current = _pageView->getCurrentPageIndex();
    // On the last page this returns before the click sound, so a press with nowhere to go is
    // silent. With five casinos, a press on page 3 targets 4 and hides the right arrow.
    if (current >= pageCount() - 1) return;
    Sound::share()->PlaySoundEffect("click", false);
    setShown(_leftButton, true);
    if (current + 1 >= pageCount() - 1) setShown(_rightButton, false);
    _pageView->scrollToPage(current + 1);
    UserData::share()->setMenuPageIndex(current + 1);
}

void LayerMenu::pageViewEvent(engine::Ref* /*sender*/, engine::ui::PageView::EventType type) {
    // Without pages there is no valid index to remember or to look up in the catalogue.
    if (type != engine::ui::PageView::EventType::TURNING || pageCount() == 0) return;
    // A swipe that comes to rest on another casino chooses it as an arrow does: the arrows and
    // the remembered page follow the page shown.
    const int page = _pageView->getCurrentPageIndex();
    showArrowsFor(page);
    UserData::share()->setMenuPageIndex(page);
    changeBackground(CasinoManager::share()->getDataAtIndex(page));
}

void LayerMenu::onOptions(engine::Ref* /*sender*/, TouchType type) {
    if (type != TouchType::ENDED) return;
    if (LayerOptions* options = LayerOptions::create()) options->addToCurrentScene();
}
