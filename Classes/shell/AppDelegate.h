#pragma once

#include <string>

#include "engine/core/Application.h"

// The game's application object: the platform's entry point creates it and calls its hooks. The
// launch configures the view, picks the resource folder for the screen's shape, loads every
// catalogue and the profile and runs the welcome scene; going to the background stops the frame
// loop and coming back restarts it, keeping everything else as it was.
class AppDelegate : public engine::Application {
public:
    static constexpr const char* VIEW_NAME = "Zelvan_BlackJack";
    static constexpr float DESIGN_WIDTH = 1280.f;
    static constexpr float DESIGN_HEIGHT = 720.f;
    static constexpr const char* TABLET_FOLDER = "cos_ipad";
    static constexpr const char* DEFAULT_FOLDER = "cos";

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Why the last launch stopped: a packaged file that is missing or does not load, as "FILE:
    // reason"; empty when it started (or stopped for another reason).
    const std::string& getLaunchProblem() const { return _launchProblem; }

    // The resource folder for the visible area's shape: the tablet one for 4:3 screens.
    static std::string chooseResourceFolder();

private:
    std::string _launchProblem;

    // Hands the settings' texture key to the texture loader; a malformed key is reported by the
    // setting's name only and not used.
    static void giveTextureKey();
};
