/*
 * Turns rectangles and lines into quads kept in node space and sends them to the renderer as one
 * untextured batch. Shapes reach addQuad(), which appends to the vertex and index lists; draw()
 * transforms and tints a copy of the vertices each time, so the stored shapes are unaffected by
 * moves and fades of the node.
 */
#include "engine/scene/DrawNode.h"

#include "engine/base/Create.h"

#include <cmath>

namespace engine {

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

void DrawNode::addQuad(const Vec2 (&corners)[4], const Color4F& color) {
    // Indices are 16-bit, so a quad that would take the list past 65535 vertices is dropped
    // silently; 16383 quads fit.
    if (_localVertices.size() + 4 > 0xffff) return;
    const auto base = static_cast<uint16_t>(_localVertices.size());
    const Color4B packed = toColor4B(color);
    for (const Vec2& corner : corners) _localVertices.push_back({corner, Vec2::ZERO, packed});
    for (uint16_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(static_cast<uint16_t>(base + corner));
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    addQuad(corners, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    // Square ends half a width long close the corners.
    for (int i = 0; i < 4; ++i) drawLine(corners[i], corners[(i + 1) % 4], color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, _lineWidth / 2.f, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    const float length = from.distance(to);
    if (length <= 0.f || radius <= 0.f) return;
    // From (0, 0) to (10, 0) with radius 1, along is (1, 0) and across (0, 1), so the quad runs
    // from (-1, -1) to (11, 1).
    const Vec2 along = (to - from) * (radius / length);
    const Vec2 across(-along.y, along.x);
    const Vec2 start = from - along, end = to + along;
    const Vec2 corners[4] = {start - across, end - across, end + across, start + across};
    addQuad(corners, color);
}

void DrawNode::clear() {
    _localVertices.clear();
    _indices.clear();
}

void DrawNode::draw(Renderer* renderer, const DrawState& state) {
    if (_indices.empty() || state.opacity <= 0.f) return;
    _worldVertices.resize(_localVertices.size());
    for (size_t i = 0; i < _localVertices.size(); ++i) {
        const Vertex& local = _localVertices[i];
        // Alpha is scaled by the opacity alone; tint.a repeats that opacity and would count it
        // twice.
        _worldVertices[i] = {
            state.transform.apply(local.position), Vec2::ZERO,
            toColor4B(Color4F(local.color.r / 255.f * state.tint.r, local.color.g / 255.f * state.tint.g,
                              local.color.b / 255.f * state.tint.b, local.color.a / 255.f * state.opacity))};
    }
    renderer->drawTriangles(nullptr, _worldVertices, _indices);
}

}  // namespace engine
