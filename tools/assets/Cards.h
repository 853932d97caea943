#pragma once

#include <cairo.h>

#include <string>

#include "Casinos.h"
#include "Suits.h"

namespace assets {

class ArtSet;

constexpr int kCardWidth = 120;
constexpr int kCardHeight = 170;

// Ranks in the order of the catalogue: "A", "2" … "10", "J", "Q", "K".
const char* const* cardRanks();
const char* suitName(Suit suit);
// The frame name of a face, e.g. "card_10_heart.png".
std::string cardFrameName(const std::string& rank, Suit suit);

// Draws a face or a back into the box (0, 0)–(120, 170) of the context's current transformation.
void drawCardFace(cairo_t* cr, const std::string& rank, Suit suit);
void drawCardBack(cairo_t* cr, const CasinoStyle& casino);

// The 52 faces and a back per casino, into "sheets/cards".
void addCards(ArtSet& art);

}  // namespace assets
