/*
 * Shared cairo helpers for paths, gradients, shadows, highlights and repeatable random numbers.
 * The path builders only add to the current path and the gradient functions only replace the
 * source, so the caller still has to fill, stroke or paint. softShadow and gloss paint at once and
 * restore the caller's graphics state.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assets {

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side: a 100 by 20 box asked for 15 gets 10, which
    // makes its ends half circles.
    double r = std::min(radius, std::min(w, h) / 2);
    // Without a new sub-path, cairo would draw a line from the previous point to the first corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

PathFn roundedRectPath(double x, double y, double w, double h, double radius) {
    // Captures by value, so the returned function can be used after the arguments are gone.
    return [=](cairo_t* cr) { roundedRect(cr, x, y, w, h, radius); };
}

PathFn circlePath(double cx, double cy, double radius) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
        cairo_close_path(cr);
    };
}

namespace {
void addStop(cairo_pattern_t* p, double at, const Rgb& c) { cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a); }

void useSource(cairo_t* cr, cairo_pattern_t* p) {
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this gives up only the creator's.
    cairo_pattern_destroy(p);
}

// Three box-blur passes along rows then columns approximate a Gaussian blur of an alpha mask.
void blurAlpha(std::vector<double>& a, int w, int h, int radius) {
    if (radius < 1) return;
    std::vector<double> line(std::max(w, h));
    // Blurs `count` lines of `length` cells; `at` maps a line and a position to a cell, so one
    // body serves rows and columns. Each line is copied first because results overwrite the cells
    // still being averaged.
    auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            for (int k = 0; k < length; ++k) line[k] = at(i, k);
            double sum = 0;
            int n = 2 * radius + 1;
            for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(k, 0, length - 1)];
            for (int k = 0; k < length; ++k) {
                at(i, k) = sum / n;
                sum += line[std::clamp(k + radius + 1, 0, length - 1)] - line[std::clamp(k - radius, 0, length - 1)];
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(h, w, [&](int y, int x) -> double& { return a[y * w + x]; });
        pass(w, h, [&](int x, int y) -> double& { return a[y * w + x]; });
    }
}
}  // namespace

void verticalGradient(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, top);
    addStop(p, 1, bottom);
    useSource(cr, p);
}

void verticalGradient3(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& mid, double midAt, const Rgb& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, top);
    addStop(p, midAt, mid);
    addStop(p, 1, bottom);
    useSource(cr, p);
}

void radialGradient(cairo_t* cr, double cx, double cy, double radius, const Rgb& inner, const Rgb& outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(p, 0, inner);
    addStop(p, 1, outer);
    useSource(cr, p);
}

// Draws the path into an alpha mask as large as the target, blurs it and paints the colour through
// it. The offset follows the current matrix, but the blur is in pixels and does not scale. The
// path is built on a separate context, so the caller's own path is untouched.
void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur, const Rgb& color) {
    cairo_surface_t* target = cairo_get_target(cr);
    int w = cairo_image_surface_get_width(target);
    int h = cairo_image_surface_get_height(target);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_set_matrix(m, &matrix);
    cairo_translate(m, dx, dy);
    path(m);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_fill(m);
    cairo_destroy(m);
    // Pending drawing must reach memory before the pixels are read directly; mark_dirty below
    // tells cairo they were changed.
    cairo_surface_flush(mask);

    unsigned char* data = cairo_image_surface_get_data(mask);
    // Rows may be padded, so pixels are addressed by stride and not by width.
    int stride = cairo_image_surface_get_stride(mask);
    std::vector<double> alpha(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) alpha[y * w + x] = data[y * stride + x];
    blurAlpha(alpha, w, h, static_cast<int>(std::lround(blur / 2)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[y * stride + x] = static_cast<unsigned char>(std::clamp(std::lround(alpha[y * w + x]), 0L, 255L));
    cairo_surface_mark_dirty(mask);

    cairo_save(cr);
    // The mask is already in device pixels; keeping the matrix would transform it twice.
    cairo_identity_matrix(cr);
    setColor(cr, color);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double strength) {
    cairo_save(cr);
    // Adds to the current path, so start with an empty one or the leftovers join the clip.
    roundedRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h * 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Every call changes the state, so one extra draw shifts all the numbers after it.
unsigned Random::next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state;
}

// Dividing by 2 to the 32nd gives a fraction below 1: a draw of 2147483648 between 2 and 6 yields
// 4.
double Random::uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

}  // namespace assets
