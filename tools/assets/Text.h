#pragma once

#include <cairo.h>

#include <string>

#include "Color.h"

namespace assets {

// The typefaces the art is lettered in, read from the Debian font packages by file name (no font
// lookup), so the same files always give the same glyphs.
enum class Face { Black, Bold, Regular, SerifBold, Condensed };

// Where the font files are read from; the fonts the game ships are copied from the same files.
std::string fontFile(Face face);

struct TextStyle {
    Face face = Face::Black;
    double size = 24;
    Rgb fill = Rgb::hex(0xffffff);
    // A second fill colour makes the letters a vertical gradient from `fill` (top) to it.
    bool gradient = false;
    Rgb fillBottom = Rgb::hex(0xffffff);
    double outline = 0;  // width of a stroke around the letters, drawn beneath the fill
    Rgb outlineColor = Rgb::hex(0x000000);
    double shadow = 0;  // blur of a soft drop shadow; 0 draws none
    double shadowDy = 2;
    Rgb shadowColor = Rgb::hex(0x000000, 0.6);
    double maxWidth = 0;  // when above 0, the size shrinks until the text fits this width
};

// Sets the face and size on the context.
void useFace(cairo_t* cr, Face face, double size);
// The advance width of `text` in that face and size.
double textWidth(Face face, double size, const std::string& text);
// Draws `text` centred on (cx, cy): horizontally on its advance, vertically on the capital height,
// so labels of different letters line up.
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);
// Draws `text` along an arc of radius `radius` around (cx, cy), centred at the top of the circle.
void drawArcText(cairo_t* cr, const std::string& text, double cx, double cy, double radius, const TextStyle& style);

// Frees the font faces (at the end of a run).
void releaseFonts();

}  // namespace assets
