/*
 * Draws the six casino landmarks as silhouettes and, separately, their night lights. Both
 * functions place a landmark by its middle cx, its ground line base and its height h, and measure
 * in hundredths of h; heights are subtracted from base because y grows downwards. landmarkPath
 * only adds shapes to the current path for the caller to use, while landmarkLights paints at once.
 * The lights repeat coordinates of the silhouettes by hand, so moving a shape means moving its
 * lights too.
 */
#include "Landmarks.h"

#include <cmath>

#include "Draw.h"

namespace assets {

namespace {
void rect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }

// Adds a unit circle under a stretched matrix and restores it at once, so a later stroke has an
// even width. Neither radius may be 0, since cairo rejects a scale of zero and the context stays
// in error.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Starts and closes its own sub-path, so many dots can be collected and painted with one fill.
void dot(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}
}  // namespace

void landmarkPath(cairo_t* cr, Landmark landmark, double cx, double base, double h) {
    // With h = 250 a unit is 2.5, so the shaft top at 72 stands 180 above base. Not all shapes
    // fill the grid: Palace and Sands end at 78, while the strip under Wheel is 180 units wide.
    double u = h / 100;  // the landmark is drawn on a 100-unit tall grid
    switch (landmark) {
        case Landmark::Tower:
            cairo_move_to(cr, cx - 6 * u, base);
            cairo_line_to(cr, cx - 3 * u, base - 72 * u);
            cairo_line_to(cr, cx + 3 * u, base - 72 * u);
            cairo_line_to(cr, cx + 6 * u, base);
            cairo_close_path(cr);
            ellipse(cr, cx, base - 76 * u, 11 * u, 5 * u);
            rect(cr, cx - 8 * u, base - 84 * u, 16 * u, 6 * u);
            cairo_move_to(cr, cx - 1.2 * u, base - 84 * u);
            cairo_line_to(cr, cx, base - 100 * u);
            cairo_line_to(cr, cx + 1.2 * u, base - 84 * u);
            cairo_close_path(cr);
            rect(cr, cx - 40 * u, base - 22 * u, 26 * u, 22 * u);
            rect(cr, cx + 14 * u, base - 30 * u, 24 * u, 30 * u);
            break;
        case Landmark::Wheel:
            // Centre 52 and radius 46 put the rim between 6 and 98, so it just touches the top of
            // the 6-unit ground strip.
            dot(cr, cx, base - 52 * u, 46 * u);
            cairo_move_to(cr, cx - 4 * u, base - 52 * u);
            cairo_line_to(cr, cx - 30 * u, base);
            cairo_line_to(cr, cx + 30 * u, base);
            cairo_line_to(cr, cx + 4 * u, base - 52 * u);
            cairo_close_path(cr);
            rect(cr, cx - 90 * u, base - 6 * u, 180 * u, 6 * u);
            break;
        case Landmark::Palace:
            rect(cr, cx - 60 * u, base - 34 * u, 120 * u, 34 * u);
            // This block starts at 32, two units inside the 34-unit front, and the mast starts at
            // 66 inside the dome that ends at 68. The overlaps keep gaps from showing between the
            // parts.
            rect(cr, cx - 26 * u, base - 50 * u, 52 * u, 18 * u);
            ellipse(cr, cx, base - 50 * u, 22 * u, 18 * u);
            rect(cr, cx - 1.5 * u, base - 78 * u, 3 * u, 12 * u);
            // Mirrors one side tower about cx; its cap is 16 units wide and juts out one unit on
            // either side of the 14-unit shaft.
            for (double side : {-1.0, 1.0}) {
                rect(cr, cx + side * 52 * u - 7 * u, base - 60 * u, 14 * u, 60 * u);
                cairo_move_to(cr, cx + side * 52 * u - 8 * u, base - 60 * u);
                cairo_line_to(cr, cx + side * 52 * u, base - 74 * u);
                cairo_line_to(cr, cx + side * 52 * u + 8 * u, base - 60 * u);
                cairo_close_path(cr);
            }
            break;
        case Landmark::Lotus:
            // One outline, up the left side, over the three tips and down the right. The right
            // half mirrors the left, so a changed control point needs its twin changed too.
            cairo_move_to(cr, cx - 9 * u, base);
            cairo_curve_to(cr, cx - 8 * u, base - 40 * u, cx - 5 * u, base - 48 * u, cx - 6 * u, base - 56 * u);
            cairo_curve_to(cr, cx - 26 * u, base - 66 * u, cx - 30 * u, base - 84 * u, cx - 24 * u, base - 96 * u);
            cairo_curve_to(cr, cx - 12 * u, base - 86 * u, cx - 4 * u, base - 92 * u, cx, base - 100 * u);
            cairo_curve_to(cr, cx + 4 * u, base - 92 * u, cx + 12 * u, base - 86 * u, cx + 24 * u, base - 96 * u);
            cairo_curve_to(cr, cx + 30 * u, base - 84 * u, cx + 26 * u, base - 66 * u, cx + 6 * u, base - 56 * u);
            cairo_curve_to(cr, cx + 5 * u, base - 48 * u, cx + 8 * u, base - 40 * u, cx + 9 * u, base);
            cairo_close_path(cr);
            // Centred on the ground line, so the foot reaches 16 units below base.
            ellipse(cr, cx, base, 34 * u, 16 * u);
            break;
        case Landmark::Sands:
            for (double dx : {-34.0, 0.0, 34.0}) {
                cairo_move_to(cr, cx + (dx - 9) * u, base);
                cairo_line_to(cr, cx + (dx - 7) * u, base - 70 * u);
                cairo_line_to(cr, cx + (dx + 7) * u, base - 70 * u);
                cairo_line_to(cr, cx + (dx + 9) * u, base);
                cairo_close_path(cr);
            }
            // The deck runs from -56 to 62 while the tower tops end at -41 and 41, so it overhangs
            // further on the right.
            cairo_move_to(cr, cx - 56 * u, base - 70 * u);
            cairo_line_to(cr, cx + 62 * u, base - 72 * u);
            cairo_line_to(cr, cx + 52 * u, base - 78 * u);
            cairo_line_to(cr, cx - 48 * u, base - 77 * u);
            cairo_close_path(cr);
            break;
        case Landmark::Needle:
            // The setbacks differ by side: the left edge steps in at 30 and 56, the right edge,
            // traced downwards, steps out at 66 and 40.
            cairo_move_to(cr, cx - 14 * u, base);
            cairo_line_to(cr, cx - 12 * u, base - 30 * u);
            cairo_line_to(cr, cx - 8 * u, base - 32 * u);
            cairo_line_to(cr, cx - 7 * u, base - 56 * u);
            cairo_line_to(cr, cx - 4 * u, base - 58 * u);
            cairo_line_to(cr, cx - 3 * u, base - 78 * u);
            cairo_line_to(cr, cx - 0.8 * u, base - 100 * u);
            cairo_line_to(cr, cx + 0.8 * u, base - 100 * u);
            cairo_line_to(cr, cx + 3 * u, base - 80 * u);
            cairo_line_to(cr, cx + 5 * u, base - 66 * u);
            cairo_line_to(cr, cx + 8 * u, base - 64 * u);
            cairo_line_to(cr, cx + 9 * u, base - 40 * u);
            cairo_line_to(cr, cx + 13 * u, base - 38 * u);
            cairo_line_to(cr, cx + 15 * u, base);
            cairo_close_path(cr);
            break;
    }
}

