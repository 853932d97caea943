#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Event.h"

namespace engine {
class Touch;
}

namespace desktop {

// The one finger that a single-touch game hears, whatever drives it (the mouse, a real finger, a
// scenario): it goes down, moves and comes up or is cancelled through the event dispatcher, in
// design coordinates. One contact at a time: callers ask isDown() before putting it down.
class SingleTouch {
public:
    SingleTouch() = default;
    ~SingleTouch();
    SingleTouch(const SingleTouch&) = delete;
    SingleTouch& operator=(const SingleTouch&) = delete;

    bool isDown() const { return static_cast<bool>(_touch); }
    void down(const engine::Vec2& where);
    // A move to where the touch already is sends nothing.
    void moveTo(const engine::Vec2& where);
    // Moves to `where` first, then lifts the touch.
    void up(const engine::Vec2& where);
    // Lifts the touch as cancelled, for a contact whose release will never come; nothing when
    // no touch is down.
    void cancel();

private:
    void lift(engine::EventTouch::EventCode code);

    engine::RefPtr<engine::Touch> _touch;
};

}  // namespace desktop
