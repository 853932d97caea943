/*
 * Runs actions that last for a time, alone or combined. step() turns elapsed seconds into a
 * progress from 0 to 1 and hands it to update(), where a subclass sets the node's value from what
 * it recorded at its start. Sequence and Spawn pass progress on to their children's update(),
 * while RepeatForever steps its child and so leaves the child's own clock running. Starting must
 * therefore come before any update, and starting again resets an action for another run.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Frame times are summed in binary fractions; this much short of the duration counts as done.
constexpr double kDoneEpsilon = 1e-6;

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Folds a list into nested pairs, left to right; nulls are skipped and a single action is paired
// with an empty delay.
template <typename Pair>
Pair* chain(const std::vector<FiniteTimeAction*>& actions);
}  // namespace

// --- ActionInterval

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.f, duration);
    _elapsed = 0.0;
    return true;
}

// A zero duration is done at once, which keeps step() from dividing by zero.
bool ActionInterval::isDone() const { return _elapsed + kDoneEpsilon >= _duration; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
}

// The last step delivers exactly 1, so the end value is reached whatever the frame times were. The
// elapsed time itself is not capped: 0.53 s of a 0.5 s action stays 0.53, and RepeatForever uses
// the excess.
void ActionInterval::step(float dt) {
    _elapsed += dt;
    float progress = isDone() ? 1.f : static_cast<float>(_elapsed / _duration);
    update(std::clamp(progress, 0.f, 1.f));
}

// --- Sequence

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return createAutoreleased<Sequence>(&Sequence::initWithTwoActions, one, two);
}

bool Sequence::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two || !initWithDuration(one->getDuration() + two->getDuration())) return false;
    _actions[0] = one;
    _actions[1] = two;
    // The share of the whole that belongs to the first action: 1 s followed by 3 s gives 0.25. Two
    // instants give 0, so the sequence goes straight to the second and update() catches up on the
    // first.
    _split = _duration > 0.f ? one->getDuration() / _duration : 0.f;
    return true;
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return chain<Sequence>(actions); }

Sequence* Sequence::clone() const { return createWithTwoActions(_actions[0]->clone(), _actions[1]->clone()); }

// Both the order and the children are reversed: show, then move by (10, 0) becomes move by (-10,
// 0), then hide. Fails with null if either child has no reverse.
Sequence* Sequence::reverse() const {
    FiniteTimeAction* one = _actions[1]->reverse();
    FiniteTimeAction* two = _actions[0]->reverse();
    return one && two ? createWithTwoActions(one, two) : nullptr;
}

// The children are not started here. Each starts when update() reaches it, so the second records
// the position, scale or colour that the first left behind.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _last = -1;
}

// Only the child entered last can still be running; -1 means that none has been entered.
void Sequence::stop() {
    if (_last != -1 && _actions[_last]->getTarget()) _actions[_last]->stop();
    ActionInterval::stop();
}

// Finds the child that owns this moment and rescales the progress to its share. With a split of
// 0.25, time 0.5 falls in the second child at (0.5 - 0.25) / 0.75, about 0.33. The checks on the
// split avoid a division by zero when one child has no length.
void Sequence::update(float time) {
    int found;
    float local;
    if (time < _split) {
        found = 0;
        local = _split > 0.f ? time / _split : 1.f;
    } else {
        found = 1;
        local = _split >= 1.f ? 1.f : (time - _split) / (1.f - _split);
    }

    if (found == 1) {
        // The first action must have run to its end before the second begins, even when a
        // long frame jumped over it entirely.
        if (_last == -1) {
            _actions[0]->startWithTarget(_target);
            _actions[0]->update(1.f);
            _actions[0]->stop();
        } else if (_last == 0) {
            _actions[0]->update(1.f);
            _actions[0]->stop();
        }
    } else if (_last == 1) {
        // Running backwards (a reversed ease, say): undo the second action.
        _actions[1]->update(0.f);
        _actions[1]->stop();
    }

    // Keeps an instant or zero-length child from being updated again. Children get update() rather
    // than step(), so a plain interval child with a length still has 0 elapsed and is not taken
    // for done.
    if (found == _last && _actions[found]->isDone()) return;
    if (found != _last) _actions[found]->startWithTarget(_target);
    _actions[found]->update(local);
    _last = found;
}

// --- Spawn

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return createAutoreleased<Spawn>(&Spawn::initWithTwoActions, one, two);
}

bool Spawn::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) return false;
    float d1 = one->getDuration();
    float d2 = two->getDuration();
    // For halves of 1 s and 3 s the spawn lasts 3 s, and the first half becomes a sequence of 1 s
    // plus a 2 s delay that finishes its real work at progress 1/3.
    initWithDuration(std::max(d1, d2));
    // Padding with a delay makes both halves reach progress 1 together and keeps an instant
    // half inside a sequence, where it runs once.
    if (d1 > d2) two = Sequence::createWithTwoActions(two, DelayTime::create(d1 - d2));
    else if (d2 > d1) one = Sequence::createWithTwoActions(one, DelayTime::create(d2 - d1));
    _one = one;
    _two = two;
    return true;
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return chain<Spawn>(actions); }

Spawn* Spawn::clone() const { return createWithTwoActions(_one->clone(), _two->clone()); }

// The padding is reversed too, so the delay comes first: a 1 s half beside a 3 s one waits 2 s,
// then plays, and both end together.
Spawn* Spawn::reverse() const {
    FiniteTimeAction* one = _one->reverse();
    FiniteTimeAction* two = _two->reverse();
    return one && two ? createWithTwoActions(one, two) : nullptr;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _one->startWithTarget(target);
    _two->startWithTarget(target);
}

void Spawn::stop() {
    _one->stop();
    _two->stop();
    ActionInterval::stop();
}

void Spawn::update(float time) {
    _one->update(time);
    _two->update(time);
}

namespace {
// Three actions a, b, c become Pair(Pair(a, b), c). An empty or all-null list gives null.
template <typename Pair>
Pair* chain(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> present;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(present),
                 [](FiniteTimeAction* a) { return a != nullptr; });
    if (present.empty()) return nullptr;
    if (present.size() == 1) return Pair::createWithTwoActions(present[0], DelayTime::create(0.f));
    FiniteTimeAction* folded = present[0];
    // Stops before the last action, which the return pairs up; with two actions the loop does not
    // run.
    for (size_t i = 1; i + 1 < present.size(); ++i) folded = Pair::createWithTwoActions(folded, present[i]);
    return Pair::createWithTwoActions(folded, present.back());
}
}  // namespace

// --- DelayTime

DelayTime* DelayTime::create(float duration) {
    return createAutoreleased<DelayTime>(&DelayTime::initWithDuration, duration);
}

DelayTime* DelayTime::clone() const { return create(_duration); }
DelayTime* DelayTime::reverse() const { return create(_duration); }

// --- MoveBy / MoveTo

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(&MoveBy::initWithDuration, duration, delta);
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }
MoveBy* MoveBy::reverse() const { return create(_duration, -_delta); }

// The target must not be null here, although update() tolerates a missing one.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

// Places the node from the recorded start instead of adding to its current position, so rounding
// does not build up over the frames, but any other move made meanwhile is overwritten. From (10,
// 0) by (100, 0), progress 0.25 gives (35, 0).
void MoveBy::update(float time) {
    if (_target) _target->setPosition(_start + _delta * time);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(&MoveTo::initWithDuration, duration, position);
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    _end = position;
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const { return create(_duration, _end); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Must follow the base call, which records the start. Since the delta is worked out at each
    // start, a clone needs only the end position.
    _delta = _end - _start;
}

// --- ScaleTo

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(&ScaleTo::initWithDuration, duration, scaleX, scaleY);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _endX, _endY); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float time) {
    if (_target) _target->setScale(lerp(_startX, _endX, time), lerp(_startY, _endY, time));
}

// --- RotateTo

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(&RotateTo::initWithDuration, duration, degrees);
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    _end = degrees;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const { return create(_duration, _end); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = std::fmod(target->getRotation(), 360.f);
    // Turns the shorter way. Both remainders lie between -360 and 360, so one correction is enough
    // to bring the difference within half a turn: from 350 to 10 it is -340, then 20, and the node
    // ends at 370, which looks the same as 10. A difference of exactly 180 is left as it is.
    _diff = std::fmod(_end - _start, 360.f);
    if (_diff > 180.f) _diff -= 360.f;
    if (_diff < -180.f) _diff += 360.f;
}

void RotateTo::update(float time) {
    if (_target) _target->setRotation(_start + _diff * time);
}

// --- FadeTo / FadeIn / FadeOut

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(&FadeTo::initWithDuration, duration, opacity);
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    _end = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return create(_duration, _end); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float time) {
    // Rounds because a plain cast would cut the fraction off: halfway from 0 to 255 is 127.5,
    // which becomes 128.
    if (_target) _target->setOpacity(static_cast<uint8_t>(std::lround(lerp(_start, _end, time))));
}

// Fixes only the end value; the fade begins at the opacity the node has when the action starts,
// which need not be 0.
FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(&FadeIn::initWithDuration, duration, uint8_t{255});
}

FadeIn* FadeIn::clone() const { return create(_duration); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(&FadeOut::initWithDuration, duration, uint8_t{0});
}

FadeOut* FadeOut::clone() const { return create(_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

// --- TintTo

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return createAutoreleased<TintTo>(&TintTo::initWithDuration, duration, red, green, blue);
}

bool TintTo::initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    _end = Color3B(red, green, blue);
    return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const { return create(_duration, _end.r, _end.g, _end.b); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getColor();
}

void TintTo::update(float time) {
    if (!_target) return;
    // Each channel moves on its own, up or down: from 200 to 100, progress 0.25 gives 175.
    auto channel = [time](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(lerp(a, b, time))); };
    _target->setColor(Color3B(channel(_start.r, _end.r), channel(_start.g, _end.g), channel(_start.b, _end.b)));
}

// --- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(&RepeatForever::initWithAction, action);
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) return false;
    _inner = action;
    // The duration is that of a single pass.
    return initWithDuration(action->getDuration());
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* inner = _inner->reverse();
    return inner ? create(inner) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// Steps the inner action directly, so its own clock decides when a pass ends.
void RepeatForever::step(float dt) {
    _inner->step(dt);
    if (!_inner->isDone()) return;
    // Read before the restart, which sets the elapsed time back to 0. With a 0.5 s action at 0.48
    // s, a 0.05 s frame leaves 0.03 s for the next pass, so the loop keeps time. A carry longer
    // than a whole pass stays in the inner clock and is worked off one restart per frame.
    float carry = _inner->getElapsed() - _inner->getDuration();
    _inner->startWithTarget(_target);
    // A zero-length inner action restarts once a frame rather than spinning.
    if (_inner->getDuration() > 0.f && carry > 0.f) _inner->step(carry);
}

}  // namespace engine
