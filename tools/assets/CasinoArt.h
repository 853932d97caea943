#pragma once

#include <cairo.h>

#include "Casinos.h"

namespace assets {

class ArtSet;

// Draws the casino's round badge filling a size × size box at the origin.
void drawBadge(cairo_t* cr, const CasinoStyle& casino, double size);

// Per casino: the night-city background (file "res/bg_ID.png"), badge, title and shoe
// ("sheets/casinos"). The card backs are drawn with the cards.
void addCasinoArt(ArtSet& art);

}  // namespace assets
