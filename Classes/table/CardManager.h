#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "table/CardInfo.h"

// The card catalogue, kept as the table's shoe: every round draws from the whole catalogue without
// replacement, and reset() puts the dealt cards back. Together the two piles always hold the
// catalogue, each card once.
class CardManager : public engine::Ref {
public:
    static CardManager* share();

    // Replaces the catalogue with the cards of an XML file; a missing file leaves both piles empty.
    void loadData(const std::string& path);
    // A uniformly chosen card from the shoe, moved to the dealt pile; "no card" when the shoe is empty.
    CardInfo getRandomCard();
    void reset();
    // Makes the next draws, in order, the shoe's cards of these face images, for playing a chosen
    // hand on purpose (tests, demonstrations). A face no longer in the shoe is drawn at random.
    void stackNextCards(const std::vector<std::string>& images);

    virtual const std::vector<CardInfo>& getAvailableCards() const { return _availableCards; }
    virtual const std::vector<CardInfo>& getDealtCards() const { return _dealtCards; }

private:
    CardManager() = default;
    // Where the next draw comes from: the first stacked face still in the shoe, else at random.
    size_t nextIndex();

    std::vector<CardInfo> _availableCards;
    std::vector<CardInfo> _dealtCards;
    std::deque<std::string> _stackedImages;
};
