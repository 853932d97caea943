#include "table/WorldGame.h"

#include "ads/ZuAdsManager.h"
#include "appslinked/ZuAppsLinked.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Create.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StaticLayer.h"
#include "engine/scene/TexturePreloader.h"
#include "engine/scenefile/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "lobby/CasinoData.h"
#include "lobby/LayerMenu.h"
#include "profile/UserData.h"
#include "shell/ScreenPictures.h"
#include "shell/TranScene.h"
#include "support/Factory.h"
#include "support/Sound.h"
#include "support/TouchBinding.h"
#include "support/VisibleRect.h"
#include "table/CardGroup.h"
#include "table/NamedChild.h"

namespace {

constexpr int kPanelZOrder = 100;
constexpr int kBackgroundZOrder = -1;
constexpr int kShoeTopZOrder = 200;
// The cover of the way back to the lobby lies over everything of the table.
constexpr int kCoverZOrder = 1000;
// The cross-promotion icon sits on the panel at this place and size.
const engine::Vec2 kMoreIconPlace{0.f, 34.f};
constexpr float kMoreIconScale = 0.56578946f;

}  // namespace

int WorldGame::_gameOverTime = 0;

WorldGame* WorldGame::create() { return engine::createAutoreleased<WorldGame>(); }

WorldGame::~WorldGame() { releaseGroups(); }

bool WorldGame::init() {
    if (!engine::Layer::init()) return false;
    _chuaDuDiemNode = nullptr;
    _chuaDatTienNode = nullptr;

    _rootNode = Factory::share()->getNodeCSB(SCENE_FILE);
    if (!_rootNode) return false;
    _rootNode->setPosition(VisibleRect::center());
    addChild(_rootNode);
    composeBackground();
    if (!_nodes.find(_rootNode)) return false;
    _splitNode = _nodes.split();
    _myCardNode = _nodes.myCards();
    _hostCardNode = _nodes.hostCards();
    _shoeNode = _nodes.shoeCard();

    engine::Node* wooden = _nodes.woodenPart();
    wooden->setLocalZOrder(kPanelZOrder);
    _chipsText = namedChild<engine::ui::Text>(wooden, "chips_text");
    _betText = namedChild<engine::ui::Text>(_nodes.betNode(), "lb_bet");

    _tableBalance.attach(_rootNode);
    // The felt's print lies under the hands and the stake.
    if (engine::Node* print = Factory::share()->getNodeCSB("cos/table_felt.csb")) _rootNode->addChild(print);

    _splitNode->setLocalZOrder(kPanelZOrder);
    _nodes.results()->setLocalZOrder(kPanelZOrder);

    bindTouch(_rootNode, "menuBtn", TouchType::ENDED, [this](engine::Ref* s, TouchType t) { cb_menu(s, t); });
    addEventForButton();
    engine::TexturePreloader::keepReady(this, ScreenPictures::keptByTable());

    engine::Node* moreGame = namedChild(wooden, "more_game");
    engine::ui::Button* icon = ZuAppsLinked::getInstance()->getMoreIcon();
    moreGame->setVisible(icon != nullptr);
    if (icon) {
        icon->setPosition(kMoreIconPlace);
        icon->setScale(kMoreIconScale);
        moreGame->addChild(icon);
    }
    return true;
}

void WorldGame::newGame(CasinoData* casino) {
    _casino = casino;
    // A bonus watched at a table left before its deal, or before the game ended, is still to use.
    _isUsingX10 = UserData::share()->getTableBonus();
    buildUI();
    loadChips();
    registerNavigation();
    setUIChipsText();
    resetDelayTimeResetGame();
    _isPlaying = _isHostTurn = _isStarted = _isFinished = _isEarlyEndChecked = false;
    _hostGroup = nullptr;
    _bet = 0;
    _isStandPending = false;
    _standTimer = _settleTimer = -1.f;
    showWoodenPart();
}

void WorldGame::composeBackground() {
    _background = engine::StaticLayer::create();
    _background->setName("background");
    _rootNode->addChild(_background, kBackgroundZOrder);
    // In their order: the colour and the cloth first, the light over them, then what is printed on
    // the cloth and never moves (the logo, the dealer's card slot), all drawn before anything else.
    for (const char* name : {"Panel_1", "table_light", "felt_logo", "host_slot"}) {
        engine::RefPtr<engine::Node> part(namedChild(_rootNode, name));
        if (!part) continue;
        part->removeFromParentAndCleanup(false);
        _background->addChild(part.get(), part->getLocalZOrder());
    }
}

void WorldGame::buildUI() {
    using Res = engine::ui::Widget::TextureResType;
    _nodes.shoeBottom()->loadTexture(_casino->sabot_bot, Res::PLIST);
    _nodes.shoeTop()->loadTexture(_casino->sabot_top, Res::PLIST);
    _nodes.shoeTop()->setLocalZOrder(kShoeTopZOrder);
    _shoeNode->loadTexture(_casino->card_icon, Res::PLIST);

    // The cloth's pattern tiles over the whole table.
    auto* pattern = namedChild<engine::Sprite>(namedChild(_background, "Panel_1"), "pattern_grain_1");
    dressFelt(pattern);
    if (pattern && pattern->getTexture()) {
        pattern->setTextureRect(engine::Rect{0.f, 0.f, 1280.f, 720.f});
        engine::Texture2D::TexParams params;
        params.minFilter = params.magFilter = engine::Texture2D::Filter::LINEAR;
        params.wrapS = params.wrapT = engine::Texture2D::Wrap::REPEAT;
        pattern->getTexture()->setTexParameters(params);
    }

    _nodes.inGame()->setVisible(false);
    _nodes.startGame()->setVisible(true);
    _splitNode->setVisible(false);

    engine::Node* x10 = _nodes.x10Button();
    bool videoReady = ZuAdsManager::getInstance()->isRewardAdReady();
    x10->setVisible(videoReady && !_isUsingX10);
    if (!videoReady) ZuAdsManager::getInstance()->loadRewardAd("");
    _nodes.usingX10()->setVisible(_isUsingX10);
}

