/*
 * Cuts triangles to a rectangle before handing them to the target renderer. A batch that lies
 * wholly inside is passed on as it is; otherwise drawTriangles runs each triangle through
 * clipAgainst for the four edges in turn. Corners made by a cut come from interpolate, and what
 * remains of a triangle is split into triangles again.
 */
#include "engine/ui/ClippingRenderer.h"

#include <cmath>
#include <cstdint>

namespace engine::ui {

namespace {

// Position, texture coordinates and colour move by the same t, from a at 0 to b at 1, so a cut
// does not shift the picture on the triangle.
Vertex interpolate(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto channel = [&mix](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(mix(x, y))); };
    Vertex v;
    v.position = {mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
    v.texCoord = {mix(a.texCoord.x, b.texCoord.x), mix(a.texCoord.y, b.texCoord.y)};
    v.color = {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
               channel(a.color.a, b.color.a)};
    return v;
}

// One edge of the clip rectangle: keeps the points where `distance` is not negative.
template <typename Distance>
std::vector<Vertex> clipAgainst(const std::vector<Vertex>& polygon, Distance distance) {
    std::vector<Vertex> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& current = polygon[i];
        const Vertex& next = polygon[(i + 1) % polygon.size()];
        float dc = distance(current.position), dn = distance(next.position);
        if (dc >= 0.f) out.push_back(current);
        // The edge is crossed when just one end is negative, so dc - dn cannot be zero. With dc =
        // 3 and dn = -1, t is 0.75. A point exactly on the edge can come out twice, which only
        // adds a triangle without area.
        if ((dc >= 0.f) != (dn >= 0.f)) out.push_back(interpolate(current, next, dc / (dc - dn)));
    }
    return out;
}

}  // namespace

void ClippingRenderer::drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices,
                                     const std::vector<uint16_t>& indices) {
    bool allInside = true;
    for (const Vertex& v : vertices) allInside = allInside && _clip.containsPoint(v.position);
    // The rectangle is convex, so a triangle whose corners are all inside cannot reach out of it.
    if (allInside) {
        _target->drawTriangles(texture, vertices, indices);
        return;
    }
    std::vector<Vertex> outVertices;
    std::vector<uint16_t> outIndices;
    const float minX = _clip.getMinX(), maxX = _clip.getMaxX(), minY = _clip.getMinY(), maxY = _clip.getMaxY();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector<Vertex> polygon = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        polygon = clipAgainst(polygon, [minX](const Vec2& p) { return p.x - minX; });
        polygon = clipAgainst(polygon, [maxX](const Vec2& p) { return maxX - p.x; });
        polygon = clipAgainst(polygon, [minY](const Vec2& p) { return p.y - minY; });
        polygon = clipAgainst(polygon, [maxY](const Vec2& p) { return maxY - p.y; });
        if (polygon.size() < 3) continue;
        if (outVertices.size() + polygon.size() > UINT16_MAX) {
            // The indices are 16-bit: hand on what is gathered before it overflows.
            _target->drawTriangles(texture, outVertices, outIndices);
            outVertices.clear();
            outIndices.clear();
        }
        // Read after the possible hand-over above, so indices start from 0 again once the arrays
        // are emptied.
        auto first = static_cast<uint16_t>(outVertices.size());
        outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
        // Fans out from the first point, which works because a clipped triangle stays convex: five
        // points give (0,1,2), (0,2,3) and (0,3,4).
        for (size_t k = 1; k + 1 < polygon.size(); ++k) {
            outIndices.push_back(first);
            outIndices.push_back(static_cast<uint16_t>(first + k));
            outIndices.push_back(static_cast<uint16_t>(first + k + 1));
        }
    }
    if (!outIndices.empty()) _target->drawTriangles(texture, outVertices, outIndices);
}

}  // namespace engine::ui
