#pragma once

#include <cstdint>

namespace assets {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;

    static Rgb hex(uint32_t rgb, double alpha = 1.0);
    Rgb withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Moves towards `other` by t (0 keeps this colour, 1 gives `other`), alpha included.
    Rgb mix(const Rgb& other, double t) const;
    Rgb lighter(double t) const { return mix(hex(0xffffff, a), t); }
    Rgb darker(double t) const { return mix(hex(0x000000, a), t); }
};

}  // namespace assets
