/*
 * Draws the splash picture, the transition cover and the logo in two sizes, and hands them to the
 * ArtSet under their output names. splash() and cover() each build a whole Picture and return it;
 * addShellArt adds those two as separate files and puts the logos as frames on one sheet. Later
 * drawing covers earlier drawing, so backgrounds come first and lettering last.
 */
#include "ShellArt.h"

#include <cmath>
#include <tuple>

#include "ArtSet.h"
#include "Cards.h"
#include "Chips.h"
#include "Draw.h"
#include "Logo.h"
#include "Text.h"
#include "Texture.h"
#include "Widgets.h"

namespace assets {

namespace {
Picture splash() {
    Picture p(900, 540);
    cairo_t* cr = p.cr();
    setColor(cr, Rgb::hex(0xffffff));
    cairo_paint(cr);
    const std::tuple<const char*, Suit> fan[] = {
        {"10", Suit::Diamond}, {"J", Suit::Club}, {"Q", Suit::Heart}, {"K", Suit::Spade}, {"A", Suit::Spade}};
    for (int i = 0; i < 5; ++i) {
        auto [rank, suit] = fan[i];
        cairo_save(cr);
        cairo_translate(cr, 450, 400);
        // The cards turn about (450, 400), 190 pixels below their centres, by -0.4 to 0.4 radians,
        // so the middle card (i = 2) stands upright. Cairo applies the last transform to the
        // points first: a card is centred on the origin, enlarged, lifted, then turned.
        cairo_rotate(cr, (i - 2) * 0.2);
        cairo_translate(cr, 0, -190);
        cairo_scale(cr, 1.5, 1.5);
        cairo_translate(cr, -kCardWidth / 2.0, -kCardHeight / 2.0);
        softShadow(cr, roundedRectPath(0, 0, kCardWidth, kCardHeight, 9), 2, 3, 6, Rgb::hex(0x000000, 0.3));
        drawCardFace(cr, rank, suit);
        cairo_restore(cr);
    }
    // Chip stacks at both sides of the fan.
    const int chips[] = {100, 500, 1000, 5000};
    for (int side = 0; side < 2; ++side) {
        for (int s = 0; s < 2; ++s) {
            // The inner stacks (s = 0) stand at x 210 and 690 with five chips, the outer ones at
            // 140 and 760 with seven, 14 pixels higher.
            double x = side ? 690 + s * 70 : 210 - s * 70, base = 380 - s * 14;
            const ChipStyle& style = chipStyle(chips[side * 2 + s]);
            for (int i = 0; i < 5 + s * 2; ++i) drawChipSide(cr, style, x, base - i * 9, 36);
        }
    }
    TextStyle text;
    text.face = Face::Black;
    text.size = 108;
    text.fill = Rgb::hex(0x2b2f3a);
    text.gradient = true;
    text.fillBottom = Rgb::hex(0x0d0f14);
    text.outline = 5;
    text.outlineColor = gold();
    text.shadow = 8;
    text.shadowColor = Rgb::hex(0x000000, 0.35);
    drawText(cr, "BLACKJACK", 450, 470, text);
    return p;
}

Picture cover() {
    Picture felt = clothTile(256, Rgb::hex(0x0b5a31), 41);
    Picture p(1280, 720);
    cairo_t* cr = p.cr();
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(felt.surface());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_paint(cr);
    radialGradient(cr, 640, 360, 760, Rgb::hex(0x000000, 0), Rgb::hex(0x000000, 0.7));
    cairo_paint(cr);
    cairo_save(cr);
    // Centres the 560 by 240 logo: (1280 - 560) / 2 = 360 and (720 - 240) / 2 = 240.
    cairo_translate(cr, 360, 240);
    drawLogo(cr, 560, 240);
    cairo_restore(cr);
    return p;
}
}  // namespace

void addShellArt(ArtSet& art) {
    art.addFile("res/Splash.png", splash());
    art.addFile("res/transition_cover.png", cover());
    Picture logo(560, 240);
    drawLogo(logo.cr(), 560, 240);
    art.addFrame("res/res_logo", "logo.png", std::move(logo));
    Picture small(280, 120);
    drawLogo(small.cr(), 280, 120);
    art.addFrame("res/res_logo", "logo_small.png", std::move(small));
}

}  // namespace assets
