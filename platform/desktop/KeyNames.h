#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace desktop {

// The engine key a desktop key stands for: Escape and the Android back key are both "back", so
// the game has one way to hear that the player wants to leave a screen. KEY_NONE for keys the
// game has no use for.
engine::EventKeyboard::KeyCode keyCodeFromSdl(SDL_Keycode key);

// The engine key a gamepad button stands for: the D-pad is the arrows, A is OK, B is back and
// Start the menu key. KEY_NONE for the other buttons.
engine::EventKeyboard::KeyCode keyCodeFromGamepadButton(Uint8 button);

// The engine key named in a scenario: back, menu, enter, ok (a remote's or gamepad's), space, tab,
// backspace, left, right, up, down, a single letter or digit. Nothing for an unknown name.
std::optional<engine::EventKeyboard::KeyCode> keyCodeFromName(const std::string& name);

// The one way a key reaches the game, from the keyboard, a gamepad or a scenario alike: the
// engine's key dispatch, where the sandbox's overlays hear it first.
void sendKey(engine::EventKeyboard::KeyCode code, bool pressed);

}  // namespace desktop
