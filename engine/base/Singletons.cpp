#include "engine/base/Singletons.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct Teardown {
    const void* key;
    std::function<void()> run;
};

std::vector<Teardown>& registered() {
    static std::vector<Teardown> teardowns;
    return teardowns;
}
}  // namespace

void Singletons::registerTeardown(const void* key, std::function<void()> teardown) {
    auto& all = registered();
    const bool known = std::any_of(all.begin(), all.end(), [key](const Teardown& t) { return t.key == key; });
    if (!known) all.push_back({key, std::move(teardown)});
}

void Singletons::resetAll() {
    // A teardown may make or touch another singleton; those made meanwhile are torn down too.
    while (!registered().empty()) {
        std::vector<Teardown> due;
        due.swap(registered());
        for (auto it = due.rbegin(); it != due.rend(); ++it) it->run();
    }
}

}  // namespace engine
