#pragma once

#include "engine/scene/Layer.h"

namespace engine {
struct Create;
}

// A layer for choosing between two promotion pictures with a TV remote: left and right flip the
// choice, which pulses; the press key closes the layer on the left item and looks up the
// promoted app on the right one. Its initialisation reports failure, so create() gives null and the
// layer is never shown.
class ZuAppsLinkedMoreInters : public engine::Layer {
public:
    // Key codes as the Android side numbers them: keyboard arrows and the remote's buttons.
    static constexpr int KEY_LEFT = 26;
    static constexpr int KEY_RIGHT = 27;
    static constexpr int KEY_PRESS = 164;
    static constexpr int BUTTON_LEFT = 1012;
    static constexpr int BUTTON_RIGHT = 1013;
    static constexpr int BUTTON_PRESS = 1004;

    static ZuAppsLinkedMoreInters* create();
    bool init() override;

    void onKeyReleased(int keyCode);
    void left();
    void right();
    void press();

protected:
    ZuAppsLinkedMoreInters() = default;
    void animation();

    engine::Node* _leftItem = nullptr;
    engine::Node* _rightItem = nullptr;
    int _choice = 0;  // 0 the left item, 1 the right one
    int _appIndex = 0;
    friend struct engine::Create;
};
