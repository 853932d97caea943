/*
 * Maps design coordinates onto the frame with one uniform scale. Changing the frame size, the
 * design size or the policy recomputes that scale through updateScale(), and the visible area and
 * both transforms are derived from it on demand. The context attributes are shared by the whole
 * process, not held per view.
 */
#include "engine/core/View.h"

#include "engine/base/Create.h"

#include <algorithm>

namespace engine {

namespace {
GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}
}  // namespace

View* View::create(const std::string& name) { return createAutoreleased<View>(name); }

bool View::init(const std::string& name) {
    _name = name;
    return true;
}

// Takes just the size of the rect; its origin has no effect.
View* View::createWithRect(const std::string& name, const Rect& rect) {
    View* view = create(name);
    view->setFrameSize(rect.size.width, rect.size.height);
    return view;
}

void View::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.f || height <= 0.f) return;
    _designSize = Size(width, height);
    _policy = policy;
    updateScale();
}

void View::updateScale() {
    if (_designSize.width <= 0.f || _designSize.height <= 0.f) return;
    float sx = _frameSize.width / _designSize.width;
    float sy = _frameSize.height / _designSize.height;
    // A 960x640 design on a 1280x720 frame gives ratios 1.333 and 1.125: NO_BORDER takes 1.333,
    // SHOW_ALL 1.125.
    float scale = _policy == ResolutionPolicy::NO_BORDER ? std::max(sx, sy) : std::min(sx, sy);
    _scaleX = _scaleY = scale;
}

Size View::getVisibleSize() const {
    if (_policy != ResolutionPolicy::NO_BORDER) return _designSize;
    return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
}

Vec2 View::getVisibleOrigin() const {
    if (_policy != ResolutionPolicy::NO_BORDER) return Vec2::ZERO;
    Size visible = getVisibleSize();
    // In that NO_BORDER case 960x540 is visible, so the origin is (0, 50).
    return Vec2((_designSize.width - visible.width) / 2.f, (_designSize.height - visible.height) / 2.f);
}

AffineTransform View::designToFrame() const {
    // The design area is centred on the frame; y flips because pixel rows grow downwards.
    float offsetX = (_frameSize.width - _designSize.width * _scaleX) / 2.f;
    float offsetY = (_frameSize.height - _designSize.height * _scaleY) / 2.f;
    // There offsetY is -66.7, so design y 50 maps to 786.7 - 66.7 = 720, the frame's bottom edge.
    return {_scaleX, 0.f, 0.f, -_scaleY, offsetX, _frameSize.height - offsetY};
}

Vec2 View::frameToDesign(const Vec2& framePoint) const { return designToFrame().inverse().apply(framePoint); }

void View::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }
const GLContextAttrs& View::getGLContextAttrs() { return contextAttrs(); }

}  // namespace engine
