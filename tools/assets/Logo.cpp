/*
 * Draws the logo in fixed 560 × 240 coordinates under a scale to the asked size, cards first and
 * the lettering over them.
 */
#include "Logo.h"

#include <cmath>
#include <tuple>

#include "Cards.h"
#include "Text.h"
#include "Widgets.h"

namespace assets {

void drawLogo(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / 560, h / 240);
    for (auto [rank, suit, angle, dx] :
         {std::tuple<const char*, Suit, double, double>{"A", Suit::Spade, -0.22, -46}, {"J", Suit::Heart, 0.22, 46}}) {
        cairo_save(cr);
        cairo_translate(cr, 280 + dx, 118);
        cairo_rotate(cr, angle);
        cairo_scale(cr, 1.05, 1.05);
        // Moving the card's middle to the origin makes it turn and grow about its own centre.
        cairo_translate(cr, -kCardWidth / 2.0, -kCardHeight / 2.0);
        drawCardFace(cr, rank, suit);
        cairo_restore(cr);
    }
    TextStyle text = goldLettering(92);
    text.maxWidth = 540;
    text.shadowDy = 4;
    drawText(cr, "BLACKJACK", 280, 170, text);
    cairo_restore(cr);
}

}  // namespace assets
