#include "platform/desktop/KeyNames.h"

#include <cctype>
#include <map>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace desktop {

using KeyCode = engine::EventKeyboard::KeyCode;

namespace {

// Letters and digits are consecutive in both SDL's and the engine's numbering.
KeyCode offsetFrom(KeyCode first, int offset) { return static_cast<KeyCode>(static_cast<int>(first) + offset); }

}  // namespace

KeyCode keyCodeFromSdl(SDL_Keycode key) {
    // SDLK_c is 2 past SDLK_a, so it becomes the code 2 past KEY_A.
    if (key >= SDLK_a && key <= SDLK_z) return offsetFrom(KeyCode::KEY_A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return offsetFrom(KeyCode::KEY_0, key - SDLK_0);
    switch (key) {
        // Escape stands in for a phone's back key, which most keyboards lack.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::KEY_BACK;
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::KEY_MENU;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::KEY_ENTER;
        case SDLK_SPACE: return KeyCode::KEY_SPACE;
        case SDLK_TAB: return KeyCode::KEY_TAB;
        case SDLK_BACKSPACE: return KeyCode::KEY_BACKSPACE;
        case SDLK_LEFT: return KeyCode::KEY_LEFT_ARROW;
        case SDLK_RIGHT: return KeyCode::KEY_RIGHT_ARROW;
        case SDLK_UP: return KeyCode::KEY_UP_ARROW;
        case SDLK_DOWN: return KeyCode::KEY_DOWN_ARROW;
        default: return KeyCode::KEY_NONE;
    }
}

KeyCode keyCodeFromGamepadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::KEY_UP_ARROW;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::KEY_DOWN_ARROW;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::KEY_LEFT_ARROW;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::KEY_RIGHT_ARROW;
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::KEY_DPAD_CENTER;
        case SDL_CONTROLLER_BUTTON_B: return KeyCode::KEY_BACK;
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::KEY_MENU;
        default: return KeyCode::KEY_NONE;
    }
}

std::optional<KeyCode> keyCodeFromName(const std::string& name) {
    static const std::map<std::string, KeyCode> named = {
        {"back", KeyCode::KEY_BACK},           {"menu", KeyCode::KEY_MENU},       {"enter", KeyCode::KEY_ENTER},
        {"ok", KeyCode::KEY_DPAD_CENTER},      {"space", KeyCode::KEY_SPACE},     {"tab", KeyCode::KEY_TAB},
        {"backspace", KeyCode::KEY_BACKSPACE}, {"left", KeyCode::KEY_LEFT_ARROW}, {"right", KeyCode::KEY_RIGHT_ARROW},
        {"up", KeyCode::KEY_UP_ARROW},         {"down", KeyCode::KEY_DOWN_ARROW},
    };
    if (auto it = named.find(name); it != named.end()) return it->second;
    if (name.size() == 1) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        if (c >= 'a' && c <= 'z') return offsetFrom(KeyCode::KEY_A, c - 'a');
        if (c >= '0' && c <= '9') return offsetFrom(KeyCode::KEY_0, c - '0');
    }
    return std::nullopt;
}

void sendKey(KeyCode code, bool pressed) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchKeyEvent(code, pressed);
}

}  // namespace desktop
