#pragma once

#include <SDL_events.h>

#include <functional>

#include "engine/base/Geometry.h"
#include "platform/desktop/Gamepads.h"
#include "platform/desktop/SingleTouch.h"

namespace desktop {

// Turns a window's SDL events into what the game hears on a phone: one touch at a time in design
// coordinates (from the mouse or a finger, never both for the same contact), key events (gamepad
// buttons among them), the
// application's background and foreground hooks, and the end of the run when the window closes.
// It also keeps the view's frame size equal to the window's drawable pixels.
class InputMapper {
public:
    // The drawable's size in pixels for a window of the given size in SDL's window units; the two
    // differ on high-DPI screens, and both drawing and touches must use pixels.
    using PixelSizeQuery = std::function<engine::Size(const engine::Size& windowSize)>;

    InputMapper() = default;
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    // Without a query, pixels and window units are taken as the same.
    void setPixelSizeQuery(PixelSizeQuery query) { _pixelSizeQuery = std::move(query); }
    void setWindowSize(int width, int height);

    void handleEvent(const SDL_Event& event);

    bool isInBackground() const { return _inBackground; }
    bool isTouching() const { return _touch.isDown(); }
    size_t gamepadCount() const { return _gamepads.openCount(); }

private:
    enum class Source { MOUSE, FINGER };

    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    // Window units (the mouse) and the drawable's unit square (fingers) to design coordinates.
    engine::Vec2 designFromWindow(float x, float y) const;
    engine::Vec2 designFromNormalised(float x, float y) const;
    void beginTouch(Source source, SDL_FingerID finger, const engine::Vec2& location);
    bool ownsTouch(Source source, SDL_FingerID finger) const;
    void enterBackground();
    void enterForeground();

    PixelSizeQuery _pixelSizeQuery;
    engine::Size _windowSize;
    engine::Size _pixelSize;
    SingleTouch _touch;
    Gamepads _gamepads;
    Source _source = Source::MOUSE;
    SDL_FingerID _finger = 0;
    bool _inBackground = false;
};

}  // namespace desktop
