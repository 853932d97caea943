/*
 * Turns packed 0xRRGGBB numbers into channel fractions and blends two colours linearly, which
 * lighter() and darker() build on.
 */
#include "Color.h"

namespace assets {

Rgb Rgb::hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Rgb Rgb::mix(const Rgb& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

}  // namespace assets
