#include "engine/render/Renderer.h"

#include "engine/platform/Image.h"

namespace engine {

bool Renderer::saveFrame(const std::string& path) const {
    Image* frame = captureFrame();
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
