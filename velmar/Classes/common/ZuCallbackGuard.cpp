/*
 * Tracks liveness in two ways: a shared flag that wrapped callbacks watch weakly, and a counted
 * table of owner addresses behind isAlive.
 */
#include "common/ZuCallbackGuard.h"

#include <unordered_map>

namespace {

// The owners registered by live guards, with how many guards hold each.
std::unordered_map<const void*, int>& registeredOwners() {
    static std::unordered_map<const void*, int> owners;
    return owners;
}

}  // namespace

ZuCallbackGuard::ZuCallbackGuard() : _alive(std::make_shared<bool>(true)) {}

ZuCallbackGuard::ZuCallbackGuard(const void* owner) : ZuCallbackGuard() {
    _owner = owner;
    if (_owner) ++registeredOwners()[_owner];
}

ZuCallbackGuard::~ZuCallbackGuard() { end(); }

bool ZuCallbackGuard::isAlive(const void* owner) { return owner && registeredOwners().count(owner) != 0; }

void ZuCallbackGuard::end() {
    // Dropping the old flag expires the callbacks wrapped so far.
    _alive = std::make_shared<bool>(true);
    if (!_owner) return;
    auto found = registeredOwners().find(_owner);
    if (found != registeredOwners().end() && --found->second == 0) registeredOwners().erase(found);
    // Cleared so that the destructor, which calls end again, does not lower the count twice.
    _owner = nullptr;
}
