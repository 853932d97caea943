#include "table/WorldGame.h"

#include <string>

#include "ads/ZuAdsManager.h"
#include "analytics/AnalyticsManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"
#include "engine/platform/PlatformLog.h"
#include "engine/scenefile/ActionTimeline.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "lobby/CasinoData.h"
#include "platform/ZuPlatform.h"
#include "profile/UserData.h"
#include "shop/LayerCoin.h"
#include "support/Factory.h"
#include "support/Notice.h"
#include "support/Sound.h"
#include "table/Card.h"
#include "table/CardGroup.h"
#include "table/CardManager.h"
#include "table/InterstitialPacing.h"
#include "table/NamedChild.h"
#include "table/ResultCaptionNode.h"
#include "table/TableSettlement.h"

namespace {

// Chips flying over the table: payout chips above the hands, lost chips above everything.
constexpr int kPayoutChipZOrder = 90;
constexpr int kLostChipZOrder = 100;
constexpr int kHostHandZOrder = 10;
constexpr int kSettledHandZOrder = 11;
// Where the dealer pays from and takes to: just above the dealer's hand.
const engine::Vec2 kDealerChipOffset{0.f, 100.f};
// A payout chip lands a little up and left of the staked chip it pays.
const engine::Vec2 kPayoutChipOffset{-30.f, 30.f};
constexpr float kPayoutFlight = 0.4f;
constexpr float kPayoutCollectDelay = 0.5f;
// Speeds in points per second.
constexpr float kToBalanceSpeed = 1500.f;
constexpr float kToDealerSpeed = 1000.f;
constexpr float kCardsAwaySpeed = 1500.f;
constexpr float kChipScaleInBalance = 0.7f;

// Moves `node` under `parent` without changing where it shows on screen.
void reparentKeepingPlace(engine::Node* node, engine::Node* parent, int zOrder) {
    engine::Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
    const engine::RefPtr<engine::Node> heldWhileItHasNoParent = node;
    node->removeFromParentAndCleanup(true);
    node->setPosition(parent->convertToNodeSpace(world));
    parent->addChild(node, zOrder);
}

// Where on the screen a point lies that is `offset` away from `node`'s place in its parent.
engine::Vec2 worldPointNear(engine::Node* node, const engine::Vec2& offset) {
    return node->getParent()->convertToWorldSpace(node->getPosition() + offset);
}

}  // namespace

// ---- One hand settled ----

void WorldGame::matchEndGame() {
    engine::Node* resultNode = _nodes.results();
    if (resultNode->getChildrenCount() > 0 || !_isFinished) return;
    CardGroup* hand = currentGroup();
    if (!hand || !_hostGroup) return;
    hand->setChecked(true);

    const TableRules::HandTally host{_hostGroup->getNumberCard(), _hostGroup->bestScore()};
    const TableRules::HandTally mine{hand->getNumberCard(), hand->bestScore()};

    moveCardGroupToRemovePoint(hand);
    if (_currentGroup == static_cast<int>(_myGroups.size()) - 1) {
        moveCardGroupToRemovePoint(_hostGroup);
        _hostGroup->setChecked(true);
    }

    const int balanceBefore = balance();
    switch (TableRules::settleHand(mine, host)) {
        case TableRules::HandResult::Win: showUIWin(); break;
        case TableRules::HandResult::Loss: showUILost(); break;
        case TableRules::HandResult::Push: showUIPushed(); break;
    }
    addResultCaption(makeResultCaption(mine, host, hand->getBet(), _isUsingX10));
    _tableBalance.countUp(balanceBefore, balance());
}

void WorldGame::addResultCaption(const ResultCaption& caption) {
    engine::Node* resultNode = _nodes.results();
    if (resultNode->getChildrenCount() == 0) return;
    // A child of the banner's scene, so it goes whenever the result is removed.
    if (engine::Node* node = createResultCaptionNode(caption)) resultNode->getChildren().back()->addChild(node);
}

