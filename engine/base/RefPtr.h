#pragma once

#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// Keeps a Ref alive for as long as it points at it: retains on construction, copy and
// assignment, releases on destruction and reassignment. For members that own a node, action or
// texture beyond the frame it was made in. Containers of Refs keep their own counts instead.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) { retainObject(); }  // NOLINT: converts like a pointer
    RefPtr(const RefPtr& other) : _object(other._object) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) { return *this = other._object; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releaseObject();
            _object = std::exchange(other._object, nullptr);
        }
        return *this;
    }
    // Retains the new object before releasing the old, so assigning an object to itself is safe.
    RefPtr& operator=(T* object) {
        T* previous = _object;
        _object = object;
        retainObject();
        if (previous) asRef(previous)->release();
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }  // NOLINT: reads like the pointer it holds
    explicit operator bool() const { return _object != nullptr; }
    void reset() { *this = nullptr; }

private:
    // Needs T complete only where a RefPtr is made, copied or destroyed: a header may hold a
    // RefPtr to a type it only declares when its class's constructors and destructor are
    // defined in the source file.
    static Ref* asRef(T* object) { return static_cast<Ref*>(object); }
    void retainObject() {
        if (_object) asRef(_object)->retain();
    }
    void releaseObject() {
        if (_object) asRef(_object)->release();
    }

    T* _object = nullptr;
};

}  // namespace engine
