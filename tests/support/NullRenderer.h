#pragma once

#include "engine/render/Renderer.h"

namespace testing_support {

// Draws nothing; counts what it was asked to draw, for unit tests and headless runs that need
// no pictures.
class NullRenderer : public engine::Renderer {
public:
    void beginFrame(const engine::AffineTransform&, const engine::Size&, const engine::Color4B&) override { ++_frames; }
    void drawTriangles(engine::Texture2D*, const std::vector<engine::Vertex>& vertices,
                       const std::vector<uint16_t>& indices) override {
        ++_drawCalls;
        _vertices += vertices.size();
        _triangles += indices.size() / 3;
    }
    void endFrame() override { completeCaptures(); }

    long frames() const { return _frames; }
    long drawCalls() const { return _drawCalls; }
    long vertices() const { return _vertices; }
    long triangles() const { return _triangles; }
    void resetCounts() { _frames = _drawCalls = _vertices = _triangles = 0; }

private:
    long _frames = 0;
    long _drawCalls = 0;
    long _vertices = 0;
    long _triangles = 0;
};

}  // namespace testing_support
