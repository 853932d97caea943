/*
 * Plays an inner interval action along a bent time line: the wrapper keeps the clock, and each
 * progress value passes through shape() before it reaches the inner action's update().
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    _inner = action;
    return initWithDuration(action->getDuration());
}

// The inner action is started but never stepped, so its own elapsed time stays at 0.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float time) { _inner->update(shape(time)); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseIn>(&EaseIn::initWithAction, action, rate);
}

bool EaseIn::initWithAction(ActionInterval* action, float rate) {
    _rate = rate;
    return ActionEase::initWithAction(action);
}

EaseIn* EaseIn::clone() const { return create(_inner->clone(), _rate); }

// The reciprocal rate bends the curve the other way: with rate 2 progress 0.25 becomes 0.0625,
// with the reverse's 0.5 it becomes 0.5.
EaseIn* EaseIn::reverse() const {
    ActionInterval* inner = _inner->reverse();
    return inner ? create(inner, 1.f / _rate) : nullptr;
}

float EaseIn::shape(float time) const { return std::pow(time, _rate); }

}  // namespace engine
