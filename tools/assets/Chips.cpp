/*
 * Draws casino chips with cairo, flat from above or slanted from the side, and fills the chip
 * sheet with one picture per denomination plus a blank icon. A static table supplies value and
 * colours, and the drawing functions scale nearly all their measures from the radius. Both work
 * between cairo_save and cairo_restore, so the caller's matrix, source and line settings survive,
 * but the current path does not.
 */
#include "Chips.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "ArtSet.h"
#include "Draw.h"
#include "Text.h"

namespace assets {

namespace {
constexpr int kChipSize = 80;
constexpr int kStripes = 8;
}  // namespace

const std::vector<ChipStyle>& chipStyles() {
    static const std::vector<ChipStyle> styles = {
        {10, Rgb::hex(0x1e66d0), Rgb::hex(0xffffff)},     {25, Rgb::hex(0x1f9d48), Rgb::hex(0xffffff)},
        {50, Rgb::hex(0xee7a12), Rgb::hex(0xffffff)},     {100, Rgb::hex(0x22222a), Rgb::hex(0xf2f2f2)},
        {250, Rgb::hex(0xe5488e), Rgb::hex(0xffffff)},    {500, Rgb::hex(0x6c2bb5), Rgb::hex(0xffe36e)},
        {1000, Rgb::hex(0xf2c418), Rgb::hex(0x2a2a2a)},   {2500, Rgb::hex(0x14a6a6), Rgb::hex(0xffffff)},
        {5000, Rgb::hex(0xb8261e), Rgb::hex(0xffe36e)},   {10000, Rgb::hex(0x6e7f96), Rgb::hex(0xffffff)},
        {25000, Rgb::hex(0x8cc63f), Rgb::hex(0x1d3b10)},  {50000, Rgb::hex(0x7a1f3d), Rgb::hex(0xf5d0a0)},
        {100000, Rgb::hex(0xf3e6c4), Rgb::hex(0xb8860b)},
    };
    return styles;
}

// Matches the value exactly and throws for anything not in the table, 0 included. The reference
// points into the static table, so it stays valid after the call.
const ChipStyle& chipStyle(int value) {
    for (const ChipStyle& s : chipStyles())
        if (s.value == value) return s;
    throw std::runtime_error("no chip of value " + std::to_string(value));
}

// Below 1000 the number is printed as it is, and whole thousands lose their zeros. Otherwise one
// decimal is cut, not rounded: 2500 gives 2 and 500 / 100 = 5, so "2.5K", while 1250 would read
// "1.2K".
std::string chipLabel(int value) {
    if (value < 1000) return std::to_string(value);
    if (value % 1000 == 0) return std::to_string(value / 1000) + "K";
    return std::to_string(value / 1000) + "." + std::to_string(value % 1000 / 100) + "K";
}

// The layers go from back to front, each covering part of the one before. The context must draw on
// an image surface, because softShadow reads the target's pixel size.
void drawChip(cairo_t* cr, const ChipStyle& style, double cx, double cy, double r, bool printValue) {
    cairo_save(cr);
    softShadow(cr, circlePath(cx, cy, r), 0, r * 0.05, r * 0.1, Rgb::hex(0x000000, 0.55));
    // Body with a soft light from the top left.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    radialGradient(cr, cx - r * 0.35, cy - r * 0.4, r * 1.6, style.body.lighter(0.25), style.body.darker(0.3));
    cairo_fill(cr);
    // Edge stripes.
    for (int i = 0; i < kStripes; ++i) {
        // Eight stripes sit 45 degrees apart, each 0.32 radians (about 18 degrees) wide at the
        // rim.
        double a = i * 2 * M_PI / kStripes;
        double half = 0.16;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * 0.98, a - half, a + half);
        // Running the inner arc backwards joins the two arcs into one closed band; with the same
        // direction the outline would cross itself.
        cairo_arc_negative(cr, cx, cy, r * 0.74, a + half * 0.9, a - half * 0.9);
        cairo_close_path(cr);
        setColor(cr, style.stripe.withAlpha(0.95));
        cairo_fill(cr);
    }
    // Dashed inner ring and the inlay.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.66, 0, 2 * M_PI);
    double dash[] = {r * 0.12, r * 0.09};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, r * 0.05);
    setColor(cr, style.stripe.withAlpha(0.85));
    cairo_stroke(cr);
    // Dashes off again, or the inlay outline and the rim line would be broken up too.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.58, 0, 2 * M_PI);
    radialGradient(cr, cx - r * 0.2, cy - r * 0.25, r * 0.9, style.body.lighter(0.45), style.body.lighter(0.05));
    cairo_fill_preserve(cr);
    setColor(cr, style.body.darker(0.35));
    cairo_set_line_width(cr, r * 0.03);
    cairo_stroke(cr);
    // Rim line.
    cairo_new_path(cr);
    // Half a unit inside r, so the one-unit line ends exactly at the chip's radius.
    cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * M_PI);
    setColor(cr, style.body.darker(0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (printValue && style.value > 0) {
        std::string label = chipLabel(style.value);
        TextStyle text;
        text.face = Face::Black;
        text.size = r * (label.size() <= 2 ? 0.62 : 0.5);
        text.maxWidth = r * 0.98;
        // Weighted brightness picks dark or white lettering. The 1000 chip comes to about 0.75 and
        // gets dark text; the 50 chip comes to about 0.57 and gets white.
        bool lightBody = style.body.r * 0.3 + style.body.g * 0.59 + style.body.b * 0.11 > 0.62;
        text.fill = lightBody ? style.body.darker(0.8) : Rgb::hex(0xffffff);
        text.outline = r * 0.035;
        text.outlineColor = lightBody ? style.body.lighter(0.6) : style.body.darker(0.55);
        drawText(cr, label, cx, cy, text);
    }
    cairo_restore(cr);
}

void drawChipSide(cairo_t* cr, const ChipStyle& style, double cx, double cy, double r) {
    const double squash = 0.42, edge = r * 0.22;
    cairo_save(cr);
    // Edge band, shaded as a cylinder: lit from the left, darker to the right.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx - r, cy + edge);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + edge);
    cairo_scale(cr, 1, squash);
    // With y growing downwards, going from M_PI back to 0 passes through the bottom, so this
    // traces the front edge from left to right. The path keeps its squashed points after the
    // restore, which undoes only the matrix.
    cairo_arc_negative(cr, 0, 0, r, M_PI, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + r, cy);
    cairo_close_path(cr);
    cairo_pattern_t* band = cairo_pattern_create_linear(cx - r, 0, cx + r, 0);
    Rgb lit = style.body.lighter(0.15), mid = style.body.darker(0.1), shade = style.body.darker(0.55);
    cairo_pattern_add_color_stop_rgba(band, 0, mid.r, mid.g, mid.b, 1);
    cairo_pattern_add_color_stop_rgba(band, 0.3, lit.r, lit.g, lit.b, 1);
    cairo_pattern_add_color_stop_rgba(band, 1, shade.r, shade.g, shade.b, 1);
    cairo_set_source(cr, band);
    cairo_pattern_destroy(band);
    // The path is kept because the clip below needs the same band shape; cairo_clip then clears
    // it, so the stripes start on an empty path.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Stripes around the edge, narrower towards the sides as the edge turns away.
    for (int i = 0; i < 6; ++i) {
        // Stripe centres lie at 15, 45, 75, 105, 135 and 165 degrees round the visible half. The
        // cosine crowds them towards the sides and the sine narrows them there; the extra 1 keeps
        // the outer ones visible.
        double a = M_PI * (i + 0.5) / 6;
        double x = cx - r * std::cos(a), w = r * 0.16 * std::sin(a) + 1;
        cairo_rectangle(cr, x - w / 2, cy, w, edge + r * squash + 1);
    }
    setColor(cr, style.stripe.withAlpha(0.9));
    cairo_fill(cr);
    cairo_restore(cr);
    // Top face.
    cairo_save(cr);
    // The squash applies only while the path is built. Gradient and stroke come after the restore,
    // so the ring further down keeps an even line width.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, squash);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    radialGradient(cr, cx - r * 0.3, cy - r * 0.2, r * 1.3, style.body.lighter(0.3), style.body.darker(0.1));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, squash);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 0.62, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, style.stripe.withAlpha(0.8));
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void addChips(ArtSet& art) {
    for (const ChipStyle& style : chipStyles()) {
        Picture chip(kChipSize, kChipSize);
        // Radius 37.5 around (40, 39.5) covers 2.5 to 77.5 across and 2 to 77 down, leaving a
        // little more room below for the shadow. Change these numbers together with kChipSize.
        drawChip(chip.cr(), style, 40, 39.5, 37.5);
        art.addFrame("sheets/chips", "chip_" + std::to_string(style.value) + ".png", std::move(chip));
    }
    Picture icon(kChipSize, kChipSize);
    drawChip(icon.cr(), {0, Rgb::hex(0x8d8d8d), Rgb::hex(0xf0f0f0)}, 40, 39.5, 37.5, false);
    art.addFrame("sheets/chips", "chip_icon.png", std::move(icon));
}

}  // namespace assets
