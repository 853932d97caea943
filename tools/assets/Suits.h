#pragma once

#include <cairo.h>

namespace assets {

enum class Suit { Spade, Heart, Diamond, Club };

// Adds the suit's symbol to the path, centred on (cx, cy), `size` tall (and about as wide).
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size);
// Fills the suit's symbol in its card colour (red or near black).
void drawSuit(cairo_t* cr, Suit suit, double cx, double cy, double size);
bool isRed(Suit suit);

}  // namespace assets
