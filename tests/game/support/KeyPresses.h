#pragma once

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "support/ControllTivi.h"
#include "support/FocusRing.h"

namespace game_testing {

// A key pressed and released through the engine's key dispatch, as the desktop host sends it.
inline void pressKey(engine::EventKeyboard::KeyCode code) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKeyEvent(code, true);
    dispatcher->dispatchKeyEvent(code, false);
}

// The selected button, when the focus ring is on it; null otherwise.
inline engine::ui::Widget* ringedButton() {
    engine::ui::Widget* button = ControllTivi::share()->getCurrentButton();
    return button && button->getChildByName(FocusRing::NODE_NAME) ? button : nullptr;
}

}  // namespace game_testing
