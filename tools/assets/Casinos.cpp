/*
 * Holds the fixed table of casino looks, one row per casino, that code drawing casino art or
 * listing it can loop over.
 */
#include "Casinos.h"

namespace assets {

const std::vector<CasinoStyle>& casinoStyles() {
    // Built on the first call and shared afterwards, so references to its rows stay valid. Values
    // follow the field order of CasinoStyle; the five colours share one type, so a swapped pair
    // still compiles. The id becomes part of picture names such as bg_vegas.png.
    static const std::vector<CasinoStyle> styles = {
        {"vegas", "Las Vegas", "LV", Rgb::hex(0x12052a), Rgb::hex(0x6a1b6e), Rgb::hex(0x7b1fa2), Rgb::hex(0xff4fa8),
         Rgb::hex(0x4f2a78), Landmark::Tower},
        {"atlantic", "Atlantic City", "AC", Rgb::hex(0x020b24), Rgb::hex(0x0d4a6b), Rgb::hex(0x0b5394), Rgb::hex(0x3fe0d0),
         Rgb::hex(0x125a86), Landmark::Wheel},
        {"monaco", "Monte Carlo", "MC", Rgb::hex(0x050a1e), Rgb::hex(0x1d2f5e), Rgb::hex(0x1a237e), Rgb::hex(0xf2c14e),
         Rgb::hex(0x1f3f7a), Landmark::Palace},
        {"macau", "Macau", "M", Rgb::hex(0x1a0308), Rgb::hex(0x7a1424), Rgb::hex(0xb71c1c), Rgb::hex(0xffc93c),
         Rgb::hex(0x8a1f2c), Landmark::Lotus},
        {"singapore", "Singapore", "S", Rgb::hex(0x021614), Rgb::hex(0x0e5a4e), Rgb::hex(0x00796b), Rgb::hex(0x7cf29b),
         Rgb::hex(0x0f7062), Landmark::Sands},
        {"dubai", "Dubai", "D", Rgb::hex(0x170a1f), Rgb::hex(0x8a4a1c), Rgb::hex(0x6a1b4d), Rgb::hex(0xffb347),
         Rgb::hex(0x6b2a55), Landmark::Needle},
    };
    return styles;
}

}  // namespace assets
