/*
 * Keeps a list of running action and target pairs and steps it each frame. Removal only flags an
 * entry and stops its action; purgeRemoved later drops the entry and releases both references.
 * While update is stepping, new actions wait in _pending and purging is held off, so game code run
 * by a step can add or remove actions without shifting the list being walked.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
    purgeRemoved();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    target->retain();
    Entry entry{action, target, paused, false};
    // Starting an action may run game code (a CallFunc at time zero), so the entry is recorded first.
    (_updating ? _pending : _entries).push_back(entry);
    action->startWithTarget(target);
}

// The flag is set before stop(), so a nested removal from inside stop() returns at once and the
// action is stopped only once per entry. Actions that finish by themselves pass through here too.
void ActionManager::markRemoved(Entry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    entry.action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (auto* list : {&_entries, &_pending})
        for (Entry& e : *list)
            if (e.action == action) markRemoved(e);
    if (!_updating) purgeRemoved();
}

// Removes one match at most, looking through the running entries before the pending ones.
void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto* list : {&_entries, &_pending})
        for (Entry& e : *list)
            if (!e.removed && e.target == target && e.action->getTag() == tag) {
                markRemoved(e);
                if (!_updating) purgeRemoved();
                return;
            }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (auto* list : {&_entries, &_pending})
        for (Entry& e : *list)
            if (e.target == target) markRemoved(e);
    if (!_updating) purgeRemoved();
}

void ActionManager::removeAllActions() {
    for (auto* list : {&_entries, &_pending})
        for (Entry& e : *list) markRemoved(e);
    if (!_updating) purgeRemoved();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto* list : {&_entries, &_pending})
        for (const Entry& e : *list)
            if (!e.removed && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t count = 0;
    for (const auto* list : {&_entries, &_pending})
        for (const Entry& e : *list)
            if (!e.removed && e.target == target) ++count;
    return count;
}

// Affects only entries present now; an action added later follows the paused argument given to
// addAction.
void ActionManager::pauseTarget(Node* target) {
    for (auto* list : {&_entries, &_pending})
        for (Entry& e : *list)
            if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (auto* list : {&_entries, &_pending})
        for (Entry& e : *list)
            if (e.target == target) e.paused = false;
}

void ActionManager::update(float dt) {
    ++_updating;
    // An index is used and the size stays fixed during the loop, since additions go to _pending;
    // those get their first step in the next update.
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].removed || _entries[i].paused) continue;
        Action* action = _entries[i].action;
        action->step(dt);
        // The step may have stopped this action (or others) through game code.
        if (!_entries[i].removed && action->isDone()) markRemoved(_entries[i]);
    }
    // A counter rather than a flag, so a nested update leaves the purge to the outermost one.
    --_updating;
    purgeRemoved();
}

void ActionManager::purgeRemoved() {
    if (_updating) return;
    std::vector<Entry> finished;
    auto split = [&finished](std::vector<Entry>& list) {
        auto it = std::stable_partition(list.begin(), list.end(), [](const Entry& e) { return !e.removed; });
        finished.insert(finished.end(), it, list.end());
        list.erase(it, list.end());
    };
    // Running entries are split first, then pending ones join behind them; the second split
    // catches those removed while still pending. Both lists are consistent before any release, so
    // a destructor may call back in.
    split(_entries);
    _entries.insert(_entries.end(), _pending.begin(), _pending.end());
    _pending.clear();
    split(_entries);
    // Releasing may destroy targets whose destructors stop further actions; do it last.
    for (Entry& e : finished) {
        e.action->release();
        e.target->release();
    }
}

}  // namespace engine
