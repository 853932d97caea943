#pragma once

#include <cairo.h>

#include <functional>

#include "Color.h"

namespace assets {

// Builds a path on a context; drawing helpers take one so they can fill, shadow or stroke it.
using PathFn = std::function<void(cairo_t*)>;

void setColor(cairo_t* cr, const Rgb& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
PathFn roundedRectPath(double x, double y, double w, double h, double radius);
PathFn circlePath(double cx, double cy, double radius);

// Sets a vertical linear gradient from `top` at y0 to `bottom` at y1 as the source.
void verticalGradient(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom);
// Sets a three-stop vertical gradient (top, middle at `midAt` of the way, bottom) as the source.
void verticalGradient3(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& mid, double midAt, const Rgb& bottom);
// Sets a radial gradient from `inner` at the centre to `outer` at `radius` as the source.
void radialGradient(cairo_t* cr, double cx, double cy, double radius, const Rgb& inner, const Rgb& outer);

// Paints a blurred copy of the path's shape, moved by (dx, dy), in `color`: a soft drop shadow or glow.
void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur, const Rgb& color);

// A glossy highlight over the upper part of a rounded shape: white fading out downwards.
void gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double strength);

// A deterministic pseudo-random sequence (xorshift), so that scattered details repeat exactly.
class Random {
public:
    explicit Random(unsigned seed) : _state(seed * 2654435761u + 0x9e3779b9u) {}
    unsigned next();
    // Uniform in [lo, hi).
    double uniform(double lo, double hi);

private:
    unsigned _state;
};

}  // namespace assets
