#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "Color.h"

namespace assets {

class ArtSet;

struct ChipStyle {
    int value;
    Rgb body;
    Rgb stripe;
};

// Every denomination a casino uses, ascending.
const std::vector<ChipStyle>& chipStyles();
const ChipStyle& chipStyle(int value);

// Draws a chip seen from above, centred on (cx, cy) with radius r; value 0 draws the plain template.
void drawChip(cairo_t* cr, const ChipStyle& style, double cx, double cy, double r, bool printValue = true);
// Draws a chip seen from the side at a slant (an ellipse with an edge), for heaps and stacks.
void drawChipSide(cairo_t* cr, const ChipStyle& style, double cx, double cy, double r);
// The value as printed on the chip: "10", "1K", "2.5K", "100K".
std::string chipLabel(int value);

// chip_V.png for every denomination and chip_icon.png, into "sheets/chips".
void addChips(ArtSet& art);

}  // namespace assets
