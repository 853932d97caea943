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
    double bx = pad, by = pad - 1, bw = w - 2 * pad, bh = h - 2 * pad - 2;
    if (pressed) by += 2;
    double r = look.radius < 0 ? bh / 2 : look.radius;
    Rgb base = pressed ? look.color.darker(0.18) : look.color;
    if (!pressed) softShadow(cr, roundedRectPath(bx, by, bw, bh, r), 0, 2.5, 5, Rgb::hex(0x000000, 0.55));
    // Dark rim, then the body inside it.
    roundedRect(cr, bx, by, bw, bh, r);
    setColor(cr, base.darker(0.55));
    cairo_fill(cr);
    roundedRect(cr, bx + 2, by + 2, bw - 4, bh - 4, r - 2);
    verticalGradient3(cr, by, by + bh, base.lighter(0.35), base, 0.5, base.darker(0.25));
    cairo_fill(cr);
    gloss(cr, bx + 3, by + 3, bw - 6, bh - 6, r - 3, pressed ? 0.18 : 0.32);
    roundedRect(cr, bx + 2.5, by + 2.5, bw - 5, bh - 5, r - 2.5);
    setColor(cr, Rgb::hex(0xffffff, 0.25));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (look.decor) look.decor(cr, bx, by, bw, bh, pressed);
    if (!look.label.empty()) {
        TextStyle text;
        text.face = Face::Black;
        text.size = look.labelSize > 0 ? look.labelSize : bh * 0.46;
        text.maxWidth = bw - 2 * r * 0.6 - std::abs(look.labelShift) - 8;
        text.fill = Rgb::hex(0xffffff);
        text.outline = 1.6;
        text.outlineColor = base.darker(0.6);
        text.shadow = 3;
        text.shadowColor = Rgb::hex(0x000000, 0.45);
        drawText(cr, look.label, w / 2 + look.labelShift, by + bh / 2, text);
    }
}

void addButtonPair(ArtSet& art, const std::string& sheet, const std::string& name, int w, int h,
                   const ButtonLook& look) {
    for (bool pressed : {false, true}) {
        Picture p(w, h);
        drawButton(p.cr(), w, h, look, pressed);
        art.addFrame(sheet, name + (pressed ? "_on.png" : ".png"), std::move(p));
    }
}

void addRoundButtonPair(ArtSet& art, const std::string& sheet, const std::string& name, int size, const Rgb& color,
                        const ButtonDecor& decor) {
    ButtonLook look(color);
    look.decor = decor;
    addButtonPair(art, sheet, name, size, size, look);
}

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
