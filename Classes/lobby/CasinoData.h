#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"

// One casino of the catalogue, as the file gives it. Numbers stay text and are converted where
// they are used; `name` is the casino id that the profile's per-casino counters end with.
// The game creates records only in the catalogue, which keeps one reference to each for the
// process; tests may build their own.
class CasinoData : public engine::Ref {
public:
    CasinoData() = default;

    std::string name;
    std::string title;
    std::string badge_icon;
    std::string bg;
    std::string min_stack;
    std::string min_bet;
    std::string max_bet;
    std::string card_decks;
    std::string card_icon;
    std::string sabot_bot;
    std::string sabot_top;
    // The table's dress: its felt tile (a file), the trim printed on the felt (a file) and the
    // oval where the stake lands (a sprite-frame name); empty keeps the table's own.
    std::string felt;
    std::string felt_trim;
    std::string bet_circle;
    // Chip value to the chip's sprite-frame name, lowest value first.
    std::map<int, std::string> chips;
};
