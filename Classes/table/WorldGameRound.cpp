#include "table/WorldGame.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "lobby/CasinoData.h"
#include "support/Factory.h"
#include "support/Sound.h"
#include "table/Card.h"
#include "table/CardGroup.h"
#include "table/TableRules.h"

namespace {

constexpr float kStandDelay = 0.25f;
constexpr float kAutomaticStandDelay = 1.0f;
constexpr float kEndGameDelay = 1.5f;
constexpr float kNextHandDelay = 1.52f;
constexpr float kNextSettleDelay = 1.0f;
// Cards dealt by a hit or to the dealer fly in above the hand's other cards.
constexpr int kDrawnCardZOrder = 100;

// A sprite of the frame, or an empty one that still takes the name when the frame is missing,
// so the card keeps both faces.
engine::Sprite* cardFace(const std::string& frame, const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setName(name);
    return sprite;
}

}  // namespace

CardGroup* WorldGame::currentGroup() const {
    if (_currentGroup < 0 || _currentGroup >= static_cast<int>(_myGroups.size())) return nullptr;
    return _myGroups[static_cast<size_t>(_currentGroup)];
}

engine::RefPtr<Card> WorldGame::distributeTheCard(engine::Node* target) {
    CardInfo info = drawFromShoe();
    if (info.values.empty()) return nullptr;
    engine::Node* node = engine::Node::create();
    node->addChild(cardFace(info.image, "front"), 0);
    node->addChild(cardFace(_casino->card_icon, "back"), 0);
    engine::Vec2 shoe = _shoeNode->getParent()->convertToWorldSpace(_shoeNode->getPosition());
    node->setPosition(target->convertToNodeSpace(shoe));
    node->setRotation(_shoeNode->getRotation());
    target->addChild(node);
    return Card::create(node, info);
}

bool WorldGame::dealCardTo(CardGroup* group, int zOrder) {
    engine::RefPtr<Card> card = distributeTheCard(group->getCardParentNode());
    if (!card) return false;
    if (zOrder >= 0) card->getCardNode()->setLocalZOrder(zOrder);
    card->hide();
    group->pushCard(card);
    group->sortCard();
    return true;
}

bool WorldGame::canDistributeTheCard() const {
    if (_hostGroup && !_hostGroup->isReady()) return false;
    for (CardGroup* group : _myGroups) {
        if (!group->isReady()) return false;
    }
    return true;
}

engine::RefPtr<CardGroup> WorldGame::createGroup(engine::Node* anchor, const std::string& scoreFile, bool withBetNode) {
    engine::Node* node = engine::Node::create();
    node->setPosition(anchor->getPosition());
    _rootNode->addChild(node, _shoeNode->getLocalZOrder());
    engine::Node* bet = nullptr;
    if (withBetNode) {
        bet = Factory::share()->getNodeCSB("cos/bet_node.csb");
        node->addChild(bet);
    }
    engine::Node* score = Factory::share()->getNodeCSB(scoreFile);
    score->setVisible(false);
    node->addChild(score);
    return CardGroup::create(node, bet, score, anchor->getPosition());
}

void WorldGame::releaseGroups() {
    _myGroups.clear();
    _hostGroup = nullptr;
}

void WorldGame::startGame() {
    if (_myGroups.empty()) {
        _currentGroup = 0;
        engine::RefPtr<CardGroup> hand = createGroup(_myCardNode, "cos/score_node_right.csb", true);
        // The table stake moves onto the hand; the panel's stacks wait there for the next round.
        for (auto& [value, stack] : _betStacks) {
            auto* chip = static_cast<engine::ui::ImageView*>(stack.second->clone());
            chip->setTouchEnabled(false);
            hand->getCardParentNode()->addChild(chip);
            hand->addBet(value, chip, true);
        }
        hand->setBet(_bet);
        _nodes.betNode()->setVisible(false);
        _myGroups.push_back(hand);
    }
    if (!_hostGroup) _hostGroup = createGroup(_hostCardNode, "cos/score_node_left.csb", false);

    if (!canDistributeTheCard() || _isStarted) return;
    CardGroup* hand = currentGroup();
    if (hand->getNumberCard() < 2 || _hostGroup->getNumberCard() < 2) {
        _nodes.inGame()->setVisible(true);
        _nodes.startGame()->setVisible(false);
        dealCardTo(hand->getNumberCard() <= _hostGroup->getNumberCard() ? hand : _hostGroup.get());
    } else {
        _isStarted = true;
        _nodes.startGame()->setVisible(false);
    }
}

WorldGame::Phase WorldGame::phase() const {
    if (!_isPlaying) return Phase::Betting;
    if (_isStandPending) return Phase::StandPending;
    if (!_isStarted) return Phase::Dealing;
    if (!_isFinished) return _isHostTurn ? Phase::DealersTurn : Phase::PlayersTurn;
    const CardGroup* hand = currentGroup();
    const bool lastHandSettled = hand && hand->getChecked() && _currentGroup == static_cast<int>(_myGroups.size()) - 1;
    return lastHandSettled ? Phase::Resetting : Phase::Settling;
}

void WorldGame::update(float dt) {
    // The badges follow the cards even while a stand waits, so a hand that stands by itself on
    // 21 reads 21 during its pause.
    if (_hostGroup) _hostGroup->showUIScore();
    for (CardGroup* group : _myGroups) group->showUIScore();

    switch (phase()) {
        case Phase::StandPending: takePendingStand(dt); return;
        // The deal schedules the update, so betting has ended by its first frame.
        case Phase::Betting:
        case Phase::Dealing: startGame(); break;
        case Phase::PlayersTurn:
        case Phase::DealersTurn: playTurn(); break;
        case Phase::Settling:
        case Phase::Resetting:
            if (!settleAtRest(dt)) return;
            break;
    }

    for (CardGroup* group : _myGroups) group->showCards();
    showHandPlaces();
}

