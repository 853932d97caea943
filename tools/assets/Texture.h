#pragma once

#include "Color.h"
#include "Picture.h"

namespace assets {

// Smooth noise in 0..1 that repeats every `period` pixels in both directions (so tiles are
// seamless), built from a lattice of `cells` × `cells` random values.
double tilingNoise(double x, double y, int period, int cells, unsigned seed);

// A seamless cloth tile: `base` colour with woven grain and soft mottling.
Picture clothTile(int size, const Rgb& base, unsigned seed);

}  // namespace assets
