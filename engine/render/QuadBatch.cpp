#include "engine/render/QuadBatch.h"

#include <cmath>
#include <utility>

#include "engine/render/DrawState.h"

namespace engine {

namespace {
// A point of a region's upright picture (x from its left, y from its top) as a texel.
Vec2 texelOf(const TextureRegion& region, float x, float y) {
    const Rect& r = region.rect;
    if (!region.rotated) return Vec2(r.origin.x + x, r.origin.y + y);
    // Stored a quarter turn clockwise: the upright left column is the stored top row.
    return Vec2(r.origin.x + r.size.height - y, r.origin.y + x);
}

// Cuts [from, to] at multiples of `period` (when repeating); each piece with its wrapped range.
struct Span {
    float from, to, wrappedFrom, wrappedTo;
};
std::vector<Span> splitAtEdges(float from, float to, float period, bool repeat) {
    if (!repeat || period <= 0.f) return {{from, to, from, to}};
    std::vector<Span> spans;
    float start = from;
    while (start < to) {
        float tile = std::floor(start / period);
        float end = std::fmin((tile + 1.f) * period, to);
        float offset = tile * period;
        spans.push_back({start, end, start - offset, end - offset});
        start = end;
    }
    return spans;
}
}  // namespace

QuadBatch::QuadBatch(const DrawState& state) : _toWorld(state.transform), _color(colorOf(state)) {}

Color4B QuadBatch::colorOf(const DrawState& state) {
    return toColor4B(Color4F(state.tint.r, state.tint.g, state.tint.b, state.opacity));
}

void QuadBatch::addQuad(const Rect& local, const TextureRegion& region, const Rect& part, bool flipX, bool flipY) {
    float left = part.getMinX(), right = part.getMaxX(), top = part.getMinY(), bottom = part.getMaxY();
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(top, bottom);
    const Vec2 corners[4] = {{local.getMinX(), local.getMinY()},
                             {local.getMaxX(), local.getMinY()},
                             {local.getMaxX(), local.getMaxY()},
                             {local.getMinX(), local.getMaxY()}};
    const Vec2 texels[4] = {texelOf(region, left, bottom), texelOf(region, right, bottom), texelOf(region, right, top),
                            texelOf(region, left, top)};
    addCorners(corners, texels);
}

void QuadBatch::addTiledQuad(const Rect& local, const Rect& texels, const Size& textureSize, bool repeatX, bool repeatY) {
    if (texels.size.width <= 0.f || texels.size.height <= 0.f) return;
    const float scaleX = local.size.width / texels.size.width;
    const float scaleY = local.size.height / texels.size.height;
    const auto columns = splitAtEdges(texels.getMinX(), texels.getMaxX(), textureSize.width, repeatX);
    const auto rows = splitAtEdges(texels.getMinY(), texels.getMaxY(), textureSize.height, repeatY);
    for (const Span& row : rows) {
        // Texel rows grow downwards, node space upwards: the first texel row is the top edge.
        const float top = local.getMaxY() - (row.from - texels.getMinY()) * scaleY;
        const float bottom = local.getMaxY() - (row.to - texels.getMinY()) * scaleY;
        for (const Span& column : columns) {
            const float left = local.getMinX() + (column.from - texels.getMinX()) * scaleX;
            const float right = local.getMinX() + (column.to - texels.getMinX()) * scaleX;
            const Vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
            const Vec2 pieceTexels[4] = {{column.wrappedFrom, row.wrappedTo},
                                         {column.wrappedTo, row.wrappedTo},
                                         {column.wrappedTo, row.wrappedFrom},
                                         {column.wrappedFrom, row.wrappedFrom}};
            addCorners(corners, pieceTexels);
        }
    }
}

void QuadBatch::addCorners(const Vec2 (&local)[4], const Vec2 (&texels)[4]) {
    // Indices are 16-bit: a pathological tiling (a huge area of a tiny texture) stops there.
    if (_vertices.size() + 4 > 0xffff) return;
    const auto base = static_cast<uint16_t>(_vertices.size());
    for (int i = 0; i < 4; ++i) _vertices.push_back({_toWorld.apply(local[i]), texels[i], _color});
    for (uint16_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(static_cast<uint16_t>(base + corner));
}

void QuadBatch::draw(Renderer* renderer, Texture2D* texture) const {
    if (!empty() && renderer) renderer->drawTriangles(texture, _vertices, _indices);
}

}  // namespace engine
