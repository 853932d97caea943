/*
 * Draws the lobby's pictures with cairo and hands them, under their file names, to one sheet of an
 * ArtSet. addLobbyArt runs three steps that share nothing but the set and the sheet name. Each
 * picture drawn directly here is finished first and then moved into the set, and its drawing
 * context goes with it, so no drawing may follow the move. The buttons go through shared helpers,
 * which take a look or a callback that draws the symbol on the face.
 */
#include "LobbyArt.h"

#include <cmath>

#include "ArtSet.h"
#include "Chips.h"
#include "Draw.h"
#include "Logo.h"
#include "Text.h"
#include "Widgets.h"

namespace assets {

namespace {
const char* const kSheet = "sheets/lobby";

// Makes four frames, one for each direction and state. The sign s mirrors the outline about x =
// 45, and the pressed state sits 2 pixels lower and has no shadow.
void addArrows(ArtSet& art) {
    for (bool left : {true, false}) {
        for (bool pressed : {false, true}) {
            Picture p(90, 120);
            cairo_t* cr = p.cr();
            double s = left ? -1 : 1, shift = pressed ? 2 : 0;
            auto chevron = [=](cairo_t* k) {
                // For the right arrow the back corners are at x = 23, the tip at 71 and the notch
                // at 37; with s = -1 they become 67, 19 and 53.
                cairo_move_to(k, 45 - s * 22, 18 + shift);
                cairo_line_to(k, 45 + s * 26, 60 + shift);
                cairo_line_to(k, 45 - s * 22, 102 + shift);
                cairo_line_to(k, 45 - s * 8, 60 + shift);
                cairo_close_path(k);
            };
            if (!pressed) softShadow(cr, chevron, 0, 3, 6, Rgb::hex(0x000000, 0.6));
            cairo_new_path(cr);
            chevron(cr);
            Rgb top = pressed ? gold() : goldLight();
            verticalGradient(cr, 18, 102, top, pressed ? goldDark().darker(0.2) : goldDark());
            // The path is kept so that the stroke below can outline the same shape.
            cairo_fill_preserve(cr);
            setColor(cr, Rgb::hex(0x4a3206));
            cairo_set_line_width(cr, 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            art.addFrame(kSheet, std::string(left ? "arrow_left" : "arrow_right") + (pressed ? "_on.png" : ".png"),
                         std::move(p));
        }
    }
}

// Alternates 16 arcs of 22.5 degrees between the full radius and 0.78 of it. Cairo joins each arc
// to the one before by a straight line, and those lines are the sides of the teeth.
void gear(cairo_t* cr, double cx, double cy, double r, const Rgb& color) {
    cairo_new_path(cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        double rr = i % 2 ? r * 0.78 : r;
        cairo_arc(cr, cx, cy, rr, a0, a1);
    }
    cairo_close_path(cr);
    // Starting a sub-path avoids a line from the rim to the hole. The hole runs the opposite way
    // round, so cairo's default winding rule leaves it unfilled.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.36, 2 * M_PI, 0);
    cairo_close_path(cr);
    setColor(cr, color);
    cairo_fill(cr);
}

void addOptions(ArtSet& art) {
    addRoundButtonPair(art, kSheet, "btn_options", 72, Rgb::hex(0x3a4256),
                       [](cairo_t* cr, double x, double y, double w, double h, bool) {
                           gear(cr, x + w / 2, y + h / 2, w * 0.3, Rgb::hex(0xf0f0f0));
                       });
    Picture panel(680, 470);
    drawPanel(panel.cr(), 0, 0, 680, 470, 28, Rgb::hex(0x202838, 0.97), Rgb::hex(0x0b0f18, 0.97), gold());
    art.addFrame(kSheet, "panel_options.png", std::move(panel));

    for (bool on : {true, false}) {
        Picture t(100, 50);
        cairo_t* cr = t.cr();
        roundedRect(cr, 4, 6, 92, 38, 19);
        verticalGradient(cr, 6, 44, on ? Rgb::hex(0x1b7a2c) : Rgb::hex(0x3c3f46),
                         on ? Rgb::hex(0x37b24d) : Rgb::hex(0x5b5f68));
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0x000000, 0.5));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // With a radius of 16 the knob covers x 59 to 91 when on and 9 to 41 when off, 5 pixels
        // from the track's end either way.
        double kx = on ? 75 : 25;
        softShadow(cr, circlePath(kx, 25, 16), 0, 2, 4, Rgb::hex(0x000000, 0.5));
        cairo_new_path(cr);
        cairo_arc(cr, kx, 25, 16, 0, 2 * M_PI);
        verticalGradient(cr, 9, 41, Rgb::hex(0xffffff), Rgb::hex(0xc8ccd4));
        cairo_fill(cr);
        art.addFrame(kSheet, on ? "toggle_on.png" : "toggle_off.png", std::move(t));
    }

