/*
 * Keeps plugged-in controllers open, keyed by SDL's instance id, and passes their buttons on as
 * key presses and releases.
 */
#include "platform/desktop/Gamepads.h"

#include "platform/desktop/KeyNames.h"

namespace desktop {

Gamepads::~Gamepads() {
    for (auto& [id, pad] : _open) SDL_GameControllerClose(pad);
}

bool Gamepads::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                // An added event carries a device index but a removed one carries the instance id,
                // so the id is asked for here to let the removal find its pad.
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                // SDL may report a pad it has already reported as added.
                if (_open.count(id)) SDL_GameControllerClose(pad);
                else _open[id] = pad;
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = _open.find(event.cdevice.which); it != _open.end()) {
                SDL_GameControllerClose(it->second);
                _open.erase(it);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto code = keyCodeFromGamepadButton(event.cbutton.button);
            // A button without a key sends nothing, yet its event still counts as handled.
            if (code != engine::EventKeyboard::KeyCode::KEY_NONE) sendKey(code, event.cbutton.state == SDL_PRESSED);
            return true;
        }
        // False leaves the event to the caller.
        default: return false;
    }
}

}  // namespace desktop
