#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Texture2D;
struct DrawState;

// Where a picture lies in its texture, in texels (y down). The size is the picture's upright
// size; a rotated region is stored turned a quarter clockwise, so it covers height x width texels.
struct TextureRegion {
    Rect rect;
    bool rotated = false;
};

// The triangles of one node's textured rectangles, in world space, with one colour. Sprites, the
// nine-slice sprite and labels fill one and hand it to the renderer in a single call.
class QuadBatch {
public:
    explicit QuadBatch(const DrawState& state);

    // The vertex colour a node draws with: its displayed tint, and its displayed opacity in alpha.
    static Color4B colorOf(const DrawState& state);

    // Maps `local` (node space, y up) onto `part` of `region`; `part` is measured in texels from
    // the region's upright top-left corner. Flipping mirrors the picture inside `local`.
    void addQuad(const Rect& local, const TextureRegion& region, const Rect& part, bool flipX = false, bool flipY = false);
    // Maps `local` onto texel rectangle `texels`, which may reach past the texture: along each
    // repeating axis the rectangle is cut at the texture's edges and every piece samples the
    // wrapped texels, because the backends cannot wrap texture coordinates themselves.
    void addTiledQuad(const Rect& local, const Rect& texels, const Size& textureSize, bool repeatX, bool repeatY);

    bool empty() const { return _indices.empty(); }
    void draw(Renderer* renderer, Texture2D* texture) const;

private:
    // Corners in node space and texels: bottom-left, bottom-right, top-right, top-left.
    void addCorners(const Vec2 (&local)[4], const Vec2 (&texels)[4]);

    AffineTransform _toWorld;
    Color4B _color;
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
};

}  // namespace engine
