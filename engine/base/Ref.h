#pragma once

namespace engine {

// Intrusive reference count shared by every engine object. A new object starts with one
// reference; `autorelease` hands that reference to the per-frame pool, which drops it when the
// frame ends, so an object nobody retained by then is destroyed.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned int _referenceCount = 1;
};

// Releases and nulls a pointer to a Ref, if set.
template <typename T>
void safeRelease(T*& ref) {
    if (ref) {
        ref->release();
        ref = nullptr;
    }
}

// Retains the new pointer before releasing the old one, so assigning an object to itself is safe.
template <typename T>
void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

}  // namespace engine
