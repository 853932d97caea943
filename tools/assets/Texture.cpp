/*
 * Computes seamless noise and a cloth tile from arithmetic alone, so a seed always gives the same
 * pixels. tilingNoise blends hashed lattice values, and clothTile sums several scales of it into a
 * brightness that multiplies the base colour.
 */
#include "Texture.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {
// Unsigned arithmetic wraps by definition, which the hash needs. The low 24 bits over their
// maximum give 0 to 1 inclusive.
double latticeValue(int ix, int iy, unsigned seed) {
    unsigned h = static_cast<unsigned>(ix) * 374761393u + static_cast<unsigned>(iy) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / 16777215.0;
}

double smooth(double t) { return t * t * (3 - 2 * t); }

unsigned char channel(double v) { return static_cast<unsigned char>(std::clamp(std::lround(v * 255), 0L, 255L)); }
}  // namespace

double tilingNoise(double x, double y, int period, int cells, unsigned seed) {
    double cell = static_cast<double>(period) / cells;
    double fx = x / cell, fy = y / cell;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    double tx = smooth(fx - x0), ty = smooth(fy - y0);
    auto at = [&](int ix, int iy) {
        // The second modulo brings negatives into range: with 4 cells, -1 becomes 3 and 4 becomes
        // 0, so opposite edges share values.
        return latticeValue(((ix % cells) + cells) % cells, ((iy % cells) + cells) % cells, seed);
    };
    double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

Picture clothTile(int size, const Rgb& base, unsigned seed) {
    Picture tile(size, size);
    cairo_surface_flush(tile.surface());
    unsigned char* data = cairo_image_surface_get_data(tile.surface());
    int stride = cairo_image_surface_get_stride(tile.surface());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double mottle = tilingNoise(x, y, size, 4, seed) * 0.5 + tilingNoise(x, y, size, 16, seed + 1) * 0.5;
            double grain = tilingNoise(x, y, size, size / 2, seed + 2);
            // Woven threads: a fine crossing pattern that repeats within the tile.
            double weave = 0.5 + 0.25 * std::sin(2 * M_PI * x * 64 / size) * std::sin(2 * M_PI * y * 64 / size);
            // The terms add at most 0.08, 0.07 and 0.015 either way, so light runs from 0.735 to
            // 1.065; channel clamps any overshoot.
            double light = 0.9 + (mottle - 0.5) * 0.16 + (grain - 0.5) * 0.14 + (weave - 0.5) * 0.06;
            // Bytes run blue, green, red, alpha, as in a little-endian ARGB32 surface. Full alpha
            // means no premultiplying.
            unsigned char* p = data + y * stride + x * 4;
            p[0] = channel(base.b * light);
            p[1] = channel(base.g * light);
            p[2] = channel(base.r * light);
            p[3] = 255;
        }
    }
    cairo_surface_mark_dirty(tile.surface());
    return tile;
}

}  // namespace assets
