/*
 * Restores the saved sound switch, then registers one keyboard listener that flips and saves it on
 * M.
 */
#include "platform/desktop/DesktopKeys.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "profile/UserData.h"
#include "support/Sound.h"

namespace desktop {

void DesktopKeys::install() {
    // Comes first so that the first press flips the player's saved choice.
    Sound::share()->RestoreSoundSwitch();
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [](engine::EventKeyboard::KeyCode code, engine::Event*) {
        if (code != engine::EventKeyboard::KeyCode::KEY_M) return;
        Sound::share()->SoundOnOff();
        UserData::share()->save();
        std::printf("sound effects %s\n", Sound::share()->isSoundOn() ? "on" : "off");
        // Output to a pipe is buffered, so without this the line could show up much later.
        std::fflush(stdout);
    };
    // Ahead of the game's own key listeners, which never use M.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
}

}  // namespace desktop
