#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "table/CardInfo.h"
#include "table/ShoeOrder.h"

namespace engine {
class Singletons;
}

// The card catalogue, kept as the table's shoe: every round draws from the whole catalogue without
// replacement, and reset() puts the dealt cards back. Together the two piles always hold the
// catalogue, each card once, except while a round has used up every card (see refillAround).
class CardManager : public engine::Ref {
public:
    static CardManager* share();

    // The fewest cards a shoe deals a round from: two to the player, two to the dealer.
    static constexpr size_t MIN_CARDS = 4;

    // Replaces the catalogue with the cards of an XML file; a missing file leaves both piles empty.
    // Why the catalogue cannot deal (it does not parse, holds a card without a point value from 1
    // to 11, or fewer than MIN_CARDS cards); empty when it can.
    std::string loadData(const std::string& path);
    // Whether a round can be dealt from the catalogue: a damaged one deals nothing.
    bool canDeal() const { return _dealable; }
    // A uniformly chosen card from the shoe, moved to the dealt pile; "no card" when the shoe is empty.
    CardInfo getRandomCard();
    // Puts every card back into the shoe; a round that opened a fresh deck leaves one deck again.
    void reset();
    // Mid-round refill of an empty shoe: the dealt cards that are not in `inPlay` (the cards on the
    // table) go back into the shoe, as a dealer reshuffles the discards. When every dealt card is
    // in play a fresh deck opens, so a round can always go on. Returns how many cards went in.
    size_t refillAround(const std::vector<CardInfo>& inPlay);

    // For tests and scripted rounds: the next draws take the cards with these face images, in this
    // order, while they are in the shoe; then random draws resume.
    void stackNextCards(const std::vector<std::string>& images);

    virtual const std::vector<CardInfo>& getAvailableCards() const { return _shoe.available(); }
    virtual const std::vector<CardInfo>& getDealtCards() const { return _shoe.dealt(); }

private:
    CardManager() = default;

    // The shoe and the dealt pile, with the catalogue as loaded for a fresh deck.
    ShoeOrder<CardInfo> _shoe;
    std::deque<std::string> _stackedImages;
    bool _dealable = false;
    friend class engine::Singletons;
};
