#pragma once

#include <cstddef>
#include <random>
#include <vector>

// How the shoe keeps its cards, whatever stands for a card: the cards still to draw and the cards
// drawn since the last reset, in draw order. A draw takes a uniformly chosen place of the shoe and
// the others keep their order; the reset puts the drawn cards back at the end, in draw order. The
// order matters because the same random number picks a different card from a different order, so
// the table's card manager and the fairness driver keep their shoes through this one class and
// deal the same cards from the same numbers. `Card` needs only copying and ==.
template <class Card>
class ShoeOrder {
public:
    // A full shoe of the catalogue's cards in catalogue order.
    void load(std::vector<Card> catalogue) {
        _catalogue = std::move(catalogue);
        _available = _catalogue;
        _dealt.clear();
        _dealt.reserve(_catalogue.size());
        _freshDeckOpened = false;
    }
    // Takes over another shoe's state, so a replay starts from the same order.
    void assign(std::vector<Card> available, std::vector<Card> dealt) {
        _available = std::move(available);
        _dealt = std::move(dealt);
    }

    const std::vector<Card>& available() const { return _available; }
    const std::vector<Card>& dealt() const { return _dealt; }
    const std::vector<Card>& catalogue() const { return _catalogue; }

    // The place a draw takes: uniform over the cards in the shoe, which must not be empty.
    size_t pickPlace(std::mt19937& random) const {
        return std::uniform_int_distribution<size_t>(0, _available.size() - 1)(random);
    }
    // Moves the card at `place` from the shoe to the dealt pile and returns it.
    Card take(size_t place) {
        Card card = _available[place];
        _available.erase(_available.begin() + static_cast<std::ptrdiff_t>(place));
        _dealt.push_back(card);
        return card;
    }

    // Every dealt card back into the shoe; a round that opened a fresh deck leaves one deck again.
    void reset() {
        if (_freshDeckOpened) {
            _available = _catalogue;
            _freshDeckOpened = false;
        } else {
            _available.insert(_available.end(), _dealt.begin(), _dealt.end());
        }
        _dealt.clear();
    }

    // Mid-round refill of an empty shoe: the dealt cards that are not in `inPlay` go back in, as
    // a dealer reshuffles the discards; when every dealt card is in play a fresh deck opens.
    // Returns how many cards went in.
    size_t refillAround(const std::vector<Card>& inPlay) {
        std::vector<Card> stillOut;
        std::vector<Card> discards = _dealt;
        for (const Card& card : inPlay) {
            for (auto dealt = discards.begin(); dealt != discards.end(); ++dealt) {
                if (!(*dealt == card)) continue;
                stillOut.push_back(*dealt);
                discards.erase(dealt);
                break;
            }
        }
        if (discards.empty()) {
            discards = _catalogue;
            _freshDeckOpened = true;
        }
        _available.insert(_available.end(), discards.begin(), discards.end());
        _dealt = std::move(stillOut);
        return discards.size();
    }

private:
    std::vector<Card> _available;
    std::vector<Card> _dealt;
    std::vector<Card> _catalogue;
    bool _freshDeckOpened = false;
};
