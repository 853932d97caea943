#pragma once

#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class Card;

namespace engine {
struct Create;
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

// One hand on the table: the dealer's, the player's, or one of the player's split hands. It owns
// its cards, fans them out, reveals them, totals them, shows its score badge and the chips staked
// on it. Positions are in the hand node's space.
class CardGroup : public engine::Ref {
public:
    // Held by the caller alone (not autoreleased). `betNode` is null for the dealer.
    static engine::RefPtr<CardGroup> create(engine::Node* cardParentNode, engine::Node* betNode, engine::Node* scoreNode,
                                            const engine::Vec2& readPosition);
    bool init(engine::Node* cardParentNode, engine::Node* betNode, engine::Node* scoreNode,
              const engine::Vec2& readPosition);
    // Takes the hand's node off the table with everything on it, and drops the cards.
    ~CardGroup() override;

    // The hand holds the card until it is erased or the hand goes.
    void pushCard(Card* card);
    void eraseCard(Card* card);
    int getNumberCard() const { return static_cast<int>(_cards.size()); }
    Card* getCardAtIndex(int index) const;

    int getBet() const { return _bet; }
    // Also writes "BET : $" and the money text on the bet node's "lb_bet".
    void setBet(int value);
    std::map<int, engine::ui::Widget*> getchipsNode() const { return {_chipsNode.begin(), _chipsNode.end()}; }
    // Shows `image` as the hand's chip of that value and lays the chips out in a row, the bet
    // label just after them.
    void addBet(int value, engine::ui::Widget* image, bool animate);

    // Candidate totals of the face-up cards, or of every card with `includeHidden`.
    std::vector<int> scores(bool includeHidden) const;
    // The best of scores(true): what the table plays by.
    int bestScore() const;
    // The hand node is in place and, unless settled, every card rests face-up or face-down.
    bool isReady() const;
    // Fans the cards out from the middle, each flying to its slot; called whenever a card joins.
    void sortCard();
    // Turns up every face-down card that has come to rest and stacks the resting ones in order.
    void showCards();
    // The dealer's up-card reveal: once both cards rest face-down; the wait it needs, or 0.
    float showFirstCard();
    // The dealer's hole-card reveal: once, when card 1 rests face-down; the wait it needs, or 0.
    float showSecondCard();
    // The badge shows the face-up total(s) ("7/17", "21", "25") and hides while nothing shows.
    void showUIScore();

    virtual engine::Node* getCardParentNode() const { return _cardParentNode.get(); }
    virtual void setCardParentNode(engine::Node* node) { _cardParentNode = node; }
    virtual engine::Node* getBetNode() const { return _betNode; }
    virtual void setBetNode(engine::Node* node) { _betNode = node; }
    virtual engine::Node* getscoreNode() const { return _scoreNode; }
    virtual void setscoreNode(engine::Node* node) { _scoreNode = node; }
    virtual std::vector<Card*> getCards() const { return {_cards.begin(), _cards.end()}; }
    virtual void setCards(const std::vector<Card*>& cards);
    virtual bool getComplete() const { return _complete; }
    virtual void setComplete(bool complete) { _complete = complete; }
    virtual bool getChecked() const { return _checked; }
    virtual void setChecked(bool checked) { _checked = checked; }
    virtual bool getWasShowSplit() const { return _wasShowSplit; }
    virtual void setWasShowSplit(bool spent) { _wasShowSplit = spent; }
    // A two-card 21 that ended the round early: its badge reads "BLACKJACK" until the hand is settled.
    void setShowsBlackjack(bool shows) { _showsBlackjack = shows; }
    bool showsBlackjack() const { return _showsBlackjack; }
    virtual engine::Vec2 getReadPosition() const { return _readPosition; }
    virtual void setReadPosition(const engine::Vec2& position) { _readPosition = position; }

protected:
    CardGroup() = default;

private:
    // The score badge's panel takes `width`, which suits the text it now shows.
    void setBadgeWidth(float width);
    // Slides card `index` out, turns it up on top of the others, and slides it back.
    float revealByMoving(int index, float out, float back, int zOrder);

    // The hand keeps its node alive for as long as it lives, wherever the node hangs.
    engine::RefPtr<engine::Node> _cardParentNode;
    engine::Node* _betNode = nullptr;
    engine::Node* _scoreNode = nullptr;
    std::vector<engine::RefPtr<Card>> _cards;
    bool _complete = false;
    bool _checked = false;
    bool _wasShowSplit = false;
    bool _showsBlackjack = false;
    engine::Vec2 _readPosition;
    std::map<int, engine::RefPtr<engine::ui::Widget>> _chipsNode;
    int _bet = 0;
    friend struct engine::Create;
};
