#pragma once

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

// The compact balance on the felt while the wooden panel is away ("cos/table_balance.csb"), near
// where the panel's balance leaves the screen. It reads the money text ("4,850"), and when a payout
// lands it counts up to the new balance in the same money text.
class TableBalance {
public:
    // Adds the readout's nodes to `tableRoot`, hidden; does nothing when the scene file is missing.
    void attach(engine::Node* tableRoot);
    // Shows the readout `delay` seconds from now (at once when 0), or hides it at once; either
    // cancels a showing still waiting.
    void setShown(bool shown, float delay = 0.f);
    // Shows `chips` at once, ending a count under way.
    void show(int chips);
    // Counts from `from` to `to` while the payout's chips fly to the balance.
    void countUp(int from, int to);
    bool isShown() const;

private:
    engine::Node* _root = nullptr;
    engine::ui::Text* _amount = nullptr;
};
