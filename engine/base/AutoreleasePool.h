#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds one reference for each autoreleased object until the director drains it at the end of
// the frame.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every object added so far. Objects autoreleased while draining wait for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

}  // namespace engine
