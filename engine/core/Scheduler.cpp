/*
 * Runs per-frame updates and interval timers from update(), updates first. Removal marks an entry
 * instead of erasing it, and registrations made while _ticking is non-zero wait in pending lists,
 * so the index loops in update() keep their place. mergePending() later drops the marked entries
 * and moves the waiting ones in. Pausing is a separate set of target addresses, which covers a
 * target's update and its timers together.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Frame deltas are binary fractions of a second summed many times; a small tolerance keeps an
// interval of 0.25 s firing on the 15th frame at 60 fps rather than the 16th.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// A target has at most one live update: a second call returns early and changes neither priority
// nor pause state. Passing paused as false does not resume a target paused earlier.
void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    auto live = [target](const UpdateEntry& e) { return e.target == target && !e.removed; };
    if (std::any_of(_updates.begin(), _updates.end(), live) ||
        std::any_of(_pendingUpdates.begin(), _pendingUpdates.end(), live))
        return;
    if (paused) pauseTarget(target);
    UpdateEntry entry{target, priority, _nextOrder++, false};
    if (_ticking) {
        _pendingUpdates.push_back(entry);
        return;
    }
    // With priorities -1, 0, 0 listed, a new 0 lands behind both zeros, because its order number
    // is the highest yet.
    auto at = std::upper_bound(_updates.begin(), _updates.end(), entry, [](const UpdateEntry& a, const UpdateEntry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    _updates.insert(at, entry);
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto* list : {&_updates, &_pendingUpdates})
        for (UpdateEntry& e : *list)
            if (e.target == target) e.removed = true;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) {
    for (auto* list : {&_timers, &_pendingTimers})
        for (Timer& t : *list)
            if (!t.removed && t.target == target && t.key == key) return &t;
    return nullptr;
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (paused) pauseTarget(target);
    // The existing timer keeps its callback, delay, elapsed time and remaining calls; the new
    // values for these are dropped.
    if (Timer* existing = findTimer(key, target)) {
        existing->interval = interval;
        return;
    }
    // repeat counts the calls after the first, so 2 gives three calls. The forever value is kept
    // apart because adding 1 would wrap it to 0.
    unsigned int timesLeft = repeat == REPEAT_FOREVER ? REPEAT_FOREVER : repeat + 1;
    Timer timer{callback, target, key, interval, delay, 0.0, timesLeft, false};
    (_ticking ? _pendingTimers : _timers).push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* timer = findTimer(key, target)) timer->removed = true;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return const_cast<Scheduler*>(this)->findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto* list : {&_timers, &_pendingTimers})
        for (Timer& t : *list)
            if (t.target == target) t.removed = true;
    unscheduleUpdate(static_cast<Node*>(target));
    _pausedTargets.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&_timers, &_pendingTimers})
        for (Timer& t : *list) t.removed = true;
    for (auto* list : {&_updates, &_pendingUpdates})
        for (UpdateEntry& e : *list) e.removed = true;
    _pausedTargets.clear();
    // During a tick the erase would shift entries under update()'s loops, so it waits for the end
    // of the tick.
    if (!_ticking) mergePending();
}

void Scheduler::pauseTarget(void* target) { _pausedTargets.insert(target); }

void Scheduler::resumeTarget(void* target) { _pausedTargets.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return _pausedTargets.count(target) > 0; }

void Scheduler::tickTimer(size_t index, double dt) {
    Timer& timer = _timers[index];
    if (timer.delay > 0.0) {
        timer.delay -= dt;
        // With delay 0.1, interval 0.1 and a frame of 0.25, delay drops to -0.15, elapsed becomes
        // 0.15, and the timer fires in this same frame.
        if (timer.delay > kTimeEpsilon) return;
        // The part of this frame past the delay counts toward the first interval.
        timer.elapsed = -timer.delay;
        timer.delay = 0.0;
        if (timer.interval > 0.0 && timer.elapsed + kTimeEpsilon < timer.interval) return;
    } else {
        timer.elapsed += dt;
        if (timer.elapsed + kTimeEpsilon < timer.interval) return;
    }
    float elapsed = static_cast<float>(timer.interval > 0.0 ? timer.elapsed : dt);
    // The excess carries over: interval 0.1 reached at 0.12 keeps 0.02. A timer fires at most once
    // per tick.
    timer.elapsed = timer.interval > 0.0 ? std::max(0.0, timer.elapsed - timer.interval) : 0.0;
    // Marked before the call, so a last call that schedules its own key again adds a new timer
    // instead of finding this one.
    if (timer.timesLeft != REPEAT_FOREVER && --timer.timesLeft == 0) timer.removed = true;
    // Copy: the callback may schedule or unschedule and so touch the timer list.
    Callback callback = timer.callback;
    callback(elapsed);
}

void Scheduler::update(float dt) {
    double scaled = static_cast<double>(dt) * _timeScale;
    ++_ticking;
    for (size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry entry = _updates[i];
        if (!entry.removed && !isTargetPaused(entry.target)) entry.target->update(static_cast<float>(scaled));
    }
    for (size_t i = 0; i < _timers.size(); ++i) {
        if (!_timers[i].removed && !isTargetPaused(_timers[i].target)) tickTimer(i, scaled);
    }
    --_ticking;
    // Has to follow the decrement: with _ticking still raised, scheduleUpdate() would put the
    // entries back on the pending list.
    mergePending();
}

void Scheduler::mergePending() {
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const UpdateEntry& e) { return e.removed; }),
                   _updates.end());
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const Timer& t) { return t.removed; }), _timers.end());
    // Emptied first, because scheduleUpdate() would otherwise find each entry in the pending list
    // and return without inserting it.
    std::vector<UpdateEntry> updates;
    updates.swap(_pendingUpdates);
    for (const UpdateEntry& e : updates)
        if (!e.removed) scheduleUpdate(e.target, e.priority, false);
    for (Timer& t : _pendingTimers)
        if (!t.removed) _timers.push_back(std::move(t));
    _pendingTimers.clear();
}

}  // namespace engine