void WorldGame::showUIWin() {
    CardGroup* hand = currentGroup();
    engine::Node* banner = showResult("cos/win.csb");
    Sound::share()->PlaySoundEffect("win", false);
    if (auto* timeline = dynamic_cast<engine::ActionTimeline*>(banner ? banner->getUserObject() : nullptr)) {
        timeline->play("in", false);
    }

    UserData* profile = UserData::share();
    const std::string& city = _casino->name;
    profile->setWonGlobal(profile->getWonGlobal() + 1);
    profile->setWonWithCity(city, profile->getWonWithCity(city) + 1);
    profile->setNumWonForAskBuyCoin(profile->getNumWonForAskBuyCoin() + 1);
    setBalance(balance() + TableRules::settlementPayout(TableRules::HandResult::Win, hand->getBet(), _isUsingX10));
    setUIChipsText();

    // The dealer pays: a chip of each staked value slides from the dealer to the stake, then
    // stake and payout fly into the balance together.
    _hostGroup->getCardParentNode()->setLocalZOrder(kHostHandZOrder);
    hand->getCardParentNode()->setLocalZOrder(kSettledHandZOrder);
    const engine::Vec2 source = worldPointNear(_hostGroup->getCardParentNode(), kDealerChipOffset);
    engine::Vector<engine::Node*> chips;
    for (const auto& entry : hand->getchipsNode()) {
        engine::ui::Widget* staked = entry.second;
        engine::Node* parent = staked->getParent();
        if (!parent) continue;
        engine::ui::Widget* payout = staked->clone();
        payout->setPosition(parent->convertToNodeSpace(source));
        parent->addChild(payout, kPayoutChipZOrder);
        payout->runAction(engine::MoveTo::create(kPayoutFlight, staked->getPosition() + kPayoutChipOffset));
        chips.pushBack(payout);
        chips.pushBack(staked);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kPayoutCollectDelay),
                                       engine::CallFunc::create([this, chips] { flyChipsToBalance(chips); })));
}

void WorldGame::showUILost() {
    CardGroup* hand = currentGroup();
    showResult("cos/lost.csb");
    Sound::share()->PlaySoundEffect("lose", false);

    UserData* profile = UserData::share();
    const std::string& city = _casino->name;
    profile->setLostGlobal(profile->getLostGlobal() + 1);
    profile->setLostWithCity(city, profile->getLostWithCity(city) + 1);

    // The dealer takes the stake.
    const engine::Vec2 target = _rootNode->convertToNodeSpace(
        worldPointNear(_hostGroup->getCardParentNode(), kDealerChipOffset));
    for (const auto& entry : hand->getchipsNode()) {
        engine::ui::Widget* chip = entry.second;
        if (!chip->isRunning()) continue;
        reparentKeepingPlace(chip, _rootNode, kLostChipZOrder);
        const float duration = chip->getPosition().distance(target) / kToDealerSpeed;
        chip->runAction(engine::Sequence::create(engine::MoveTo::create(duration, target), engine::RemoveSelf::create()));
    }
}

void WorldGame::showUIPushed() {
    CardGroup* hand = currentGroup();
    showResult("cos/pushed.csb");

    UserData* profile = UserData::share();
    const std::string& city = _casino->name;
    // Counted before the stake comes back, so both reach the disk in the payout's save.
    profile->setPushedGlobal(profile->getPushedGlobal() + 1);
    profile->setPushedWithCity(city, profile->getPushedWithCity(city) + 1);
    setBalance(balance() + TableRules::settlementPayout(TableRules::HandResult::Push, hand->getBet(), _isUsingX10));
    setUIChipsText();

    engine::Vector<engine::Node*> chips;
    for (const auto& entry : hand->getchipsNode()) chips.pushBack(entry.second);
    flyChipsToBalance(chips);
}

engine::Node* WorldGame::showResult(const std::string& file) {
    engine::Node* banner = Factory::share()->getNodeCSB(file);
    if (banner) _nodes.results()->addChild(banner);
    return banner;
}

void WorldGame::flyChipsToBalance(const engine::Vector<engine::Node*>& chips) {
    for (engine::Node* chip : chips) {
        if (!chip->isRunning()) continue;
        reparentKeepingPlace(chip, _chipsText, chip->getLocalZOrder());
        const float duration = chip->getPosition().length() / kToBalanceSpeed;
        chip->runAction(engine::Spawn::create(
            engine::ScaleTo::create(duration, kChipScaleInBalance),
            engine::Sequence::create(engine::MoveTo::create(duration, engine::Vec2::ZERO), engine::RemoveSelf::create())));
    }
}

