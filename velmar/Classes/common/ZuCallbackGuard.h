#pragma once

#include <functional>
#include <memory>

// Keeps a result from reaching an object that no longer exists: the one liveness registration of
// the library and the game. The object that hands out callbacks using itself (a screen giving the
// ads manager its reward handler, a pop-up waiting for a purchase) holds a guard as a member, and
// results reach it in either of two ways while the guard lives:
// - callbacks wrapped with the guard (`wrap`, or the call forms the ads manager takes) do
//   nothing once the guard is gone or ended;
// - a guard made with its owner's address registers that address as alive, for services whose
//   requests carry an owner token (purchases, Facebook, user data): they call back only while
//   `isAlive(owner)`.
// Main thread only, like everything that calls back.
class ZuCallbackGuard {
public:
    ZuCallbackGuard();
    explicit ZuCallbackGuard(const void* owner);
    ~ZuCallbackGuard();
    ZuCallbackGuard(const ZuCallbackGuard&) = delete;
    ZuCallbackGuard& operator=(const ZuCallbackGuard&) = delete;

    // True while a guard made with `owner` lives and has not been ended.
    static bool isAlive(const void* owner);

    template <typename... Args>
    std::function<void(Args...)> wrap(std::function<void(Args...)> callback) const {
        if (!callback) return nullptr;
        return [alive = std::weak_ptr<bool>(_alive), callback = std::move(callback)](Args... args) {
            if (!alive.expired()) callback(args...);
        };
    }

    // The forms the ads manager takes, so a lambda can be wrapped as it is written.
    std::function<void()> operator()(std::function<void()> callback) const { return wrap(std::move(callback)); }
    std::function<void(bool, int)> operator()(std::function<void(bool, int)> callback) const {
        return wrap(std::move(callback));
    }

    // Ends the guard before its owner goes (a pop-up leaving its scene): the owner no longer
    // counts as alive and every callback wrapped so far goes quiet; callbacks wrapped later work.
    void end();

private:
    std::shared_ptr<bool> _alive;
    const void* _owner = nullptr;  // registered while set
};
