/*
 * Draws the shared controls and ornaments of the art: buttons, ribbons, panels, plates, symbols
 * and the gold lettering style. Each shape is built from back to front on the caller's context,
 * from a shadow through nested or overlapping fills to a fine line. The button helpers render the
 * normal and pressed states into separate pictures and add them to an ArtSet, while a ButtonLook
 * carries the colour, label and icon callback between them.
 */
#include "Widgets.h"

#include <cmath>

#include "ArtSet.h"
#include "Draw.h"
#include "Picture.h"
#include "Text.h"

namespace assets {

Rgb gold() { return Rgb::hex(0xe0b646); }
Rgb goldLight() { return Rgb::hex(0xfff0b0); }
Rgb goldDark() { return Rgb::hex(0x8a6414); }

void drawButton(cairo_t* cr, double w, double h, const ButtonLook& look, bool pressed) {
    const double pad = 4;
    // The body leaves room for the shadow. A 200 × 60 button gets a 192 × 50 body at (4, 3), with
    // 7 free below it, or 5 when pressed.
    double bx = pad, by = pad - 1, bw = w - 2 * pad, bh = h - 2 * pad - 2;
    if (pressed) by += 2;
    double r = look.radius < 0 ? bh / 2 : look.radius;
    Rgb base = pressed ? look.color.darker(0.18) : look.color;
    if (!pressed) softShadow(cr, roundedRectPath(bx, by, bw, bh, r), 0, 2.5, 5, Rgb::hex(0x000000, 0.55));
    // Dark rim, then the body inside it.
    roundedRect(cr, bx, by, bw, bh, r);
    setColor(cr, base.darker(0.55));
    cairo_fill(cr);
    // Insetting by 2 leaves the rim showing, and taking the same 2 off the radius keeps the
    // corners concentric.
    roundedRect(cr, bx + 2, by + 2, bw - 4, bh - 4, r - 2);
    verticalGradient3(cr, by, by + bh, base.lighter(0.35), base, 0.5, base.darker(0.25));
    cairo_fill(cr);
    gloss(cr, bx + 3, by + 3, bw - 6, bh - 6, r - 3, pressed ? 0.18 : 0.32);
    // The half-unit inset puts the 1-wide line on whole pixels along the straight edges.
    roundedRect(cr, bx + 2.5, by + 2.5, bw - 5, bh - 5, r - 2.5);
    setColor(cr, Rgb::hex(0xffffff, 0.25));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Runs before the label so that text lies over the icon. The box already includes the pressed
    // offset, so icons move with the button.
    if (look.decor) look.decor(cr, bx, by, bw, bh, pressed);
    if (!look.label.empty()) {
        TextStyle text;
        text.face = Face::Black;
        text.size = look.labelSize > 0 ? look.labelSize : bh * 0.46;
        // Keeps the text off the rounded ends: a 192 × 50 pill with no shift allows 192 - 30 - 8 =
        // 154. The result must stay above 0, because drawText takes 0 or less as no limit.
        text.maxWidth = bw - 2 * r * 0.6 - std::abs(look.labelShift) - 8;
        text.fill = Rgb::hex(0xffffff);
        text.outline = 1.6;
        text.outlineColor = base.darker(0.6);
        text.shadow = 3;
        text.shadowColor = Rgb::hex(0x000000, 0.45);
        drawText(cr, look.label, w / 2 + look.labelShift, by + bh / 2, text);
    }
}

void addButtonPair(ArtSet& art, const std::string& sheet, const std::string& name, int w, int h, const ButtonLook& look) {
    // Both states have the same picture size, so swapping one for the other does not move the
    // button.
    for (bool pressed : {false, true}) {
        Picture p(w, h);
        drawButton(p.cr(), w, h, look, pressed);
        art.addFrame(sheet, name + (pressed ? "_on.png" : ".png"), std::move(p));
    }
}

void addRoundButtonPair(ArtSet& art, const std::string& sheet, const std::string& name, int size, const Rgb& color,
                        const ButtonDecor& decor) {
    // The label stays empty, so only `decor` marks the button, and the default radius rounds its
    // ends fully.
    ButtonLook look(color);
    look.decor = decor;
    addButtonPair(art, sheet, name, size, size, look);
}

ButtonLook videoButtonLook() {
    ButtonLook look(Rgb::hex(0xef7d12));
    look.decor = [](cairo_t* k, double x, double y, double, double h, bool) {
        // Placed by height, not width, so the symbol stays near the left end of a button of any
        // length: with h 50 its centre is 26 in and its size 20.
        drawPlaySymbol(k, x + h * 0.52, y + h / 2, h * 0.4, Rgb::hex(0xffffff));
    };
    return look;
}

// The tails come first, so the band's shadow falls on them and the band hides where they join.
// They reach h * 0.75 past each end: a ribbon 40 high needs 30 free on either side, plus room for
// the shadow.
void drawRibbon(cairo_t* cr, double cx, double top, double w, double h, const Rgb& color, const Rgb& edge) {
    double sag = h * 0.17, tail = h * 0.75;
    for (double side : {-1.0, 1.0}) {
        double inner = cx + side * (w / 2 - 20), outer = cx + side * (w / 2 + tail);
        cairo_new_path(cr);
        cairo_move_to(cr, inner, top + h * 0.25);
        cairo_line_to(cr, outer, top + h * 0.25);
        // This point lies inward of the two outer corners and cuts the notch.
        cairo_line_to(cr, outer - side * tail * 0.35, top + h * 0.65);
        cairo_line_to(cr, outer, top + h * 1.08);
        cairo_line_to(cr, inner, top + h * 1.08);
        cairo_close_path(cr);
        setColor(cr, color.darker(0.4));
        cairo_fill(cr);
    }
    // The lower edge is the upper curve moved down by h - sag, so the band has one thickness
    // throughout: 83 for h 100. It does not clear the path, so the caller must start a new one.
    auto band = [=](cairo_t* k) {
        double l = cx - w / 2, r = cx + w / 2;
        cairo_move_to(k, l, top + sag);
        cairo_curve_to(k, l + w * 0.34, top - sag * 0.4, r - w * 0.34, top - sag * 0.4, r, top + sag);
        cairo_line_to(k, r, top + h);
        cairo_curve_to(k, r - w * 0.34, top + h - sag * 1.4, l + w * 0.34, top + h - sag * 1.4, l, top + h);
        cairo_close_path(k);
    };
    softShadow(cr, band, 0, 4, 8, Rgb::hex(0x000000, 0.5));
    cairo_new_path(cr);
    band(cr);
    verticalGradient3(cr, top - sag, top + h, color.lighter(0.35), color, 0.5, color.darker(0.3));
    cairo_fill_preserve(cr);
    setColor(cr, edge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The frame is a full shape that the body covers except for a margin of 5. Each inner shape has a
// smaller radius, so `radius` should be at least 9 for the innermost line.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& top, const Rgb& bottom,
               const Rgb& frame) {
    softShadow(cr, roundedRectPath(x + 4, y + 4, w - 8, h - 8, radius), 0, 4, 10, Rgb::hex(0x000000, 0.6));
    roundedRect(cr, x + 3, y + 3, w - 6, h - 6, radius);
    verticalGradient(cr, y, y + h, frame.lighter(0.45), frame.darker(0.35));
    cairo_fill(cr);
    roundedRect(cr, x + 8, y + 8, w - 16, h - 16, radius - 5);
    verticalGradient(cr, y, y + h, top, bottom);
    cairo_fill(cr);
    roundedRect(cr, x + 13.5, y + 13.5, w - 27, h - 27, radius - 9);
    setColor(cr, frame.withAlpha(0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawPlate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& color) {
    softShadow(cr, roundedRectPath(x + 2, y + 2, w - 4, h - 4, radius), 0, 2, 4, Rgb::hex(0x000000, 0.45));
    roundedRect(cr, x + 2, y + 2, w - 4, h - 4, radius);
    verticalGradient(cr, y, y + h, color.lighter(0.08), color.darker(0.2));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xffffff, 0.16));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Outline and shadow follow the size: 40 gives 1.8 and 3.6. They are fixed here, so text later
// shrunk by maxWidth keeps the original thickness.
TextStyle goldLettering(double size) {
    TextStyle style;
    style.face = Face::Black;
    style.size = size;
    style.fill = goldLight();
    style.gradient = true;
    style.fillBottom = gold().darker(0.15);
    style.outline = size * 0.045;
    style.outlineColor = Rgb::hex(0x3a2405);
    style.shadow = size * 0.09;
    return style;
}

// Filled and then stroked in the same colour, since the round joins of the stroke soften the
// triangle's corners. The stroke adds size * 0.06 all round.
void drawPlaySymbol(cairo_t* cr, double cx, double cy, double size, const Rgb& color) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - size * 0.3, cy - size * 0.4);
    cairo_line_to(cr, cx + size * 0.42, cy);
    cairo_line_to(cr, cx - size * 0.3, cy + size * 0.4);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.12);
    setColor(cr, color);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void drawArrowSymbol(cairo_t* cr, double cx, double cy, double size, bool left, const Rgb& color) {
    // Mirrors the chevron about cx. At size 50 the tip lies 11 to one side and the arms start 11
    // to the other.
    double s = left ? -1 : 1;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * size * 0.22, cy - size * 0.4);
    cairo_line_to(cr, cx + s * size * 0.22, cy);
    cairo_line_to(cr, cx - s * size * 0.22, cy + size * 0.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.16);
    setColor(cr, color);
    cairo_stroke(cr);
}

}  // namespace assets