void WorldGame::moveCardGroupToRemovePoint(CardGroup* group) {
    engine::Node* handNode = group->getCardParentNode();
    engine::Node* away = _nodes.cardsAwayPoint();
    const engine::Vec2 target = handNode->convertToNodeSpace(worldPointNear(away, engine::Vec2::ZERO));
    const float duration = handNode->getPosition().distance(target) / kCardsAwaySpeed;
    for (Card* card : group->getCards()) { card->getCardNode()->runAction(engine::MoveTo::create(duration, target)); }
    if (engine::Node* bet = group->getBetNode()) bet->setVisible(false);
    if (engine::Node* score = group->getscoreNode()) score->setVisible(false);
}

void WorldGame::hideUIEndGame() { _nodes.results()->removeAllChildren(); }

// ---- The round's end ----

void WorldGame::resetGame() {
    ++_gameOverTime;
    engine::PlatformLog::write(engine::PlatformLog::Level::Debug, "WorldGame", std::to_string(_gameOverTime));
    // The remote configuration may space the interstitials out; until the count reaches its
    // spacing the reset asks for none.
    if (_gameOverTime >= InterstitialPacing::roundsBetween()) {
        ZuAdsManager* ads = ZuAdsManager::getInstance();
        if (ZuPlatform::getInstance()->isIntersAdReady()) {
            // The callback only asks the ads manager for the next ad; it does not reach the table.
            ads->showInterstitial([] { ZuAdsManager::getInstance()->loadInterstitial(""); });
            _gameOverTime = 0;
        } else {
            ads->loadInterstitial("");
        }
    }

    hideUIEndGame();
    CardManager::share()->reset();
    releaseGroups();
    showHandPlaces();

    resetDelayTimeResetGame();
    _isUsingX10 = _isPlaying = _isHostTurn = _isStarted = _isFinished = _isEarlyEndChecked = false;
    _hostGroup = nullptr;
    _isStandPending = false;
    _standTimer = _settleTimer = -1.f;

    UserData::share()->save();

    // The same stake again while the balance covers it; it is recorded with the balance in one
    // save, so a game closed before the deal gets it back at the next launch.
    if (TableRules::nextRoundStake(balance(), _bet) == 0) {
        for (auto& entry : _betStacks) entry.second.second->removeFromParent();
        _betStacks.clear();
        _bet = 0;
    } else {
        setBalanceAndStake(balance() - _bet, _bet);
        _nodes.betNode()->setVisible(true);
    }

    buildUI();
    setUIChipsText();
    showWoodenPart();
    unscheduleUpdate();
    if (auto* menu = namedChild(_rootNode, "menuBtn")) menu->setVisible(true);
}

// ---- The table's extra buttons ----

void WorldGame::cb_winx10(engine::Ref*, TouchType) {
    Sound::share()->PlaySoundEffect("click", false);
    ZuAdsManager* ads = ZuAdsManager::getInstance();
    if (!ads->isRewardAdReady()) {
        ads->loadRewardAd("");
        return;
    }
    AnalyticsManager::shared()->watchX10("Ingame x10");
    // The video can end after the table has gone (the player left through the lobby meanwhile).
    ads->showRewardAd(_callbackGuard([this](bool rewarded, int) {
        _isUsingX10 = rewarded;
        if (rewarded) {
            // Kept until a dealt round uses it, at this table or the next.
            UserData::share()->setTableBonus(true);
            UserData::share()->save();
        } else {
            Notice::show(this, Notice::WATCH_TO_THE_END, Notice::Place::MIDDLE);
        }
        _nodes.x10Button()->setVisible(!rewarded);
        _nodes.usingX10()->setVisible(rewarded);
    }));
}

void WorldGame::cb_store(engine::Ref*, TouchType) {
    Sound::share()->PlaySoundEffect("click", false);
    LayerCoin* store = LayerCoin::create();
    if (!store) return;
    store->addToCurrentScene();
    // Chips bought in the store show on the table at once.
    store->pushFunc(_callbackGuard([this] { setUIChipsText(); }));
}
