#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Ref.h"

namespace engine {

// The one registry of the process-wide singletons of the engine, the library and the game.
// Each is made on first use through `instance`, which registers how it is torn down; a test
// calls `resetAll` once to start the next test as a freshly started process would. Production
// code never resets: singletons live for the process.
class Singletons {
public:
    // The object in `slot`, made by `make` on first use. Its teardown releases it (a Ref) or
    // deletes it, and empties the slot.
    template <typename T, typename Make>
    static T* instance(T*& slot, Make make) {
        if (!slot) {
            slot = make();
            registerTeardown(&slot, [&slot] { destroy(slot); });
        }
        return slot;
    }
    template <typename T>
    static T* instance(T*& slot) {
        return instance(slot, [] { return new T(); });
    }

    // Tears down the one singleton in `slot` now, as its registered teardown would; the next
    // `instance` makes a new one.
    template <typename T>
    static void reset(T*& slot) {
        destroy(slot);
    }

    // Registers the teardown of a singleton kept elsewhere, under a key of its own (the
    // address of its slot); registering a key again keeps the first registration.
    static void registerTeardown(const void* key, std::function<void()> teardown);
    // Tears every registered singleton down, the last made first, and forgets them all.
    static void resetAll();

private:
    template <typename T>
    static void destroy(T*& slot) {
        T* object = slot;
        slot = nullptr;
        if constexpr (std::is_base_of_v<Ref, T>) {
            if (object) object->release();
        } else {
            delete object;
        }
    }
};

}  // namespace engine
