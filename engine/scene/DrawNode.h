#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// Shapes drawn in the node's own space: filled and outlined rectangles and lines of a width.
// The shapes stay until clear(); the node's displayed tint and opacity apply on top of each
// shape's own colour.
class DrawNode : public Node {
public:
    static DrawNode* create();
    std::string getTypeName() const override { return "DrawNode"; }

    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // Outlined with the line width, the outline centred on the rectangle's edges.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // A line of the line width, with square ends.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // A line `radius` wide on each side.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void clear();

    void setLineWidth(float width) { _lineWidth = width; }
    float getLineWidth() const { return _lineWidth; }

    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    DrawNode() = default;

private:
    void addQuad(const Vec2 (&corners)[4], const Color4F& color);

    float _lineWidth = 1.f;
    std::vector<Vertex> _localVertices;
    std::vector<uint16_t> _indices;
    std::vector<Vertex> _worldVertices;
    friend struct Create;
};

}  // namespace engine