// Clears any path the caller had begun, then strokes outlines and fills lamps in one colour.
// Stroke and fill each use up the path, so shapes meant for one must be painted before shapes for
// the other are added.
void landmarkLights(cairo_t* cr, Landmark landmark, double cx, double base, double h, const Rgb& light) {
    double u = h / 100;
    cairo_save(cr);
    setColor(cr, light);
    // The floor of 1 takes over when h is below 125, where 0.8 units would be thinner than that.
    cairo_set_line_width(cr, std::max(1.0, 0.8 * u));
    cairo_new_path(cr);
    switch (landmark) {
        case Landmark::Tower:
            ellipse(cr, cx, base - 76 * u, 11 * u, 5 * u);
            cairo_stroke(cr);
            // Lamps climb the shaft from 10 to 65 in steps of 11, staying below its top at 72.
            for (int i = 0; i < 6; ++i) dot(cr, cx, base - (10 + i * 11) * u, 0.9 * u);
            dot(cr, cx, base - 100 * u, 1.4 * u);
            cairo_fill(cr);
            break;
        case Landmark::Wheel:
            dot(cr, cx, base - 52 * u, 44 * u);
            cairo_stroke(cr);
            for (int i = 0; i < 16; ++i) {
                double a = i * M_PI / 8;
                cairo_move_to(cr, cx, base - 52 * u);
                cairo_line_to(cr, cx + 44 * u * std::cos(a), base - 52 * u + 44 * u * std::sin(a));
            }
            // Set after the rim is stroked, so only the 16 spokes get the thinner line.
            cairo_set_line_width(cr, std::max(0.8, 0.35 * u));
            cairo_stroke(cr);
            for (int i = 0; i < 16; ++i) {
                // Half a step of 11.25 degrees puts each lamp between two spokes.
                double a = i * M_PI / 8 + M_PI / 16;
                dot(cr, cx + 45 * u * std::cos(a), base - 52 * u + 45 * u * std::sin(a), 1.6 * u);
            }
            cairo_fill(cr);
            break;
        case Landmark::Palace:
            for (int row = 0; row < 2; ++row)
                for (int i = -5; i <= 5; ++i) rect(cr, cx + i * 10 * u - 2 * u, base - (28 - row * 13) * u, 4 * u, 7 * u);
            cairo_fill(cr);
            ellipse(cr, cx, base - 50 * u, 22 * u, 18 * u);
            cairo_stroke(cr);
            break;
        case Landmark::Lotus:
            for (int i = 0; i < 7; ++i) {
                // Seven lines fan out upwards from a narrow foot: the first runs from -4 to -20,
                // the last from 3.8 to 19. The middle one reaches 92 and the outer ones 87.5,
                // following the curve of the flower.
                cairo_move_to(cr, cx - (20 - i * 6.5) * u, base - 92 * u + std::abs(i - 3) * 1.5 * u);
                cairo_line_to(cr, cx - (4 - i * 1.3) * u, base - 58 * u);
            }
            cairo_stroke(cr);
            for (int i = 0; i < 9; ++i) dot(cr, cx - 24 * u + i * 6 * u, base - 4 * u, 1.2 * u);
            cairo_fill(cr);
            break;
        case Landmark::Sands:
            for (double dx : {-34.0, 0.0, 34.0})
                for (int i = 0; i < 9; ++i) rect(cr, cx + (dx - 5) * u, base - (8 + i * 7) * u, 10 * u, 1.2 * u);
            cairo_fill(cr);
            // Follows the lower edge of the deck, using the same two end points as the silhouette.
            cairo_move_to(cr, cx - 56 * u, base - 70 * u);
            cairo_line_to(cr, cx + 62 * u, base - 72 * u);
            cairo_stroke(cr);
            break;
        case Landmark::Needle:
            // Fourteen short strips run up the middle from 6 to 84; the tip gets its own lamp at
            // 100.
            for (int i = 0; i < 14; ++i) rect(cr, cx - 1 * u, base - (6 + i * 6) * u, 2 * u, 2.6 * u);
            cairo_fill(cr);
            dot(cr, cx, base - 100 * u, 1.5 * u);
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace assets
