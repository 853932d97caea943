#include "platform/desktop/SingleTouch.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"

namespace desktop {

using engine::EventTouch;

namespace {

// A single-touch game hears every contact as the same finger.
constexpr int kTouchId = 0;

void dispatch(EventTouch::EventCode code, engine::Touch* touch) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouchEvent(code, touch);
}

}  // namespace

SingleTouch::~SingleTouch() = default;

void SingleTouch::down(const engine::Vec2& where) {
    _touch = engine::Touch::create(kTouchId, where);
    dispatch(EventTouch::EventCode::BEGAN, _touch);
}

void SingleTouch::moveTo(const engine::Vec2& where) {
    if (where == _touch->getLocation()) return;
    _touch->moveTo(where);
    dispatch(EventTouch::EventCode::MOVED, _touch);
}

void SingleTouch::up(const engine::Vec2& where) {
    moveTo(where);
    lift(EventTouch::EventCode::ENDED);
}

void SingleTouch::cancel() {
    if (_touch) lift(EventTouch::EventCode::CANCELLED);
}

void SingleTouch::lift(EventTouch::EventCode code) {
    // Cleared before dispatching, so a listener that reacts by starting another touch finds none down.
    const engine::RefPtr<engine::Touch> touch = std::move(_touch);
    dispatch(code, touch);
}

}  // namespace desktop
