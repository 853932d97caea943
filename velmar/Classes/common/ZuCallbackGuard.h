#pragma once

#include <functional>
#include <memory>

// Keeps a callback from reaching an object that no longer exists. The object that hands out a
// callback using itself (a screen giving the ads manager its reward handler) holds a guard as a
// member and wraps the callback with it: once the guard is destroyed or dropped, the wrapped
// callback does nothing when it is finally called.
class ZuCallbackGuard {
public:
    ZuCallbackGuard() : _alive(std::make_shared<bool>(true)) {}
    ZuCallbackGuard(const ZuCallbackGuard&) = delete;
    ZuCallbackGuard& operator=(const ZuCallbackGuard&) = delete;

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

    // Every callback wrapped so far goes quiet; later ones work again.
    void drop() { _alive = std::make_shared<bool>(true); }

private:
    std::shared_ptr<bool> _alive;
};
