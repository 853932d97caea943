/*
 * Prepares the lookup data for playing and solving hands. Catalogue::from checks the cards and
 * groups them into kinds, meaning cards with equal point values. The HandStates constructor then
 * numbers every hand as a multiset of kinds, stores its totals once, and links it to the hand that
 * each further kind leads to. Drawing a card thus becomes a table lookup.
 */
#include "HandStates.h"

#include <algorithm>
#include <map>

#include "table/TableRules.h"

namespace fairness {

// On failure `why` is set and the returned catalogue is empty.
Catalogue Catalogue::from(const std::vector<CardInfo>& cards, std::string& why) {
    Catalogue catalogue;
    if (cards.empty()) {
        why = "the card catalogue is empty";
        return catalogue;
    }
    // Card indices are stored in uint8_t, in the shoe as well as in the kind tables.
    if (cards.size() > 255) {
        why = "the card catalogue holds more than 255 cards";
        return catalogue;
    }
    for (const CardInfo& card : cards) {
        if (card.values.empty()) {
            // The table draws such a card and deals nothing for it; the driver deals every draw.
            why = "the card catalogue holds a card without point values (" + card.image + ")";
            return catalogue;
        }
    }
    catalogue.cards = cards;
    catalogue.kindOfCard.assign(cards.size(), 0);
    for (size_t i = 0; i < cards.size(); ++i) {
        // Equal cards share the index of their first appearance: cards X, Y, X give a shoe of 0,
        // 1, 0, so tallies kept by card add up the copies.
        size_t first = static_cast<size_t>(std::find(cards.begin(), cards.end(), cards[i]) - cards.begin());
        catalogue.shoe.push_back(static_cast<uint8_t>(first));
        auto kind = std::find(catalogue.kindValues.begin(), catalogue.kindValues.end(), cards[i].values);
        if (kind == catalogue.kindValues.end()) {
            catalogue.kindValues.push_back(cards[i].values);
            catalogue.kindCount.push_back(0);
            // push_back may move the storage, so the iterator is taken afresh.
            kind = catalogue.kindValues.end() - 1;
        }
        const size_t index = static_cast<size_t>(kind - catalogue.kindValues.begin());
        catalogue.kindOfCard[i] = static_cast<uint8_t>(index);
        ++catalogue.kindCount[index];
    }
    // Keeps state numbers within uint16_t: 16 kinds and up to five cards make 20,349 hands.
    if (catalogue.kindValues.size() > 16) {
        why = "the card catalogue has more than 16 different point values";
        return Catalogue();
    }
    return catalogue;
}

std::string Catalogue::kindLabel(int kind) const {
    const std::vector<int>& values = kindValues[static_cast<size_t>(kind)];
    if (values == std::vector<int>{1, 11}) return "A";
    std::string label;
    // Alternative values are joined by a slash, so {2, 3} reads "2/3".
    for (int value : values) label += (label.empty() ? "" : "/") + std::to_string(value);
    return label.empty() ? "-" : label;
}

HandStates::HandStates(const Catalogue& catalogue) : _kinds(catalogue.kinds()) {
    // Breadth first from the empty hand: state numbers grow with the card count.
    std::map<std::vector<int>, uint16_t> numbers;
    std::vector<std::vector<int>> members{{}};
    numbers[{}] = EMPTY;
    for (size_t state = 0; state < members.size(); ++state) {
        if (members[state].size() == static_cast<size_t>(TableRules::MAX_CARDS)) continue;
        for (int kind = 0; kind < _kinds; ++kind) {
            std::vector<int> grown = members[state];
            // Keeping the kinds sorted makes the order of drawing irrelevant: adding 2 to {1, 4}
            // gives {1, 2, 4}, the same state as adding 4 to {1, 2}.
            grown.insert(std::upper_bound(grown.begin(), grown.end(), kind), kind);
            // The number offered is the index that push_back fills next, so numbers and members
            // stay in step; a hand already known is not added again.
            if (numbers.emplace(grown, static_cast<uint16_t>(members.size())).second) members.push_back(grown);
        }
    }
    _info.resize(members.size());
    // Full hands keep NONE in their whole row, as the loop below skips them.
    _next.assign(members.size() * static_cast<size_t>(_kinds), NONE);
    for (size_t state = 0; state < members.size(); ++state) {
        Info& info = _info[state];
        info.members = members[state];
        info.count = static_cast<int>(members[state].size());
        std::vector<std::vector<int>> values;
        for (int kind : members[state]) values.push_back(catalogue.kindValues[static_cast<size_t>(kind)]);
        info.totals = TableRules::candidateTotals(values, values.size());
        info.best = TableRules::bestTotal(info.totals);
        // The count is tested first, because smaller hands have no second entry in values.
        info.pair = info.count == 2 && TableRules::isPair(values[0], values[1]);
        if (info.count == TableRules::MAX_CARDS) continue;
        for (int kind = 0; kind < _kinds; ++kind) {
            std::vector<int> grown = members[state];
            grown.insert(std::upper_bound(grown.begin(), grown.end(), kind), kind);
            // Links are filled in a second pass, when every reachable hand has its number, so at()
            // finds each one.
            _next[state * static_cast<size_t>(_kinds) + static_cast<size_t>(kind)] = numbers.at(grown);
        }
    }
}

}  // namespace fairness
