#pragma once

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

class CasinoData;

// The layer that carries a Blackjack table: the lobby creates it for the chosen casino, starts a
// game in it and makes it the running scene; the transition overlay above reveals the table.
class LayerGamePlay : public engine::Layer {
public:
    static constexpr const char* LAYER_NAME = "GameLayer";
    static constexpr int REVEAL_Z_ORDER = 10;

    static LayerGamePlay* create();
    bool init() override;

    // Adds a new table below the reveal and opens it for `casino`, which lives for the process.
    // False when the table cannot be built (its scene file does not load; the factory logs why).
    bool newGame(CasinoData* casino);
    // A new scene (with a physics world, which nothing uses) holding this layer replaces the
    // running one at once.
    void replaceScene();

protected:
    friend struct engine::Create;
    LayerGamePlay() = default;
};
