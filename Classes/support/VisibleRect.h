#pragma once

#include "engine/base/Geometry.h"

// Named points of the part of the design area that the screen shows, as the engine reports it
// at the moment of the call; screens place their scene files at them.
class VisibleRect {
public:
    static engine::Vec2 center();
    static engine::Vec2 left();
    static engine::Vec2 right();
    static engine::Vec2 top();
    static engine::Vec2 bottom();
    static engine::Vec2 leftTop();
    static engine::Vec2 rightTop();
    static engine::Vec2 leftBottom();
    static engine::Vec2 rightBottom();
    static float getVisibleWidth();
    static float getVisibleHeight();

private:
    // The visible area's point at fractions (fx, fy) of its width and height from the bottom left.
    static engine::Vec2 at(float fx, float fy);
};
