/*
 * Runs effects that take no time, whether the action is stepped directly or driven through
 * update() by a sequence or spawn. Both paths meet in update(), whose flag lets execute() run once
 * until the next start clears it.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float /*dt*/) { update(1.f); }

// The progress value is ignored, so even update(0) fires the effect. The flag is set before
// execute(), so an effect that leads back into this action cannot run twice.
void ActionInstant::update(float /*time*/) {
    if (_done) return;
    _done = true;
    execute();
}

Show* Show::create() { return createAutoreleased<Show>(); }
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::execute() {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() { return createAutoreleased<Hide>(); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::execute() {
    if (_target) _target->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAutoreleased<RemoveSelf>(&RemoveSelf::initWithCleanup, cleanup);
}

bool RemoveSelf::initWithCleanup(bool cleanup) {
    _cleanup = cleanup;
    return true;
}
RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }
RemoveSelf* RemoveSelf::reverse() const { return create(_cleanup); }
void RemoveSelf::execute() {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

CallFunc* CallFunc::create(const std::function<void()>& function) {
    return createAutoreleased<CallFunc>(&CallFunc::initWithFunction, function);
}

bool CallFunc::initWithFunction(const std::function<void()>& function) {
    _function = function;
    return true;
}
// Copying the function also copies its captures; captured pointers still refer to the same
// objects.
CallFunc* CallFunc::clone() const { return create(_function); }
// A call cannot be undone, so a reversed sequence makes the same call at its mirrored place.
CallFunc* CallFunc::reverse() const { return create(_function); }
void CallFunc::execute() {
    if (_function) _function();
}

}  // namespace engine
