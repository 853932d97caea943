/*
 * Draws the card table's pictures: felt, light, printed logo, plates, result banners, buttons, and
 * the rail and top bar made for two screen widths. addTableArt calls the helpers one after
 * another, and each hands its finished pictures to the ArtSet. The felt and the light become
 * files, most other pictures become frames of one table sheet, and the rail and bar go to a
 * separate sheet per screen folder. Within a picture the order of drawing matters, as shadows come
 * first, then fills, then rims and text. After a Picture is moved into the set, its cairo context
 * must not be used again.
 */
#include "TableArt.h"

#include <cmath>
#include <string>

#include "ArtSet.h"
#include "Chips.h"
#include "Draw.h"
#include "Suits.h"
#include "Text.h"
#include "Texture.h"
#include "Widgets.h"

namespace assets {

namespace {
// The sheet shared by the helpers here, except addScreenWide, which builds its sheet names from
// the folder.
const char* const kSheet = "sheets/table";

const Rgb kGreen = Rgb::hex(0x2e9e3e);
const Rgb kRed = Rgb::hex(0xc62828);
const Rgb kBlue = Rgb::hex(0x1f6fd1);
const Rgb kDark = Rgb::hex(0x2b2f3a);
const Rgb kOrange = Rgb::hex(0xef7d12);

void addTableLight(ArtSet& art) {
    Picture light(1280, 720);
    cairo_t* cr = light.cr();
    // A pool of light over the middle of the table.
    cairo_pattern_t* p = cairo_pattern_create_radial(640, 300, 60, 640, 360, 820);
    // Warm light of 10 percent fades to nothing at 0.45, where the circle has a radius of 60 +
    // 0.45 * 760 = 402 pixels, and then turns into a darkening towards the edge. The outer circle
    // reaches past the picture, so the corners get an alpha of about 0.48 and not the full 0.6.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 0.10);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.6);
    cairo_set_source(cr, p);
    // The context took its own reference in cairo_set_source, so this gives up only the creator's
    // reference and the paint below still works.
    cairo_pattern_destroy(p);
    cairo_paint(cr);
    art.addFile("res/table_light.png", std::move(light));
}

void addFeltLogo(ArtSet& art) {
    Picture logo(560, 150);
    cairo_t* cr = logo.cr();
    TextStyle text;
    text.face = Face::Black;
    text.size = 54;
    text.fill = goldLight().withAlpha(0.5);
    text.gradient = true;
    text.fillBottom = gold().withAlpha(0.42);
    // The lettering and the two lines under it use the same point, (280, 560), far below the
    // 150-pixel picture. Move one and the other must follow, or the curves no longer run parallel.
    drawArcText(cr, "BLACKJACK", 280, 560, 480, text);
    // A double line under the lettering with a spade in the middle, printed into the cloth.
    for (double r : {434.0, 440.0}) {
        cairo_new_path(cr);
        // Each line is made of two arcs with 0.03 radians left open on both sides of the top. At
        // these radii that is about 13 pixels per side, enough for the spade, which is at most 8
        // pixels wide on either side.
        cairo_arc(cr, 280, 560, r, -M_PI / 2 - 0.34, -M_PI / 2 - 0.03);
        // Starts the right half afresh; otherwise cairo would join the two arcs with a line
        // straight through the gap.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 280, 560, r, -M_PI / 2 + 0.03, -M_PI / 2 + 0.34);
        setColor(cr, gold().withAlpha(0.38));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // The arcs peak at y = 560 - 440 = 120 and 560 - 434 = 126, so 123 puts the spade midway
    // between them.
    suitPath(cr, Suit::Spade, 280, 123, 16);
    setColor(cr, gold().withAlpha(0.45));
    cairo_fill(cr);
    art.addFrame(kSheet, "felt_logo.png", std::move(logo));
}

void addCardSlot(ArtSet& art) {
    Picture slot(124, 174);
    cairo_t* cr = slot.cr();
    // The 2-pixel margin leaves room for the outer half of the 1.5-pixel rim, which would
    // otherwise be cut at the picture's edge.
    roundedRect(cr, 2, 2, 120, 170, 10);
    setColor(cr, Rgb::hex(0xffffff, 0.07));
    cairo_fill_preserve(cr);
    double dash[] = {6, 4};
    // Six pixels drawn, four left open. The dash stays set on the context, so anything stroked
    // later in this picture would be dashed too.
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, goldLight().withAlpha(0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    art.addFrame(kSheet, "card_slot.png", std::move(slot));
}

void addBadgeAndPlates(ArtSet& art) {
    Picture badge(84, 48);
    drawPlate(badge.cr(), 0, 0, 84, 48, 20, Rgb::hex(0x15181f, 0.92));
    // The gold line runs 3.5 pixels inside the plate on all sides: 84 - 7 = 77 and 48 - 7 = 41.
    // The corner radius shrinks along with it, from 20 to 17.
    roundedRect(badge.cr(), 3.5, 3.5, 77, 41, 17);
    setColor(badge.cr(), gold().withAlpha(0.8));
    cairo_set_line_width(badge.cr(), 1.5);
    cairo_stroke(badge.cr());
    art.addFrame(kSheet, "score_badge.png", std::move(badge));

    Picture bet(240, 46);
    drawPlate(bet.cr(), 0, 0, 240, 46, 12, Rgb::hex(0x101418, 0.78));
    art.addFrame(kSheet, "bet_plate.png", std::move(bet));

    for (const char* name : {"plate_points.png", "plate_bet.png"}) {
        Picture plate(560, 110);
        cairo_t* cr = plate.cr();
        // The name is wrapped in a std::string so that the text is compared; == on two char
        // pointers would compare addresses. The points plate gets a red rim, the bet plate a gold
        // one.
        bool points = std::string(name) == "plate_points.png";
        drawPanel(cr, 0, 0, 560, 110, 22, Rgb::hex(0x232a36, 0.96), Rgb::hex(0x0e1118, 0.96),
                  points ? Rgb::hex(0xe57373) : gold());
        art.addFrame(kSheet, name, std::move(plate));
    }

    // Beneath a result's banner: its totals, reason and amount.
    Picture caption(460, 100);
    drawPanel(caption.cr(), 0, 0, 460, 100, 20, Rgb::hex(0x1b212c, 0.94), Rgb::hex(0x0b0e14, 0.94), gold().withAlpha(0.85));
    art.addFrame(kSheet, "caption_plate.png", std::move(caption));

    // A split hand waiting off screen: a tab at the screen's edge, square on the edge (left here;
    // the table mirrors it on the right) and round inside.
    Picture tab(150, 84);
    cairo_t* t = tab.cr();
    // The shape begins at x = -30 and its corners have a radius of 18, so the left corners and the
    // left rim lie outside the picture. What remains is square at x = 0 and round on the right,
    // where 8 pixels are left for the shadow.
    softShadow(t, roundedRectPath(-30, 4, 172, 76, 18), 0, 3, 8, Rgb::hex(0x000000, 0.55));
    roundedRect(t, -30, 4, 172, 76, 18);
    verticalGradient(t, 4, 80, Rgb::hex(0x232a36, 0.96), Rgb::hex(0x0e1118, 0.96));
    cairo_fill_preserve(t);
    setColor(t, gold().withAlpha(0.9));
    cairo_set_line_width(t, 2);
    cairo_stroke(t);
    art.addFrame(kSheet, "hand_tab.png", std::move(tab));

    // Under the hand in play after a split: a gold-rimmed plate behind "HAND 2 / 3".
    Picture place(200, 44);
    cairo_t* pl = place.cr();
    // With no offset the bright shadow spreads evenly and works as a glow. The radius of 18 is
    // half the height of 36, which makes the ends full half circles.
    softShadow(pl, roundedRectPath(4, 4, 192, 36, 18), 0, 0, 6, Rgb::hex(0xffc107, 0.7));
    roundedRect(pl, 4, 4, 192, 36, 18);
    verticalGradient(pl, 4, 40, Rgb::hex(0x3a2a08, 0.95), Rgb::hex(0x1a1204, 0.95));
    cairo_fill_preserve(pl);
    setColor(pl, goldLight());
    cairo_set_line_width(pl, 2);
    cairo_stroke(pl);
    art.addFrame(kSheet, "hand_active.png", std::move(place));

    Picture balance(300, 56);
    cairo_t* cr = balance.cr();
    drawPlate(cr, 0, 0, 300, 56, 26, Rgb::hex(0x0d1014, 0.85));
    // The chip is centred in the plate's height of 56 and, with a radius of 20, keeps 8 pixels
    // above and below.
    drawChip(cr, chipStyle(1000), 30, 28, 20, false);
    art.addFrame(kSheet, "balance_plate.png", std::move(balance));
}

void addBanners(ArtSet& art) {
    // One row of the table below gives one banner. The ribbon's dark shade and the text outline
    // are derived from `color`, so a new result needs just its name, text and two colours.
    struct Banner {
        const char* name;
        const char* text;
        Rgb color;
        Rgb letters;
    };
    const Banner banners[] = {
        {"banner_win.png", "YOU WIN", Rgb::hex(0xe2a81e), Rgb::hex(0xffffff)},
        {"banner_lost.png", "YOU LOSE", Rgb::hex(0x9e1b1b), Rgb::hex(0xffe0e0)},
        {"banner_pushed.png", "PUSH", Rgb::hex(0x8a96a8), Rgb::hex(0xffffff)},
    };
    for (const Banner& b : banners) {
        Picture p(480, 140);
        cairo_t* cr = p.cr();
        drawRibbon(cr, 240, 30, 370, 70, b.color, b.color.darker(0.5));
        TextStyle text;
        text.face = Face::Black;
        text.size = 46;
        text.fill = b.letters;
        text.outline = 2.5;
        text.outlineColor = b.color.darker(0.6);
        text.shadow = 4;
        drawText(cr, b.text, 240, 64, text);
        art.addFrame(kSheet, b.name, std::move(p));
    }
}

void addX10(ArtSet& art) {
    // The label and the play symbol are placed as fractions of the rectangle passed in: in a box
    // 100 pixels high they would sit at 42 and 74. Placing them this way keeps them with the
    // button's face wherever it is drawn. kOrange needs no capture because it is a namespace
    // constant.
    addRoundButtonPair(art, kSheet, "btn_x10", 124, kOrange, [](cairo_t* cr, double x, double y, double w, double h, bool) {
        TextStyle text;
        text.face = Face::Black;
        text.size = 36;
        text.fill = Rgb::hex(0xffffff);
        text.outline = 2;
        text.outlineColor = kOrange.darker(0.6);
        text.shadow = 3;
        drawText(cr, "x10", x + w / 2, y + h * 0.42, text);
        drawPlaySymbol(cr, x + w / 2 + 2, y + h * 0.74, 18, Rgb::hex(0xffffff));
    });
    Picture marker(170, 60);
    cairo_t* cr = marker.cr();
    // The marker is 8 pixels smaller than the picture on each side, which leaves room for the
    // glow.
    softShadow(cr, roundedRectPath(8, 8, 154, 44, 22), 0, 0, 10, Rgb::hex(0xffc107, 0.9));
    roundedRect(cr, 8, 8, 154, 44, 22);
    verticalGradient(cr, 8, 52, Rgb::hex(0xffd54f), Rgb::hex(0xf57c00));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x8d4a00));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle text;
    text.face = Face::Black;
    text.size = 26;
    text.fill = Rgb::hex(0xffffff);
    text.outline = 1.8;
    text.outlineColor = Rgb::hex(0x8d4a00);
    drawText(cr, "x10 ON", 85, 30, text);
    art.addFrame(kSheet, "x10_active.png", std::move(marker));
}

void addButtons(ArtSet& art) {
    addButtonPair(art, kSheet, "btn_deal", 170, 72, {kGreen, "DEAL"});
    addButtonPair(art, kSheet, "btn_max", 170, 72, {kBlue, "MAX BET"});
    addButtonPair(art, kSheet, "btn_hit", 170, 72, {kGreen, "HIT"});
    addButtonPair(art, kSheet, "btn_stand", 170, 72, {kRed, "STAND"});
    addButtonPair(art, kSheet, "btn_split_yes", 150, 64, {kGreen, "YES"});
    addButtonPair(art, kSheet, "btn_split_no", 150, 64, {kRed, "NO"});
    addButtonPair(art, kSheet, "btn_buy_chips", 200, 60, {Rgb::hex(0xd49a1c), "BUY CHIPS"});
    addButtonPair(art, kSheet, "btn_menu", 140, 56, {kDark, "MENU"});

    // The title stands at y = 56 in a panel 200 pixels high, which leaves the lower part free. Two
    // buttons of 150 pixels, the size of the YES and NO pictures above, fit side by side in the
    // width of 420.
    Picture split(420, 200);
    cairo_t* cr = split.cr();
    drawPanel(cr, 0, 0, 420, 200, 24, Rgb::hex(0x1d2430, 0.95), Rgb::hex(0x0b0e14, 0.95), gold());
    TextStyle title;
    title.face = Face::Black;
    title.size = 32;
    title.fill = goldLight();
    title.gradient = true;
    title.fillBottom = gold();
    title.shadow = 3;
    drawText(cr, "SPLIT YOUR PAIR?", 210, 56, title);
    art.addFrame(kSheet, "panel_split.png", std::move(split));
}

void addScreenWide(ArtSet& art) {
    // The 4:3 tray sits right of the middle, between the balance plate and the buttons of its layout.
    struct Folder {
        const char* name;
        int width;
        double trayX, trayWidth;
    };
    // Both folders get frames of the same names, differing in width and tray. On the wide rail the
    // tray's centre is 400 + 240 = 640, exactly the middle; on the 4:3 rail it is 348 + 192 = 540,
    // 60 pixels right of it.
    for (auto [folder, width, tx, tw] : {Folder{"cos", 1280, 400, 480}, Folder{"cos_ipad", 960, 348, 384}}) {
        std::string sheet = std::string(folder) + "/sheets/screen";
        Picture rail(width, 200);
        cairo_t* cr = rail.cr();
        double w = width;
        // Wood body with grain.
        cairo_rectangle(cr, 0, 34, w, 166);
        verticalGradient3(cr, 34, 200, Rgb::hex(0x8a4b22), Rgb::hex(0x6b3417), 0.4, Rgb::hex(0x3f1c0b));
        cairo_fill(cr);
        // The generator starts again from the same seed for each folder, and the number of draws
        // per streak does not depend on the width, so both rails show the same grain.
        Random grain(7);
        cairo_set_line_width(cr, 1);
        for (int i = 0; i < 46; ++i) {
            // Streaks begin at y = 40 and swing by at most 3 pixels, so they stay below the wood's
            // upper edge at 34.
            double y = 40 + grain.uniform(0, 158);
            double amp = grain.uniform(0.5, 3), phase = grain.uniform(0, 6.28), len = grain.uniform(60, 220);
            cairo_new_path(cr);
            // The first cairo_line_to on the cleared path acts as a move. Steps of 8 end exactly
            // at the right edge because both widths are multiples of 8; one wave is 2 * pi * len,
            // about 377 to 1382 pixels long.
            for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, y + amp * std::sin(x / len + phase));
            setColor(cr, Rgb::hex(grain.next() % 2 ? 0x2a1206 : 0xb06a38, grain.uniform(0.12, 0.3)));
            cairo_stroke(cr);
        }
        // The recessed tray around the row of tray chips.
        roundedRect(cr, tx, 56, tw, 92, 24);
        verticalGradient(cr, 56, 148, Rgb::hex(0x1c0c04, 0.85), Rgb::hex(0x3a1a09, 0.7));
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0xc78a52, 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Brass line and the padded leather bumper on top.
        cairo_rectangle(cr, 0, 34, w, 4);
        verticalGradient(cr, 34, 38, goldLight(), goldDark());
        cairo_fill(cr);
        // The leather reaches to y = 35 and covers the first pixel row of the brass line, which
        // begins at 34, so no wood shows between them.
        cairo_rectangle(cr, 0, 0, w, 35);
        verticalGradient3(cr, 0, 35, Rgb::hex(0x5a2a22), Rgb::hex(0x3a1611), 0.55, Rgb::hex(0x1a0806));
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 3, w, 10);
        verticalGradient(cr, 3, 13, Rgb::hex(0xffffff, 0.22), Rgb::hex(0xffffff, 0));
        cairo_fill(cr);
        // Studs every 80 pixels from x = 40. Since both widths are multiples of 80, the last one
        // is also 40 pixels from the right edge: 1240 of 1280 and 920 of 960.
        for (double x = 40; x < w; x += 80) {
            cairo_new_path(cr);
            cairo_arc(cr, x, 18, 2.2, 0, 2 * M_PI);
            setColor(cr, goldLight().withAlpha(0.7));
            cairo_fill(cr);
        }
        art.addFrame(sheet, "rail.png", std::move(rail));

        Picture bar(width, 84);
        // The context now belongs to the new picture; the old pointer came from the rail, which
        // has been moved away.
        cr = bar.cr();
        cairo_rectangle(cr, 0, 0, w, 80);
        verticalGradient(cr, 0, 80, Rgb::hex(0x06080c, 0.85), Rgb::hex(0x10141c, 0.65));
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 80, w, 3);
        verticalGradient(cr, 80, 83, goldLight(), goldDark());
        cairo_fill(cr);
        art.addFrame(sheet, "top_bar.png", std::move(bar));
    }
}
}  // namespace

void addTableArt(ArtSet& art) {
    art.addFile("res/felt.png", clothTile(256, Rgb::hex(0x0f7a40), 11));
    addTableLight(art);
    addFeltLogo(art);
    addCardSlot(art);
    addBadgeAndPlates(art);
    addBanners(art);
    addX10(art);
    addButtons(art);
    addScreenWide(art);
}

}  // namespace assets
