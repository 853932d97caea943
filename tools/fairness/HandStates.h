#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "table/CardInfo.h"

namespace fairness {

// The catalogue as the driver deals it. Each card of the shoe is a small number: the catalogue
// place of the first card with the same face and values (so two copies of a card in a shoe of
// several decks are one number, as the card manager sees them). Each card number belongs to a
// value kind: the cards whose point values agree score alike.
struct Catalogue {
    std::vector<CardInfo> cards;               // as loaded, in catalogue order
    std::vector<uint8_t> shoe;                 // the card number of each catalogue card, in catalogue order
    std::vector<uint8_t> kindOfCard;           // value kind by card number (index: catalogue place)
    std::vector<std::vector<int>> kindValues;  // the point values of each value kind
    std::vector<int> kindCount;                // how many cards of the shoe have each value kind

    // Fails (empty result, `why` set) for an empty catalogue, a card without point values, or
    // more than 255 cards or 16 value kinds.
    static Catalogue from(const std::vector<CardInfo>& cards, std::string& why);
    int kinds() const { return static_cast<int>(kindValues.size()); }
    // "A" for a card worth 1 or 11, else its values joined by "/".
    std::string kindLabel(int kind) const;
};

// Every hand of up to five cards as the multiset of its value kinds, with what the table's
// scoring makes of it. A hand's totals do not depend on the order of its cards (hands of up to
// three cards try every value of every card, longer hands add first values), so the multiset is
// all the scoring needs; each state's totals are computed once, by the table's own rule.
class HandStates {
public:
    static constexpr uint16_t EMPTY = 0;

    explicit HandStates(const Catalogue& catalogue);

    uint16_t add(uint16_t state, int kind) const { return _next[state * _kinds + kind]; }
    int count(uint16_t state) const { return _info[state].count; }
    int best(uint16_t state) const { return _info[state].best; }
    // Two cards whose first values agree.
    bool isPair(uint16_t state) const { return _info[state].pair; }
    // The candidate totals, ascending, as the score badge would list them.
    const std::vector<int>& totals(uint16_t state) const { return _info[state].totals; }
    // The value kinds of the hand, ascending.
    const std::vector<int>& kinds(uint16_t state) const { return _info[state].members; }
    size_t size() const { return _info.size(); }
    int kindCount() const { return _kinds; }
    static constexpr uint16_t NONE = 0xffff;

private:
    struct Info {
        int count = 0;
        int best = 0;
        bool pair = false;
        std::vector<int> totals;
        std::vector<int> members;
    };
    int _kinds;
    std::vector<Info> _info;
    std::vector<uint16_t> _next;
};

}  // namespace fairness