void WorldGame::takePendingStand(float dt) {
    _standTimer -= dt;
    if (_standTimer > 0.f || !canDistributeTheCard()) return;
    _isStandPending = false;
    if (_currentGroup == 0) {
        changeTurnToHost();
    } else {
        --_currentGroup;
        sortMyCardGroup();
    }
}

void WorldGame::playTurn() {
    _isEarlyEndChecked = true;
    if (matchAutoEndGame()) {
        _isFinished = true;
        markBlackjacks();
        // The round is over before anyone acts: its hit and stand go with it.
        _nodes.inGame()->setVisible(false);
        _hostGroup->showFirstCard();
        _hostGroup->showSecondCard();
    } else {
        if (!_splitNode->isVisible()) {
            matchInTurnHostHouse();
            matchAutoDistributeCard();
        }
        matchShowSplitNode();
    }
}

bool WorldGame::settleAtRest(float dt) {
    if (!canDistributeTheCard()) return true;
    if (_endGameDelay > 0.f) {
        _endGameDelay -= dt;
        return true;
    }
    if (_settleTimer < 0.f) {
        matchEndGame();
    } else {
        _settleTimer -= dt;
    }
    _nextHandDelay -= dt;
    if (_nextHandDelay > 0.f) return true;
    if (_currentGroup < static_cast<int>(_myGroups.size()) - 1) {
        ++_currentGroup;
        sortMyCardGroup();
        resetDelayTimeResetGame();
        hideUIEndGame();
        _settleTimer = kNextSettleDelay;
        return true;
    }
    resetGame();
    return false;
}

bool WorldGame::matchAutoEndGame() {
    CardGroup* hand = _myGroups.size() == 1 ? _myGroups.front() : nullptr;
    return TableRules::endsEarly(_hostGroup->getNumberCard(), _hostGroup->bestScore(), static_cast<int>(_myGroups.size()),
                                 hand ? hand->getNumberCard() : 0, hand ? hand->bestScore() : 0);
}

void WorldGame::matchInTurnHostHouse() {
    _hostGroup->showFirstCard();
    if (!_isHostTurn) {
        checkAndAutoChangeTurnToHost();
    } else {
        _hostGroup->showCards();
        matchHostDistributeTheCard();
    }
}

void WorldGame::startPendingStand(float delay) {
    _isStandPending = true;
    _standTimer = delay;
    _nodes.inGame()->setVisible(false);
    // Standing answers a split offer: the hand is played as it is.
    _splitNode->setVisible(false);
}

void WorldGame::checkAndAutoChangeTurnToHost() {
    if (_isStandPending || !canDistributeTheCard() || _isHostTurn) return;
    CardGroup* hand = currentGroup();
    if (TableRules::passesOnAutomatically(hand->bestScore(), hand->getNumberCard())) {
        startPendingStand(kAutomaticStandDelay);
    }
}

void WorldGame::matchAutoDistributeCard() {
    CardGroup* hand = currentGroup();
    if (canDistributeTheCard() && hand && hand->getNumberCard() == 1) dealCardTo(hand);
}

void WorldGame::changeTurnToHost() {
    _nodes.inGame()->setVisible(false);
    float wait = _hostGroup->showSecondCard();
    if (wait > 0.f) {
        runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                           engine::CallFunc::create([this] { _isHostTurn = true; })));
    }
}

void WorldGame::matchHostDistributeTheCard() {
    if (!canDistributeTheCard()) return;
    if (TableRules::dealerStands(_hostGroup->bestScore(), _hostGroup->getNumberCard())) {
        _isFinished = true;
        delayTimeResetGame();
        return;
    }
    dealCardTo(_hostGroup, kDrawnCardZOrder);
}

// Hit and stand belong to the player's turn: a card or a stand slipped in between the first cards
// would deal out of turn or pass the turn before the dealer holds two cards, and after the end
// they would change a settled hand. The turn begins once the frame after the deal has looked for a
// two-card 21: a quick hit before that would give the player a third card against the dealer's 21.
// Until a pending stand takes effect the turn is still the player's.
bool WorldGame::isPlayersTurn() const {
    const Phase now = phase();
    return _isEarlyEndChecked && (now == Phase::PlayersTurn || now == Phase::StandPending);
}

void WorldGame::cb_hit(engine::Ref*, TouchType type) {
    if (type != TouchType::BEGAN) return;
    if (isPlayersTurn() && canDistributeTheCard()) {
        _splitNode->setVisible(false);
        if (CardGroup* hand = currentGroup()) dealCardTo(hand, kDrawnCardZOrder);
    }
    hideChuaDuDiem();
}

void WorldGame::cb_stand(engine::Ref*, TouchType type) {
    if (type != TouchType::BEGAN || !isPlayersTurn()) return;
    Sound::share()->PlaySoundEffect("stand", false);
    CardGroup* hand = currentGroup();
    if (!hand) return;
    if (!TableRules::mayStand(hand->bestScore())) {
        showChuaDuDiem();
        return;
    }
    startPendingStand(kStandDelay);
}

void WorldGame::delayTimeResetGame() { _endGameDelay = kEndGameDelay; }

void WorldGame::resetDelayTimeResetGame() { _nextHandDelay = kNextHandDelay; }
