#pragma once

#include <string>
#include <vector>

#include "Color.h"

namespace assets {

enum class Landmark { Tower, Wheel, Palace, Lotus, Sands, Needle };

// The look of one casino: its id (the element name of "data/menu_data.xml"), title and palette.
struct CasinoStyle {
    std::string id;
    std::string title;
    std::string monogram;   // the letters on its card back and shoe
    Rgb skyTop, skyBottom;  // night sky, zenith to horizon
    Rgb main;               // the casino's colour: card back, shoe, badge ring
    Rgb accent;             // its second colour: trims, lettering, lit windows
    Rgb felt;               // the cloth of its table
    Landmark landmark;
};

const std::vector<CasinoStyle>& casinoStyles();

}  // namespace assets
