#pragma once

#include <cairo.h>

#include "Casinos.h"

namespace assets {

// Adds the landmark's silhouette to the path: standing on (cx, base), `height` tall.
void landmarkPath(cairo_t* cr, Landmark landmark, double cx, double base, double height);
// Draws the landmark's lights (outlines, windows, bulbs) over its filled silhouette.
void landmarkLights(cairo_t* cr, Landmark landmark, double cx, double base, double height, const Rgb& light);

}  // namespace assets
