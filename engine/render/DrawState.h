#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// What a parent hands its children while drawing: the accumulated transform and the displayed
// opacity and colour, which children inherit. The renderer's batches read it too.
struct DrawState {
    AffineTransform transform;
    float opacity = 1.f;
    Color4F tint{1.f, 1.f, 1.f, 1.f};
};

}  // namespace engine
