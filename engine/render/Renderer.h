#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Image;
class Texture2D;

// One corner of a drawn triangle: position in world (design) space, texture coordinates in
// texels of the bound texture (ignored when untextured), and the premultiplied-free vertex colour
// that tints the texel and carries the displayed opacity in alpha.
struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color;
};

// What the scene graph feeds when it draws: textured or solid triangles in world space. A backend
// maps world space to its pixels with the view transform given at the start of each frame.
class Renderer {
public:
    virtual ~Renderer() = default;

    // `worldToPixels` maps design coordinates (origin bottom-left, y up) to the backend's pixel
    // grid; `pixelSize` is that grid's size.
    virtual void beginFrame(const AffineTransform& worldToPixels, const Size& pixelSize, const Color4B& clearColor) = 0;
    // Draws triangles: every three indices name one triangle. A null texture draws solid colour.
    virtual void drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices,
                               const std::vector<uint16_t>& indices) = 0;
    virtual void endFrame() = 0;

    // Makes the texture ready to draw (a backend's device copy) as its first draw would, so that a
    // coming screen's pictures can be decoded over the frames before it. `decodedBgra` is its file's
    // texels decoded ahead, as decodePngAsBgra gives them in rows of width x 4 bytes; empty, the
    // backend decodes the file itself. Between frames only; nothing for a backend that keeps no copies.
    virtual void prepareTexture(Texture2D* /*texture*/, const std::vector<uint8_t>& /*decodedBgra*/) {}
    // Whether the texture has a device copy of its current pixels, ready to draw.
    virtual bool hasDeviceCopy(const Texture2D* /*texture*/) const { return false; }
    // The textures whose device copies stay however long they go undrawn, until the next call
    // names others: the pictures the current screen draws at a tap, in that very frame (the
    // transition cover, the store), which would otherwise be decoded again in it.
    virtual void keepDeviceCopies(const std::vector<Texture2D*>& /*textures*/) {}

    // The size in pixels of what the backend draws into; zero for one that draws no pixels.
    virtual Size getOutputSize() const { return Size(); }
    // The target lost the picture it showed (a window uncovered or resized): a backend that
    // draws only what changed draws the next frame whole.
    virtual void forgetShownPicture() {}

    // A solid rectangle from (0, 0) to `size` in the space that `transform` maps to world space:
    // the fill of colour layers and panels.
    void drawSolidRect(const AffineTransform& transform, const Size& size, const Color4B& color);

    // The pixels of the frame drawn last (autoreleased), or null where the backend keeps none.
    virtual Image* captureFrame() const { return nullptr; }
    // captureFrame written to a full path as an opaque PNG; false when there is nothing to save.
    bool saveFrame(const std::string& path) const { return saveFramePicture(captureFrame(), path); }
    // A captured frame (null when there was none) written to a full path as an opaque PNG.
    static bool saveFramePicture(const Image* frame, const std::string& path);

    // Hands the pixels of the next complete frame (null where the backend keeps none) to
    // `callback`, on the main thread, as that frame ends: what a screenshot of "now" shows.
    using CaptureCallback = std::function<void(Image* frame)>;
    void captureNextFrame(const CaptureCallback& callback) { _captures.push_back(callback); }
    bool hasPendingCaptures() const { return !_captures.empty(); }

protected:
    // Backends call this at the end of endFrame, once the frame's pixels are complete.
    void completeCaptures();

private:
    std::vector<CaptureCallback> _captures;
};

}  // namespace engine
