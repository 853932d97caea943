/*
 * Draws a panel from back to front: the solid fill, then the background picture. With clipping on,
 * visit puts a ClippingRenderer in front of the given renderer for the whole visit, so the panel's
 * drawing and its children's pass through the cut. The picture is stretched again after a load, a
 * copy or a change of size.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Create.h"
#include "engine/ui/ClippingRenderer.h"

namespace engine::ui {

Layout* Layout::create() { return createAutoreleased<Layout>(); }

bool Layout::init() {
    if (!Widget::init()) return false;
    // ScrollView's offsets count on this anchor: its inner container is a Layout whose position
    // has to be its lower-left corner.
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

void Layout::visit(Renderer* renderer, const DrawState& parentState) {
    if (!_clippingEnabled || !renderer) {
        Widget::visit(renderer, parentState);
        return;
    }
    Rect frame = childState(parentState).transform.apply(Rect(0.f, 0.f, _contentSize.width, _contentSize.height));
    // The clipper lives only for this visit, so nothing drawn may keep a pointer to it. A clipping
    // panel inside another gets the outer clipper as its renderer and is cut to both frames.
    ClippingRenderer clipped(renderer, frame);
    Widget::visit(&clipped, parentState);
}

void Layout::setBackGroundImage(const std::string& file, TextureResType type) {
    _backGroundImage.load(file, type);
    _backGroundImage.layout(_contentSize, true, 1.f);
}

void Layout::onSizeChanged() {
    Widget::onSizeChanged();
    _backGroundImage.layout(_contentSize, true, 1.f);
}

void Layout::draw(Renderer* renderer, const DrawState& state) {
    drawBackGroundColor(renderer, state);
    _backGroundImage.draw(renderer, state);
}

void Layout::drawBackGroundColor(Renderer* renderer, const DrawState& state) {
    if (_colorType != BackGroundColorType::SOLID) return;
    // Both opacities multiply: a state opacity of 0.5 with a fill opacity of 51 gives 0.5 * 0.2 =
    // 0.1.
    float opacity = state.opacity * (_backGroundOpacity / 255.f);
    if (opacity <= 0.f) return;
    // The panel's own colour property tints everything in it; the fill colour is the panel's look.
    Color4F color(state.tint.r * _backGroundColor.r / 255.f, state.tint.g * _backGroundColor.g / 255.f,
                  state.tint.b * _backGroundColor.b / 255.f, opacity);
    renderer->drawSolidRect(state.transform, _contentSize, toColor4B(color));
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copySpecialProperties(const Widget* model) {
    auto* panel = dynamic_cast<const Layout*>(model);
    if (!panel) return;
    _colorType = panel->_colorType;
    _backGroundColor = panel->_backGroundColor;
    _backGroundOpacity = panel->_backGroundOpacity;
    _clippingEnabled = panel->_clippingEnabled;
    _backGroundImage.copyFrom(panel->_backGroundImage);
    _backGroundImage.layout(_contentSize, true, 1.f);
}

}  // namespace engine::ui
