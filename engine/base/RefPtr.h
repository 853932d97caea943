#pragma once

#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// Keeps a Ref alive for as long as it points at it: retains on construction, copy and
// assignment, releases on destruction and reassignment. For members that own a node, action or
// texture beyond the frame it was made in. Containers of Refs keep their own counts instead.
//
// It keeps the object's Ref beside the typed pointer, so copying, releasing and destroying never
// need T's definition: a header may hold a RefPtr to a type it only declares. Only setting it
// from a T* needs T complete.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object), _ref(object) { retainRef(); }  // NOLINT: converts like a pointer
    RefPtr(const RefPtr& other) : _object(other._object), _ref(other._ref) { retainRef(); }
    RefPtr(RefPtr&& other) noexcept
        : _object(std::exchange(other._object, nullptr)), _ref(std::exchange(other._ref, nullptr)) {}
    ~RefPtr() { releaseRef(); }

    RefPtr& operator=(const RefPtr& other) {
        RefPtr copy(other);
        swap(copy);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        RefPtr moved(std::move(other));
        swap(moved);
        return *this;
    }
    // Retains the new object before releasing the old, so assigning an object to itself is safe.
    RefPtr& operator=(T* object) { return *this = RefPtr(object); }

    // Takes over the first reference of an object its maker handed out unpooled (`new`, or a
    // create form that does not autorelease), without retaining it again.
    static RefPtr adopt(T* object) {
        RefPtr held;
        held._object = object;
        held._ref = object;
        return held;
    }

    // Hands the reference held to the autorelease pool and lets go: the object lives to the end
    // of the frame unless someone retains it, as a freshly created one would.
    T* autorelease() {
        T* object = std::exchange(_object, nullptr);
        if (Ref* ref = std::exchange(_ref, nullptr)) ref->autorelease();
        return object;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }  // NOLINT: reads like the pointer it holds
    explicit operator bool() const { return _object != nullptr; }
    void reset() { *this = RefPtr(); }

private:
    void swap(RefPtr& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_ref, other._ref);
    }
    void retainRef() {
        if (_ref) _ref->retain();
    }
    void releaseRef() {
        if (_ref) _ref->release();
    }

    T* _object = nullptr;
    Ref* _ref = nullptr;
};

// RefPtr<T>::adopt without naming the type: `auto request = adoptRef(new HttpRequest());`.
template <typename T>
RefPtr<T> adoptRef(T* object) {
    return RefPtr<T>::adopt(object);
}

}  // namespace engine
