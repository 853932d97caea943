#pragma once

#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// The one body of every `create()`: a new object, initialised, handed to the autorelease pool;
// nothing (and no leak) when its initialisation fails. A class whose constructor is not public
// names `friend struct engine::Create;`.
struct Create {
    // `init(args...)` initialises; a pointer to another init member may come first instead:
    // `Create::autoreleased<Sprite>(&Sprite::initWithFile, name)`.
    template <typename T, typename... Args>
    static T* autoreleased(Args&&... args) {
        T* object = owned<T>(std::forward<Args>(args)...);
        if (object) object->autorelease();
        return object;
    }

    // The same without the pool, for the few objects whose maker keeps the first reference
    // (a hand holds its cards from the moment they are made).
    template <typename T, typename... Args>
    static T* owned(Args&&... args) {
        T* object = new (std::nothrow) T();
        if (!object) return nullptr;
        if (!initialise(object, std::forward<Args>(args)...)) {
            delete object;
            return nullptr;
        }
        return object;
    }

private:
    template <typename T, typename First, typename... Rest>
    static bool initialise(T* object, First&& first, Rest&&... rest) {
        if constexpr (std::is_member_function_pointer_v<std::decay_t<First>>)
            return (object->*first)(std::forward<Rest>(rest)...);
        else return object->init(std::forward<First>(first), std::forward<Rest>(rest)...);
    }
    template <typename T, typename = void>
    struct HasInit : std::false_type {};
    template <typename T>
    struct HasInit<T, std::void_t<decltype(std::declval<T&>().init())>> : std::true_type {};

    // A class with nothing to initialise has no init().
    template <typename T>
    static bool initialise(T* object) {
        if constexpr (HasInit<T>::value) return object->init();
        else return (void)object, true;
    }
};

template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    return Create::autoreleased<T>(std::forward<Args>(args)...);
}

template <typename T, typename... Args>
T* createOwned(Args&&... args) {
    return Create::owned<T>(std::forward<Args>(args)...);
}

}  // namespace engine
