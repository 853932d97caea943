/*
 * Draws the pictures for the offer pop-ups and adds them to one sheet of an ArtSet. addOfferArt
 * calls three independent steps, for the panel and ribbon, the illustrations and the buttons. The
 * illustrations are painted back to front: whatever is drawn later covers what is already there,
 * so the order of calls decides what stands in front. Finished pictures are moved into the set,
 * after which the local cr must be pointed at the next picture before drawing goes on.
 */
#include "OfferArt.h"

#include <cmath>

#include "ArtSet.h"
#include "Chips.h"
#include "Draw.h"
#include "Text.h"
#include "Widgets.h"

namespace assets {

namespace {
const char* const kSheet = "sheets/offers";

// Every size follows from r, so coins of different sizes look alike: with r = 20 the inner ring
// has radius 14.4 and is 2 wide, and the sign is 18 high in text size.
void coin(cairo_t* cr, double cx, double cy, double r) {
    softShadow(cr, circlePath(cx, cy, r), 0, 2, 3, Rgb::hex(0x000000, 0.45));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The gradient's centre lies up and to the left, which puts the highlight there. Its radius of
    // 1.4 r nearly reaches the far rim, about 1.42 r away.
    radialGradient(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, goldLight(), goldDark());
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
    setColor(cr, goldDark().withAlpha(0.7));
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
    TextStyle text;
    text.face = Face::Black;
    text.size = r * 0.9;
    text.fill = goldLight();
    text.outline = r * 0.05;
    text.outlineColor = goldDark();
    drawText(cr, "$", cx, cy, text);
}

void addPanels(ArtSet& art) {
    Picture panel(720, 460);
    drawPanel(panel.cr(), 0, 0, 720, 460, 32, Rgb::hex(0x1e2638, 0.98), Rgb::hex(0x0a0d16, 0.98), gold());
    art.addFrame(kSheet, "panel_offer.png", std::move(panel));

    Picture ribbon(540, 96);
    cairo_t* cr = ribbon.cr();
    drawRibbon(cr, 270, 12, 440, 62, Rgb::hex(0xc62828), goldLight().withAlpha(0.8));
    art.addFrame(kSheet, "ribbon_title.png", std::move(ribbon));
}

void addArtwork(ArtSet& art) {
    Picture buy(280, 190);
    cairo_t* cr = buy.cr();
    // The glow ends in the same hue at zero alpha, so it fades without a change of colour.
    radialGradient(cr, 140, 100, 130, Rgb::hex(0xffe08a, 0.35), Rgb::hex(0xffe08a, 0));
    cairo_paint(cr);
    const int values[] = {1000, 5000, 500, 25000};
    for (int s = 0; s < 4; ++s) {
        // The remainder gives uneven stacks without random numbers, so each run draws the same
        // picture: 6, 11, 9 and 7 chips at x = 60, 112, 164 and 216.
        double x = 60 + s * 52, h = 6 + (s * 5) % 7;
        // Chips are drawn from the bottom up, 7 pixels apart, so each overlaps the one below. Odd
        // stacks stand 10 pixels higher: the second runs from y = 158 up to 88.
        for (int i = 0; i < h; ++i) drawChipSide(cr, chipStyle(values[s]), x, 168 - (s % 2) * 10 - i * 7, 26);
    }
    coin(cr, 48, 160, 20);
    coin(cr, 232, 156, 22);
    coin(cr, 140, 174, 16);
    art.addFrame(kSheet, "art_buy_coins.png", std::move(buy));

    Picture gift(240, 200);
    cr = gift.cr();
    radialGradient(cr, 120, 100, 120, Rgb::hex(0xfff3b0, 0.35), Rgb::hex(0xfff3b0, 0));
    cairo_paint(cr);
    softShadow(cr, roundedRectPath(50, 84, 140, 100, 8), 0, 4, 8, Rgb::hex(0x000000, 0.5));
    roundedRect(cr, 50, 84, 140, 100, 8);
    verticalGradient(cr, 84, 184, Rgb::hex(0xe53935), Rgb::hex(0x9a1b1b));
    cairo_fill(cr);
    // The lid overhangs the box by 8 pixels on each side and overlaps its top by 10, which hides
    // the box's upper rounded corners.
    roundedRect(cr, 42, 64, 156, 30, 6);
    verticalGradient(cr, 64, 94, Rgb::hex(0xef5350), Rgb::hex(0xb71c1c));
    cairo_fill(cr);
    cairo_rectangle(cr, 110, 64, 20, 120);
    verticalGradient(cr, 64, 184, goldLight(), goldDark());
    cairo_fill(cr);
    // The bow's two loops are one curve mirrored about x = 120 by the sign of side, both starting
    // where the ribbon meets the lid's top.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 120, 64);
        cairo_curve_to(cr, 120 + side * 20, 20, 120 + side * 62, 30, 120 + side * 40, 62);
        cairo_close_path(cr);
        verticalGradient(cr, 24, 64, goldLight(), gold());
        cairo_fill(cr);
    }
    drawChip(cr, chipStyle(1000), 46, 168, 22, false);
    drawChip(cr, chipStyle(500), 198, 160, 24, false);
    art.addFrame(kSheet, "art_welcome.png", std::move(gift));

    Picture sorry(200, 160);
    cr = sorry.cr();
    roundedRect(cr, 20, 70, 160, 70, 14);
    verticalGradient(cr, 70, 140, Rgb::hex(0x3a1a09), Rgb::hex(0x1c0c04));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xc78a52, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // The slots start at x = 34, 70, 106 and 142, leaving 10 pixels between them; the last
        // ends at 168, inside the tray's right edge at 180.
        roundedRect(cr, 34 + i * 36, 82, 26, 46, 8);
        setColor(cr, Rgb::hex(0x000000, 0.45));
        cairo_fill(cr);
    }
    drawChip(cr, chipStyle(10), 150, 56, 26, true);
    art.addFrame(kSheet, "art_sorry.png", std::move(sorry));
}

void addButtons(ArtSet& art) {
    addButtonPair(art, kSheet, "btn_free", 240, 80, {Rgb::hex(0x2e9e3e), ""});
    addButtonPair(art, kSheet, "btn_watch_x10", 240, 80, videoButtonLook());
    addRoundButtonPair(art, kSheet, "btn_close", 64, Rgb::hex(0xc62828),
                       [](cairo_t* k, double x, double y, double w, double h, bool) {
                           double cx = x + w / 2, cy = y + h / 2, d = w * 0.2;
                           cairo_new_path(k);
                           cairo_move_to(k, cx - d, cy - d);
                           cairo_line_to(k, cx + d, cy + d);
                           // The second move starts a separate line, so one stroke draws both arms
                           // of the cross.
                           cairo_move_to(k, cx + d, cy - d);
                           cairo_line_to(k, cx - d, cy + d);
                           cairo_set_line_width(k, w * 0.11);
                           cairo_set_line_cap(k, CAIRO_LINE_CAP_ROUND);
                           setColor(k, Rgb::hex(0xffffff));
                           cairo_stroke(k);
                       });
}
}  // namespace

void addOfferArt(ArtSet& art) {
    addPanels(art);
    addArtwork(art);
    addButtons(art);
}

}  // namespace assets
