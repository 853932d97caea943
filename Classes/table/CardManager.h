#pragma once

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

    virtual const std::vector<CardInfo>& getAvailableCards() const { return _availableCards; }
    virtual const std::vector<CardInfo>& getDealtCards() const { return _dealtCards; }

private:
    CardManager() = default;

    std::vector<CardInfo> _availableCards;
    std::vector<CardInfo> _dealtCards;
};
