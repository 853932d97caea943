#include "engine/scene/MenuItem.h"

#include "engine/base/Create.h"

namespace engine {

MenuItem* MenuItem::create(const Callback& callback) {
    return createAutoreleased<MenuItem>(&MenuItem::initWithCallback, callback);
}

bool MenuItem::initWithCallback(const Callback& callback) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _callback = callback;
    return Node::init();
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The callback may take the item off the screen; it lives until the call is over.
    retain();
    Callback callback = _callback;
    callback(this);
    release();
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(Vec2::ZERO, _contentSize).containsPoint(local);
}

}  // namespace engine
