/*
 * Runs one hand from the deal to the reveal. A card joins through pushCard, sortCard gives it a
 * read position and starts its flight, and showCards turns it up once it rests there. Totals,
 * readiness and the badge are worked out from the state of the cards' nodes at each call, so the
 * answers change while actions run. Setting `_checked` ends the card checks in isReady and leaves
 * the badge as it last was.
 */
#include "table/CardGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Sound.h"
#include "table/Card.h"
#include "table/Money.h"
#include "table/NamedChild.h"
#include "table/TableRules.h"

namespace {

// Action tags of the hand: a card's flight into the fan, a chip's slide into its row.
constexpr int kCardFlightTag = 123;
constexpr int kChipSlideTag = 45;

constexpr float kCardSpacing = 30.f;
constexpr float kChipSpacing = 10.f;
constexpr float kChipRowY = 150.f;
constexpr float kBetLabelAboveChips = 60.f;
// Badge widths for one total (the score node's own width), a soft total ("7/17") and "BLACKJACK".
// The badge is set to its width at every showing: the score node outlives the hand and the round.
constexpr float kPlainBadgeWidth = 96.f;
constexpr float kSoftTotalBadgeWidth = 150.f;
constexpr float kBlackjackBadgeWidth = 224.f;
constexpr float kBadgeHeight = 60.f;

}  // namespace

engine::RefPtr<CardGroup> CardGroup::create(engine::Node* cardParentNode, engine::Node* betNode, engine::Node* scoreNode,
                                            const engine::Vec2& readPosition) {
    return engine::adoptRef(engine::createOwned<CardGroup>(cardParentNode, betNode, scoreNode, readPosition));
}

bool CardGroup::init(engine::Node* cardParentNode, engine::Node* betNode, engine::Node* scoreNode,
                     const engine::Vec2& readPosition) {
    if (!cardParentNode || !scoreNode) return false;
    _cardParentNode = cardParentNode;
    _betNode = betNode;
    _scoreNode = scoreNode;
    _readPosition = readPosition;
    _cards.clear();
    _complete = false;
    _wasShowSplit = false;
    _bet = 0;
    _cardParentNode->setLocalZOrder(90);
    if (_betNode) {
        _betNode->setLocalZOrder(100);
        // A starting place only: addBet moves the label to the end of the chip row.
        _betNode->setPosition(0.f, 50.f);
    }
    return true;
}

// `_cardParentNode` still holds the node during this call and lets go after the body, so leaving
// the parent can't free it midway.
CardGroup::~CardGroup() { _cardParentNode->removeFromParentAndCleanup(true); }

void CardGroup::setCards(const std::vector<Card*>& cards) { _cards = {cards.begin(), cards.end()}; }

void CardGroup::pushCard(Card* card) { _cards.emplace_back(card); }

// Only the hand's hold on the card is dropped. The card's node stays where it is, and the other
// cards keep their slots until sortCard runs again. A card that is not in the hand is ignored.
void CardGroup::eraseCard(Card* card) {
    auto found = std::find(_cards.begin(), _cards.end(), card);
    if (found == _cards.end()) return;
    _cards.erase(found);
}

Card* CardGroup::getCardAtIndex(int index) const {
    if (index < 0 || index >= getNumberCard()) return nullptr;
    return _cards[static_cast<size_t>(index)];
}

void CardGroup::setBet(int value) {
    _bet = value;
    if (auto* label = namedChild<engine::ui::Text>(_betNode, "lb_bet")) {
        label->setString("BET : $" + convertToMoney(value));
    }
}

void CardGroup::addBet(int value, engine::ui::Widget* image, bool animate) {
    // The row holds one image per value; a replaced image is forgotten, not taken off the table.
    _chipsNode[value] = image;

    const float count = static_cast<float>(_chipsNode.size());
    // Centres the row on x = 6. Three chips start at -(2 / 2) * 10 + 6 = -4 and lie at -4, 6 and
    // 16.
    float x = -((count - 1.f) / 2.f) * kChipSpacing + 6.f;
    int index = 0;
    // The map runs in ascending value, so higher values lie further right and on top, whatever
    // order they were staked in.
    for (auto& entry : _chipsNode) {
        engine::ui::Widget* chip = entry.second;
        chip->setLocalZOrder(index++);
        engine::Vec2 target{x, kChipRowY};
        if (animate) {
            // A new value shifts the whole row, so a slide still heading for an old place is
            // stopped first; two moves at once would fight over the position.
            chip->stopActionByTag(kChipSlideTag);
            engine::Action* slide = engine::MoveTo::create(0.2f, target);
            slide->setTag(kChipSlideTag);
            chip->runAction(slide);
        } else {
            chip->setPosition(target);
        }
        x += kChipSpacing;
    }

    if (!_betNode) return;
    // The loop has left x one spacing past the last chip: 26 for the row of three.
    engine::Vec2 labelPlace{x, kChipRowY + kBetLabelAboveChips};
    if (animate) {
        // The label stays hidden for the 0.2 s the chips slide, then appears at its new place.
        _betNode->setVisible(false);
        engine::Node* label = _betNode;
        _betNode->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.2f), engine::CallFunc::create([label, labelPlace] {
                                         label->setPosition(labelPlace);
                                         label->setVisible(true);
                                     })));
    } else {
        _betNode->setPosition(labelPlace);
        _betNode->setVisible(true);
    }
}

std::vector<int> CardGroup::scores(bool includeHidden) const {
    std::vector<std::vector<int>> counted;
    counted.reserve(_cards.size());
    for (Card* card : _cards) {
        // wasShow asks for full width too, so a card joins the visible totals when its flip is
        // over, not when its face first appears.
        if (includeHidden || card->wasShow()) counted.push_back(card->getCardInfo().values);
    }
    return TableRules::candidateTotals(counted, _cards.size());
}

