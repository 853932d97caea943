#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <utility>

#include "Color.h"
#include "Text.h"

namespace assets {

class ArtSet;

// Draws extra content on a button (an icon) given its box and whether it is pressed.
using ButtonDecor = std::function<void(cairo_t*, double x, double y, double w, double h, bool pressed)>;

struct ButtonLook {
    ButtonLook(const Rgb& c, std::string text = {}) : color(c), label(std::move(text)) {}

    Rgb color;
    std::string label;     // may be empty: the scene writes the title
    double labelSize = 0;  // 0 picks a size from the height
    double radius = -1;    // -1 gives a pill (half the height)
    ButtonDecor decor;
    double labelShift = 0;  // moves the label right, to leave room for an icon at the left
};

// A glossy button filling a w × h picture with room for its shadow; pressed is darker and lower.
void drawButton(cairo_t* cr, double w, double h, const ButtonLook& look, bool pressed);
// Adds NAME.png and NAME_on.png to the sheet.
void addButtonPair(ArtSet& art, const std::string& sheet, const std::string& name, int w, int h, const ButtonLook& look);
// A round button of diameter `size` with an icon drawn by `decor`, as a pair.
void addRoundButtonPair(ArtSet& art, const std::string& sheet, const std::string& name, int size, const Rgb& color,
                        const ButtonDecor& decor);

// The orange rewarded-video button, a play symbol at its left and room for a title.
ButtonLook videoButtonLook();

// A ribbon: a band `w` × `h` centred on cx from y `top`, its ends folded back into notched tails,
// in `color` with an `edge` line; banners and titles are lettered on it.
void drawRibbon(cairo_t* cr, double cx, double top, double w, double h, const Rgb& color, const Rgb& edge);

// A framed panel filling (x, y, w, h): dark glass body, gold frame, a fine inner line.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& top, const Rgb& bottom,
               const Rgb& frame);
// A soft rounded plate (no frame) for labels and messages.
void drawPlate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& color);

// Gold used for frames and lettering across the game.
Rgb gold();
Rgb goldLight();
Rgb goldDark();

// Gold lettering with a dark brown outline and a soft shadow, for titles and logos.
TextStyle goldLettering(double size);

// Symbols shared by buttons and icons, centred on (cx, cy), about `size` across, in `color`.
void drawPlaySymbol(cairo_t* cr, double cx, double cy, double size, const Rgb& color);
void drawArrowSymbol(cairo_t* cr, double cx, double cy, double size, bool left, const Rgb& color);

}  // namespace assets
