/*
 * Gives layers the window's size, read once at init, and fills coloured ones with a solid
 * rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/render/QuadBatch.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleased<LayerColor>(&LayerColor::initWithColor, color, width, height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The colour is stored as the node's own tint and opacity, so draw() receives it already
    // multiplied by the ancestors' values. The children inherit both as well. The default colour
    // has alpha 0, so such a layer draws nothing.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer* renderer, const DrawState& state) {
    if (state.opacity <= 0.f) return;
    renderer->drawSolidRect(state.transform, _contentSize, QuadBatch::colorOf(state));
}

}  // namespace engine
