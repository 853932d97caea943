#pragma once

#include "engine/base/Create.h"
#include "engine/scene/DrawNode.h"

namespace engine::ui {
class Widget;
}

// The frame around the button that keys act on: a gold band between dark edges, the game's frame
// colours, so it reads on the felt, the wood, the lobby's pictures and the store's light panels
// alike. It is drawn as a child of the button, so it follows the button's moves, fades and hiding.
// Arriving on a button it settles in with one short squeeze, then rests: an idle screen draws the
// same picture every frame. A button still growing into place (a dialog that pops open) has its
// ring drawn again as its size on screen changes, so the bands keep their width in screen points.
class FocusRing : public engine::DrawNode {
public:
    static constexpr const char* NODE_NAME = "focus_ring";
    static constexpr float MARGIN = 7.f;
    static constexpr float SETTLE_SECONDS = 0.18f;
    static constexpr float ARRIVAL_SCALE = 1.12f;

    static FocusRing* create();

    // Leaves the button it was on, if any, and frames `button`.
    void surround(engine::ui::Widget* button);
    // Leaves the button it was on.
    void leave();

    void update(float delta) override;

protected:
    friend struct engine::Create;
    FocusRing() = default;

private:
    // Draws the ring around its button for the button's present scale on screen.
    void fitButton();
    // The bands in the button's space, where `unit` is one screen point.
    void drawFrame(const engine::Size& size, float unit);

    // The button's scale on screen when the ring was drawn.
    float _drawnScale = 0.f;
};
