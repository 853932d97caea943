/*
 * Starts a touch with its three positions equal, so getDelta() is zero until moveTo().
 */
#include "engine/core/Touch.h"

#include "engine/base/Create.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) { return createAutoreleased<Touch>(id, location); }

bool Touch::init(int id, const Vec2& location) {
    _id = id;
    _location = _previous = _start = location;
    return true;
}

void Touch::moveTo(const Vec2& location) {
    // Must come before the overwrite, or the delta is lost.
    _previous = _location;
    _location = location;
}

}  // namespace engine
