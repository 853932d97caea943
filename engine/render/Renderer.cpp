#include "engine/render/Renderer.h"

#include "engine/platform/Image.h"

namespace engine {

void Renderer::drawSolidRect(const AffineTransform& transform, const Size& size, const Color4B& color) {
    const std::vector<Vertex> vertices = {
        {transform.apply(Vec2(0.f, 0.f)), {}, color},
        {transform.apply(Vec2(size.width, 0.f)), {}, color},
        {transform.apply(Vec2(size.width, size.height)), {}, color},
        {transform.apply(Vec2(0.f, size.height)), {}, color},
    };
    static const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    drawTriangles(nullptr, vertices, indices);
}

bool Renderer::saveFramePicture(const Image* frame, const std::string& path) {
    // A frame is opaque; its alpha channel would only carry blending leftovers.
    return frame && frame->saveToFile(path, false);
}

void Renderer::completeCaptures() {
    if (_captures.empty()) return;
    // A callback may ask for another capture; that one waits for the next frame.
    std::vector<CaptureCallback> due;
    due.swap(_captures);
    Image* frame = captureFrame();
    for (const CaptureCallback& callback : due) callback(frame);
}

}  // namespace engine
