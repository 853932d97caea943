#pragma once

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The first screen: the splash picture on white for a little more than a second while the app
// starts its services (configuration request, rewarded-video preload, purchase service); then the
// lobby replaces it.
class LayerWelcome : public engine::LayerColor {
public:
    static constexpr const char* SPLASH_PICTURE = "res/Splash.png";
    static constexpr int SPLASH_Z_ORDER = 100;
    static constexpr float TICK_SECONDS = 0.25f;
    // The lobby comes once more than this has been shown.
    static constexpr float SHOWN_SECONDS = 1.f;
    // The lobby's pictures are decoded from then on, one a frame: late enough that the renderer
    // still holds them, unused, when the lobby first draws them.
    static constexpr float PRELOAD_AFTER_SECONDS = 0.5f;
    static constexpr const char* LOGO_SHEET = "res/res_logo.plist";
    static constexpr const char* LOGO_TEXTURE = "res/res_logo.png";

    // A new scene holding a new welcome layer, with every bridge reply registration cleared first.
    static engine::Scene* createScene();
    static LayerWelcome* create();
    bool init() override;
    void onExit() override;

    void changeSceneMenu();
    // The scheduled tick, with the time since the previous one.
    void tick(float dt);

protected:
    friend struct engine::Create;
    LayerWelcome() = default;

private:
    float _shownSeconds = 0.f;
};
