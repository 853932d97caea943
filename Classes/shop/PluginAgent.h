#pragma once

#include <vector>

// The callback owners that are alive now. A screen that waits for an asynchronous result (a
// purchase) registers itself while it exists; the agents ask here before calling back, so a
// result that arrives after its screen has gone is dropped instead of reaching a freed object.
class PluginAgent {
public:
    static PluginAgent* getInstance();

    // Registers the owner once; a second registration changes nothing.
    void pushClassName(void* owner);
    void eraseClassName(void* owner);
    bool haveClassName(void* owner) const;

private:
    PluginAgent() = default;

    std::vector<void*> _owners;  // in registration order, no duplicates
};
