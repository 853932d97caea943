#include "table/WorldGame.h"

#include "engine/actions/ActionInterval.h"
#include "support/Sound.h"
#include "table/Card.h"
#include "table/CardGroup.h"
#include "table/TableRules.h"

namespace {

constexpr int kHandSlideTag = 23;
// The hands waiting their turn stand this far to the sides, wholly off the screen: at 800 a
// waiting hand's score badge peeked in at the left edge.
constexpr float kHandSpacing = 900.f;
constexpr float kHandSpeed = 1500.f;

bool holdsPair(const CardGroup* hand) {
    return hand->getNumberCard() == 2 &&
           TableRules::isPair(hand->getCardAtIndex(0)->getCardInfo().values, hand->getCardAtIndex(1)->getCardInfo().values);
}

}  // namespace

void WorldGame::matchShowSplitNode() {
    // The offer belongs to the player's turn: once the turn controls are gone (a stand pending,
    // the dealer's turn) it is withdrawn, so a split can never start while the dealer plays.
    if (!_nodes.inGame()->isVisible()) {
        _splitNode->setVisible(false);
        return;
    }
    if (!canDistributeTheCard() || _splitNode->isVisible()) return;
    CardGroup* hand = currentGroup();
    if (!hand || hand->bestScore() > 20) return;
    if (balance() < hand->getBet()) return;
    if (hand->getWasShowSplit()) return;
    if (hand->getNumberCard() == 2) {
        if (holdsPair(hand)) _splitNode->setVisible(true);
    } else if (hand->getNumberCard() > 2) {
        hand->setWasShowSplit(true);
    }
}

void WorldGame::cb_split(bool accept) {
    Sound::share()->PlaySoundEffect("click", false);
    if (!canDistributeTheCard() || _isStandPending) return;
    _splitNode->setVisible(false);
    if (accept) {
        matchSplit();
    } else if (CardGroup* hand = currentGroup()) {
        hand->setWasShowSplit(true);
    }
}

void WorldGame::matchSplit() {
    CardGroup* hand = currentGroup();
    if (!hand || balance() < hand->getBet() || hand->getNumberCard() < 2) return;
    // Held here while it passes from hand to hand.
    engine::RefPtr<Card> moved = hand->getCardAtIndex(1);
    hand->eraseCard(moved);

    // The new hand starts where the split hand stands; sortMyCardGroup then slides them apart.
    engine::Node* place = engine::Node::create();
    place->setPosition(hand->getReadPosition());
    engine::RefPtr<CardGroup> split = createGroup(place, "cos/score_node_right.csb", true);
    for (const auto& [value, chip] : hand->getchipsNode()) {
        engine::ui::Widget* copy = chip->clone();
        split->getCardParentNode()->addChild(copy);
        split->addBet(value, copy, false);
    }
    split->setBet(hand->getBet());

    setBalance(balance() - hand->getBet());
    setUIChipsText();

    ++_currentGroup;
    _myGroups.insert(_myGroups.begin() + _currentGroup, split);

    split->pushCard(moved);
    // Held while it has no parent; its flight goes on under the new hand.
    engine::RefPtr<engine::Node> cardNode = moved->getCardNode();
    cardNode->removeFromParentAndCleanup(false);
    split->getCardParentNode()->addChild(cardNode);

    sortMyCardGroup();
}

void WorldGame::sortMyCardGroup() {
    _nodes.inGame()->setVisible(!_isFinished);
    for (size_t i = 0; i < _myGroups.size(); ++i) {
        CardGroup* group = _myGroups[i];
        if (group->getChecked()) continue;
        engine::Vec2 target = _myCardNode->getPosition() +
                              engine::Vec2{static_cast<float>(static_cast<int>(i) - _currentGroup) * kHandSpacing, 0.f};
        group->setReadPosition(target);
        engine::Node* node = group->getCardParentNode();
        float duration = node->getPosition().distance(target) / kHandSpeed;
        node->stopActionByTag(kHandSlideTag);
        engine::Action* slide = engine::MoveTo::create(duration, target);
        slide->setTag(kHandSlideTag);
        node->runAction(slide);
    }
}
