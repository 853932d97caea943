#pragma once

#include "engine/core/Application.h"

namespace engine {
class Scene;
}

namespace desktop {

// What the desktop app shows until the game's own application object takes its place: a felt
// background and a panel with a title that answers taps (and Enter or Space) by changing colour
// and counting them; "back" ends the run. Enough to see the window, the offscreen frames, input
// and scenarios work end to end.
class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static engine::Scene* createScene();
};

}  // namespace desktop
