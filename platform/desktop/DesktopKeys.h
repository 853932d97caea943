#pragma once

namespace desktop {

// The keys a desktop player expects of a finished game, on top of the game's own: M mutes and
// unmutes sound effects through the sound manager, the choice saved with the profile and taken
// back at the next start. (F11, full screen, belongs to the window and is handled there.)
class DesktopKeys {
public:
    // Restores the saved sound switch and starts listening; call once the game has launched.
    static void install();
};

}  // namespace desktop
