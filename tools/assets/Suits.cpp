/*
 * Builds the four suit symbols as cairo paths in a unit box, then places and scales them for the
 * caller. suitPath only adds an outline, so a caller can choose its own colour; drawSuit clears
 * the path, calls suitPath and fills the result. Spade and club consist of overlapping pieces and
 * depend on the winding fill rule.
 */
#include "Suits.h"

#include <cmath>

#include "Draw.h"

namespace assets {

namespace {
// Symbols are drawn in a unit box from (-0.5, -0.5) to (0.5, 0.5), y down.
void heart(cairo_t* cr) {
    // Starts at the bottom tip, goes up the left lobe to the notch at (0, -0.30) and mirrors the
    // same curves down the right.
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -0.18, 0.30, -0.5, 0.08, -0.5, -0.18);
    cairo_curve_to(cr, -0.5, -0.40, -0.34, -0.5, -0.24, -0.5);
    cairo_curve_to(cr, -0.1, -0.5, -0.02, -0.42, 0, -0.30);
    cairo_curve_to(cr, 0.02, -0.42, 0.1, -0.5, 0.24, -0.5);
    cairo_curve_to(cr, 0.34, -0.5, 0.5, -0.40, 0.5, -0.18);
    cairo_curve_to(cr, 0.5, 0.08, 0.18, 0.30, 0, 0.5);
    cairo_close_path(cr);
}

// The sides curve slightly inwards, and the width is 0.8 of the height.
void diamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.28, 0.26, -0.12, 0.4, 0);
    cairo_curve_to(cr, 0.26, 0.12, 0.12, 0.28, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.28, -0.26, 0.12, -0.4, 0);
    cairo_curve_to(cr, -0.26, -0.12, -0.12, -0.28, 0, -0.5);
    cairo_close_path(cr);
}

// The foot of spades and clubs, traced in the same turning direction as the symbol's body so
// that the two overlap into one shape instead of cutting a hole.
void stem(cairo_t* cr) {
    cairo_move_to(cr, 0.05, 0.12);
    cairo_curve_to(cr, 0.06, 0.32, 0.14, 0.44, 0.26, 0.5);
    cairo_line_to(cr, -0.26, 0.5);
    cairo_curve_to(cr, -0.14, 0.44, -0.06, 0.32, -0.05, 0.12);
    cairo_close_path(cr);
}

void spade(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.30, 0.5, -0.12, 0.5, 0.12);
    cairo_curve_to(cr, 0.5, 0.30, 0.36, 0.38, 0.24, 0.38);
    cairo_curve_to(cr, 0.12, 0.38, 0.04, 0.32, 0, 0.24);
    cairo_curve_to(cr, -0.04, 0.32, -0.12, 0.38, -0.24, 0.38);
    cairo_curve_to(cr, -0.36, 0.38, -0.5, 0.30, -0.5, 0.12);
    cairo_curve_to(cr, -0.5, -0.12, -0.12, -0.30, 0, -0.5);
    cairo_close_path(cr);
    stem(cr);
}

void club(cairo_t* cr) {
    const double r = 0.2;
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.26, r + 0.02, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.26, 0.08, r + 0.02, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.26, 0.08, r + 0.02, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The three circles leave a gap in the middle; this rectangle closes it, traced in the same
    // direction as the circles.
    cairo_move_to(cr, -0.12, -0.06);
    cairo_line_to(cr, 0.12, -0.06);
    cairo_line_to(cr, 0.12, 0.14);
    cairo_line_to(cr, -0.12, 0.14);
    cairo_close_path(cr);
    stem(cr);
}
}  // namespace

bool isRed(Suit suit) { return suit == Suit::Heart || suit == Suit::Diamond; }

// Cairo transforms points as they are added, and restoring the state leaves the path alone. The
// outline therefore stays in place while a later stroke keeps its unscaled width. The size must
// not be 0, since cairo rejects such a scale.
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    switch (suit) {
        case Suit::Spade: spade(cr); break;
        case Suit::Heart: heart(cr); break;
        case Suit::Diamond: diamond(cr); break;
        case Suit::Club: club(cr); break;
    }
    cairo_restore(cr);
}

void drawSuit(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    cairo_new_path(cr);
    suitPath(cr, suit, cx, cy, size);
    // Where body and stem overlap the winding count is 2, which this rule fills; the even-odd rule
    // would leave a hole. The setting stays on the context afterwards.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, isRed(suit) ? Rgb::hex(0xc8102e) : Rgb::hex(0x16161d));
    cairo_fill(cr);
}

}  // namespace assets