void WorldGame::addEventForButton() {
    engine::Node* betting = _nodes.startGame();
    engine::Node* turn = _nodes.inGame();
    constexpr TouchType kBegan = TouchType::BEGAN;
    bindTouch(betting, "max_btn", kBegan, [this](engine::Ref* s, TouchType t) { cb_max(s, t); });
    bindTouch(betting, "deal_btn", kBegan, [this](engine::Ref* s, TouchType t) { cb_deal(s, t); });
    bindTouch(betting, "btn_x10", kBegan, [this](engine::Ref* s, TouchType t) { cb_winx10(s, t); });
    bindTouch(turn, "stand_btn", kBegan, [this](engine::Ref* s, TouchType t) { cb_stand(s, t); });
    bindTouch(turn, "hit_btn", kBegan, [this](engine::Ref* s, TouchType t) { cb_hit(s, t); });
    bindTouch(_splitNode, "yes_btn", kBegan, [this](engine::Ref*, TouchType) { cb_split(true); });
    bindTouch(_splitNode, "no_btn", kBegan, [this](engine::Ref*, TouchType) { cb_split(false); });
    bindTouch(_nodes.woodenPart(), "buychips_btn", kBegan, [this](engine::Ref* s, TouchType t) { cb_store(s, t); });
}

void WorldGame::showWoodenPart() {
    _tableBalance.setShown(false);
    if (auto* timeline = dynamic_cast<engine::ActionTimeline*>(_rootNode->getUserObject())) {
        timeline->play("show", false);
    }
}

void WorldGame::hideWoodenPart() {
    // The felt's readout takes over once the panel, with its own balance plate, has slid away:
    // shown at once, the two plates would stack with the same amount while the panel leaves.
    auto* timeline = dynamic_cast<engine::ActionTimeline*>(_rootNode->getUserObject());
    float slide = 0.f;
    if (timeline) {
        const engine::AnimationInfo hide = timeline->getAnimationInfo("hide");
        slide = static_cast<float>(hide.endIndex - hide.startIndex) / engine::ActionTimeline::FRAME_RATE;
        timeline->play("hide", false);
    }
    _tableBalance.setShown(true, slide);
}

namespace {

// The message pop-up of `file`, made once on the table at the middle of the screen.
engine::Node* shownMessage(WorldGame* table, engine::Node*& slot, const std::string& file) {
    if (!slot) {
        slot = Factory::share()->getNodeCSB(file);
        if (!slot) return nullptr;
        slot->setPosition(VisibleRect::center());
        table->addChild(slot, 1);
    }
    slot->setVisible(true);
    return slot;
}

}  // namespace

void WorldGame::showChuaDuDiem() { shownMessage(this, _chuaDuDiemNode, "cos/chua_du_diem_node.csb"); }

void WorldGame::hideChuaDuDiem() {
    if (_chuaDuDiemNode) _chuaDuDiemNode->setVisible(false);
}

void WorldGame::showChuaDatTien(const std::string& text) {
    engine::Node* message = shownMessage(this, _chuaDatTienNode, "cos/chua_du_dat_tien_node.csb");
    if (!message || text.empty()) return;
    if (auto* label = namedChild<engine::ui::Text>(message, "lb_bet")) label->setString(text);
}

void WorldGame::hideChuaDatTien() {
    _betMessageHolds = nullptr;
    if (_chuaDatTienNode) _chuaDatTienNode->setVisible(false);
}

void WorldGame::cb_menu(engine::Ref* sender, TouchType type) {
    if (type != TouchType::ENDED || _isPlaying) return;
    Sound::share()->PlaySoundEffect("click", false);
    if (auto* button = dynamic_cast<engine::ui::Widget*>(sender)) button->setEnabled(false);
    TranScene* cover = TranScene::create();
    if (cover) addChild(cover, kCoverZOrder);
    // The stake left the balance when it was placed: leaving gives it back.
    setBalanceAndStake(balance() + _bet, 0);
    _bet = 0;
    auto openLobby = engine::CallFunc::create([] {
        if (LayerMenu* lobby = LayerMenu::create()) lobby->replaceScene();
    });
    if (cover) {
        // The lobby's pictures, let go while the table showed, are decoded while the cover comes down.
        engine::TexturePreloader::scheduleOn(this, ScreenPictures::lobby());
        cover->goOut(openLobby);
    } else {
        runAction(openLobby);
    }
}

int WorldGame::balance() const { return UserData::share()->getChip(); }

void WorldGame::setBalance(int chips) { UserData::share()->setchip(chips); }
