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
