#pragma once

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

// The options overlay that the lobby's options button opens over the running scene: the game's
// name and version and how to play. Touching its panel closes it.
class LayerOptions : public engine::Node {
public:
    static constexpr const char* SCENE_FILE = "cos/layer_options.csb";
    static constexpr const char* OVERLAY_NAME = "LayerOptions";
    static constexpr int OVERLAY_Z_ORDER = 2;

    static LayerOptions* create();
    bool init() override;

    void addToCurrentScene();
    // Whether the running scene has an options overlay among its direct children.
    static bool have();

protected:
    friend struct engine::Create;
    LayerOptions() = default;
};
