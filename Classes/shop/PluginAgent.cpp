/*
 * Keeps a plain list of owner addresses that are compared but never dereferenced or freed. Adding
 * checks for the address first, so a single erase is enough to unregister an owner; erasing an
 * unknown one does nothing.
 */
#include "shop/PluginAgent.h"

#include <algorithm>

#include "engine/base/Singletons.h"

PluginAgent* PluginAgent::getInstance() {
    static PluginAgent* instance = nullptr;
    return engine::Singletons::instance(instance, [] { return new PluginAgent(); });
}

void PluginAgent::pushClassName(void* owner) {
    if (!haveClassName(owner)) _owners.push_back(owner);
}

void PluginAgent::eraseClassName(void* owner) {
    auto found = std::find(_owners.begin(), _owners.end(), owner);
    if (found != _owners.end()) _owners.erase(found);
}

bool PluginAgent::haveClassName(void* owner) const {
    return std::find(_owners.begin(), _owners.end(), owner) != _owners.end();
}
