/*
 * Runs one-off effects on a node within the same start, step and update cycle as timed actions. A
 * step is passed on as update(1), which calls execute() the first time after a start and ignores
 * later calls. startWithTarget() has to come first, since it sets the target and rearms the
 * action.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
template <typename T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float /*dt*/) { update(1.f); }

void ActionInstant::update(float /*time*/) {
    if (_done) return;
    // Set before execute(), so an update() arriving from inside the effect cannot run it twice.
    _done = true;
    execute();
}

Show* Show::create() { return autoreleased(new Show()); }
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::execute() { if (_target) _target->setVisible(true); }

Hide* Hide::create() { return autoreleased(new Hide()); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::execute() { if (_target) _target->setVisible(false); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->_cleanup = cleanup;
    return autoreleased(action);
}
RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }
// Removal has no opposite, so the reverse removes again with the same cleanup flag.
RemoveSelf* RemoveSelf::reverse() const { return create(_cleanup); }
void RemoveSelf::execute() { if (_target) _target->removeFromParentAndCleanup(_cleanup); }

CallFunc* CallFunc::create(const std::function<void()>& function) {
    auto* action = new CallFunc();
    action->_function = function;
    return autoreleased(action);
}
CallFunc* CallFunc::clone() const { return create(_function); }
CallFunc* CallFunc::reverse() const { return create(_function); }
void CallFunc::execute() {
    if (_function) _function();
}

}  // namespace engine
