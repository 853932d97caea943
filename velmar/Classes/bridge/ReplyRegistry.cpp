/*
 * Keeps registrations in a vector and finds them by linear search; single removals go through
 * removeAt, which fills the gap with the last entry instead of shifting the rest.
 */
#include "bridge/ReplyRegistry.h"

void ReplyRegistry::add(const std::string& group, const std::string& name, Handler handler, engine::Node* target) {
    // With A, B, C stored, adding A again gives C, B, A; this can change which group answers a
    // shared name.
    remove(group, name);
    _registrations.push_back(Registration{group, name, std::move(handler), target});
}

void ReplyRegistry::remove(const std::string& group, const std::string& name) {
    for (size_t i = _registrations.size(); i-- > 0;) {
        if (_registrations[i].group == group && _registrations[i].name == name) {
            removeAt(i);
            return;
        }
    }
}

void ReplyRegistry::removeGroup(const std::string& group) {
    // The moved-in registration takes the freed place, so the same index is looked at again.
    for (size_t i = 0; i < _registrations.size();) {
        if (_registrations[i].group == group) removeAt(i);
        else ++i;
    }
}

bool ReplyRegistry::dispatch(const std::string& name, const engine::Value& params) const {
    for (const Registration& registration : _registrations) {
        if (registration.name != name) continue;
        // Copied first because a handler that changes the list may invalidate the reference. An
        // empty handler still counts as found.
        Handler handler = registration.handler;
        engine::Node* target = registration.target;
        if (handler) handler(target, params);
        return true;
    }
    return false;
}

void ReplyRegistry::removeAt(size_t index) {
    // The test avoids moving the last entry onto itself; index must be below the size.
    if (index + 1 != _registrations.size()) _registrations[index] = std::move(_registrations.back());
    _registrations.pop_back();
}