    Picture sound(56, 56);
    cairo_t* cr = sound.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 21);
    cairo_line_to(cr, 18, 21);
    cairo_line_to(cr, 30, 10);
    cairo_line_to(cr, 30, 46);
    cairo_line_to(cr, 18, 35);
    cairo_line_to(cr, 8, 35);
    cairo_close_path(cr);
    setColor(cr, Rgb::hex(0xf0f0f0));
    cairo_fill(cr);
    // Both waves share the centre (30, 28) on the speaker's front edge and reuse the colour set
    // for its fill.
    for (double r : {10.0, 18.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 30, 28, r, -0.8, 0.8);
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    art.addFrame(kSheet, "icon_sound.png", std::move(sound));

    Picture music(56, 56);
    // A new context starts with its own source and line settings, so the colour has to be set
    // again.
    cr = music.cr();
    setColor(cr, Rgb::hex(0xf0f0f0));
    for (double x : {14.0, 38.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, 42);
        cairo_scale(cr, 1.3, 1);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
        // Cairo stores path points already transformed, so the note head stays 1.3 times as wide
        // after the restore, while the stem is placed in plain picture coordinates.
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 5, 10, 3.5, 32);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The beam runs from the first stem's left edge, 14 + 5 = 19, to the second's right edge, 38 +
    // 5 + 3.5 = 46.5.
    cairo_move_to(cr, 19, 10);
    cairo_line_to(cr, 46.5, 6);
    cairo_line_to(cr, 46.5, 14);
    cairo_line_to(cr, 19, 18);
    cairo_close_path(cr);
    cairo_fill(cr);
    art.addFrame(kSheet, "icon_music.png", std::move(music));
}

void addPlates(ArtSet& art) {
    Picture chips(320, 64);
    cairo_t* cr = chips.cr();
    drawPlate(cr, 0, 0, 320, 64, 30, Rgb::hex(0x0b0e14, 0.85));
    roundedRect(cr, 3.5, 3.5, 313, 57, 27);
    setColor(cr, gold().withAlpha(0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawChip(cr, chipStyle(1000), 33, 32, 23, false);
    art.addFrame(kSheet, "plate_chips.png", std::move(chips));

    addRoundButtonPair(art, kSheet, "btn_plus", 60, Rgb::hex(0x2e9e3e),
                       [](cairo_t* k, double x, double y, double w, double h, bool) {
                           setColor(k, Rgb::hex(0xffffff));
                           // The two bars overlap in the middle; both are filled as one path, so
                           // the crossing stays solid.
                           cairo_rectangle(k, x + w / 2 - 3.5, y + h * 0.25, 7, h * 0.5);
                           cairo_rectangle(k, x + w * 0.25, y + h / 2 - 3.5, w * 0.5, 7);
                           cairo_fill(k);
                       });

    Picture info(520, 44);
    drawPlate(info.cr(), 0, 0, 520, 44, 20, Rgb::hex(0x000000, 0.35));
    art.addFrame(kSheet, "info_plate.png", std::move(info));

    Picture frame(640, 440);
    drawPanel(frame.cr(), 0, 0, 640, 440, 30, Rgb::hex(0x0c1020, 0.72), Rgb::hex(0x05070e, 0.86), gold());
    art.addFrame(kSheet, "page_frame.png", std::move(frame));

    addButtonPair(art, kSheet, "btn_play", 260, 84, {Rgb::hex(0x2e9e3e), "PLAY"});

    Picture cover(400, 172);
    // The logo is scaled by 400 / 560 and 172 / 240, both close to 0.71, so its proportions hold.
    drawLogo(cover.cr(), 400, 172);
    art.addFrame(kSheet, "cover_logo.png", std::move(cover));
}
}  // namespace

void addLobbyArt(ArtSet& art) {
    addArrows(art);
    addOptions(art);
    addPlates(art);
}

}  // namespace assets
