#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// An ordered list of reference-counted objects that holds a reference to each: an object stays
// alive while it is in the list, whatever else lets it go (a list item taken off the screen by
// another route, say). T is a pointer to a Ref subclass.
template <typename T>
class Vector {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(const Vector& other) : _objects(other._objects) { retainAll(); }
    Vector& operator=(const Vector& other) {
        if (this != &other) {
            Vector copy(other);
            std::swap(_objects, copy._objects);
        }
        return *this;
    }
    ~Vector() { clear(); }

    size_t size() const { return _objects.size(); }
    bool empty() const { return _objects.empty(); }
    T at(size_t index) const { return _objects.at(index); }
    T operator[](size_t index) const { return _objects[index]; }
    const_iterator begin() const { return _objects.begin(); }
    const_iterator end() const { return _objects.end(); }

    // The position of `object`, or -1.
    long getIndex(const T object) const {
        auto it = std::find(_objects.begin(), _objects.end(), object);
        return it == _objects.end() ? -1 : static_cast<long>(it - _objects.begin());
    }

    void pushBack(T object) { insert(_objects.size(), object); }
    void insert(size_t index, T object) {
        object->retain();
        _objects.insert(_objects.begin() + static_cast<std::ptrdiff_t>(std::min(index, _objects.size())), object);
    }
    void erase(size_t index) {
        T object = _objects.at(index);
        _objects.erase(_objects.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
    }
    void clear() {
        std::vector<T> released;
        released.swap(_objects);
        for (T object : released) object->release();
    }

private:
    void retainAll() {
        for (T object : _objects) object->retain();
    }

    std::vector<T> _objects;
};

}  // namespace engine
