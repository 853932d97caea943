#pragma once

#include <cairo.h>

namespace assets {

// The game's logo, "BLACKJACK" over an ace and a jack, filling a w × h box at the origin
// (drawn for a 560 × 240 box and scaled).
void drawLogo(cairo_t* cr, double w, double h);

}  // namespace assets