// Face-down cards count here, so the result can differ from what the badge shows.
int CardGroup::bestScore() const { return TableRules::bestTotal(scores(true)); }

bool CardGroup::isReady() const {
    if (_cardParentNode->getPosition().distance(_readPosition) > 0.5f) return false;
    // A settled hand needs only its node in place; its cards may be moving or turning.
    if (_checked) return true;
    return std::all_of(_cards.begin(), _cards.end(), [](const Card* card) { return card->isReadShow(); });
}

void CardGroup::sortCard() {
    const int count = getNumberCard();
    // Slots lie evenly around 0. Three cards get -1, 0, 1; for four, -4 / 2 = -2 plus the half
    // step gives -1.5, -0.5, 0.5, 1.5.
    float slot = static_cast<float>(-count / 2);
    if (count % 2 == 0) slot += 0.5f;
    for (Card* card : _cards) {
        // Outer cards sit slightly lower and, below, lean 5 degrees per slot: slot 1.5 means x =
        // 45, y = -1.5 and a turn of 7.5 degrees.
        engine::Vec2 target{kCardSpacing * slot, -std::fabs(slot)};
        // Set before the flight starts, so isReadShow is false for a card with a new slot until it
        // lands there.
        card->setReadPosition(target);
        engine::Node* node = card->getCardNode();
        float duration = node->getPosition().distance(target) > 100.f ? 0.8f : 0.4f;
        Sound::share()->PlaySoundEffect("draw_one", false);
        // Stopping by tag ends just the earlier flight; a flip running on the same node goes on.
        node->stopActionByTag(kCardFlightTag);
        engine::Action* flight = engine::Spawn::create(engine::MoveTo::create(duration, target),
                                                       engine::RotateTo::create(duration, 5.f * slot));
        flight->setTag(kCardFlightTag);
        node->runAction(flight);
        slot += 1.f;
    }
    _scoreNode->setLocalZOrder(100);
    _scoreNode->setPosition(0.f, 0.f);
}

void CardGroup::showCards() {
    int order = 0;
    for (Card* card : _cards) {
        // Cards in flight are passed over and take no number, so they keep their old z-order until
        // a later call finds them at rest.
        if (!card->isReadShow()) continue;
        engine::Node* front = card->getCardNode()->getChildByName("front");
        if (front && !front->isVisible()) card->show();
        card->getCardNode()->setLocalZOrder(order++);
    }
}

float CardGroup::revealByMoving(int index, float out, float back, int zOrder) {
    Card* card = _cards[static_cast<size_t>(index)];
    engine::Node* node = card->getCardNode();
    node->runAction(engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Vec2{out, 0.f}),
                                             engine::CallFunc::create([card, node, zOrder] {
                                                 card->show();
                                                 node->setLocalZOrder(zOrder);
                                             }),
                                             engine::MoveBy::create(0.3f, engine::Vec2{back, 0.f})));
    // The flip starts at 0.3 s and takes 0.35 s, ending at 0.65 s, later than the slide back at
    // 0.6 s; 0.7 covers both.
    return 0.7f;
}

float CardGroup::showFirstCard() {
    if (getNumberCard() <= 1) return 0.f;
    // One card that is face-up or still moving is enough to put the reveal off, so once the first
    // card has turned, this returns 0.
    for (Card* card : _cards) {
        if (card->wasShow() || !card->isReadShow()) return 0.f;
    }
    // A nudge of 2 first, then out by 68 and back by 70: the card ends where the fan wants it.
    engine::Node* node = _cards.front()->getCardNode();
    // The nudge also puts the card more than half a point off its read position at once, so a
    // second call returns 0 even before the slide has moved it.
    node->setPositionX(node->getPositionX() - 2.f);
    return revealByMoving(0, -68.f, 70.f, getNumberCard() + 1);
}

float CardGroup::showSecondCard() {
    if (getNumberCard() <= 1) return 0.f;
    Card* card = _cards[1];
    if (card->wasShow() || !card->isReadShow()) return 0.f;
    // With two cards this is order 4, above the 3 that showFirstCard gives and the 0 and 1 from
    // showCards.
    return revealByMoving(1, 100.f, -100.f, getNumberCard() + 2);
}

void CardGroup::setBadgeWidth(float width) {
    if (auto* panel = namedChild<engine::ui::Layout>(_scoreNode, "Panel_1")) {
        panel->setContentSize(engine::Size{width, kBadgeHeight});
    }
}

void CardGroup::showUIScore() {
    if (_checked) return;
    if (_showsBlackjack) {
        // Said at once: the round has ended on it, and the cards leave as soon as they are turned.
        _scoreNode->setVisible(true);
        if (auto* label = namedChild<engine::ui::Text>(_scoreNode, "lb_score")) label->setString("BLACKJACK");
        setBadgeWidth(kBlackjackBadgeWidth);
        return;
    }
    std::vector<int> totals = scores(false);
    if (totals.empty() || totals.front() == 0) {
        _scoreNode->setVisible(false);
        return;
    }
    _scoreNode->setVisible(true);
    auto* label = namedChild<engine::ui::Text>(_scoreNode, "lb_score");
    if (!label) return;
    // A hand that can count as 21 shows that alone: totals of 11 and 21 read "21", not "11/21".
    if (TableRules::bestTotal(totals) == TableRules::BLACKJACK) {
        label->setString("21");
        setBadgeWidth(kPlainBadgeWidth);
        return;
    }
    std::string text;
    for (int total : totals) {
        if (!text.empty()) text += "/";
        text += std::to_string(total);
    }
    label->setString(text);
    setBadgeWidth(totals.size() > 1 ? kSoftTotalBadgeWidth : kPlainBadgeWidth);
}
