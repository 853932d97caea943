#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>

namespace desktop {

// Gamepads through SDL's game-controller API, heard by the game as a TV remote's keys: the D-pad
// as the arrows, A as OK, B as back, Start as the menu key (options). A pad is opened when SDL
// reports it, so one plugged in before the start and one plugged in during play both work, and
// closed when it is pulled out.
class Gamepads {
public:
    Gamepads() = default;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;
    ~Gamepads();

    // Opens or closes a pad, or turns one of its buttons into a key event for the game; false for
    // events that are not a gamepad's.
    bool handleEvent(const SDL_Event& event);
    size_t openCount() const { return _open.size(); }

private:
    std::map<SDL_JoystickID, SDL_GameController*> _open;
};

}  // namespace desktop
