#pragma once

#include <string>
#include <vector>

// One physical card of the shoe. A default CardInfo, with no values, stands for "no card".
struct CardInfo {
    // Frame name of the face image in the sprite-frame cache.
    std::string image;
    // Point values in the catalogue's order; in long hands only the first one counts.
    std::vector<int> values;
};

// Two cards are the same when face and values agree: a shoe of several decks holds each one
// several times.
inline bool operator==(const CardInfo& a, const CardInfo& b) { return a.image == b.image && a.values == b.values; }
