/*
 * Turns fractions of the visible area into design coordinates; the named points differ only in the
 * fractions they pass to at().
 */
#include "support/VisibleRect.h"

#include "engine/core/Director.h"

engine::Vec2 VisibleRect::at(float fx, float fy) {
    engine::Director* director = engine::Director::getInstance();
    engine::Vec2 origin = director->getVisibleOrigin();
    engine::Size size = director->getVisibleSize();
    // The origin is added because the visible area need not start at (0, 0): with origin (160, 0)
    // and size 960x720, right() gives (1120, 360).
    return {origin.x + size.width * fx, origin.y + size.height * fy};
}

engine::Vec2 VisibleRect::center() { return at(0.5f, 0.5f); }
engine::Vec2 VisibleRect::left() { return at(0.f, 0.5f); }
engine::Vec2 VisibleRect::right() { return at(1.f, 0.5f); }
engine::Vec2 VisibleRect::top() { return at(0.5f, 1.f); }
engine::Vec2 VisibleRect::bottom() { return at(0.5f, 0.f); }
engine::Vec2 VisibleRect::leftTop() { return at(0.f, 1.f); }
engine::Vec2 VisibleRect::rightTop() { return at(1.f, 1.f); }
engine::Vec2 VisibleRect::leftBottom() { return at(0.f, 0.f); }
engine::Vec2 VisibleRect::rightBottom() { return at(1.f, 0.f); }
float VisibleRect::getVisibleWidth() { return engine::Director::getInstance()->getVisibleSize().width; }
float VisibleRect::getVisibleHeight() { return engine::Director::getInstance()->getVisibleSize().height; }
