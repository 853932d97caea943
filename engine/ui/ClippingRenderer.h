#pragma once

#include "engine/render/Renderer.h"

namespace engine::ui {

// Passes triangles on to another renderer, cut to an axis-aligned rectangle of world space, so a
// scrolling list shows only what lies inside its frame. Clippers nest: an inner one feeds an
// outer one, which cuts again.
class ClippingRenderer : public Renderer {
public:
    ClippingRenderer(Renderer* target, const Rect& clip) : _target(target), _clip(clip) {}

    void beginFrame(const AffineTransform& worldToPixels, const Size& pixelSize, const Color4B& clearColor) override {
        _target->beginFrame(worldToPixels, pixelSize, clearColor);
    }
    void drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices,
                       const std::vector<uint16_t>& indices) override;
    void endFrame() override { _target->endFrame(); }

private:
    Renderer* _target;
    Rect _clip;
};

}  // namespace engine::ui
