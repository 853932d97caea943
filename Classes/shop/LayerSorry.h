#pragma once

#include <string>

#include "common/ZuCallbackGuard.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "lobby/CasinoData.h"
#include "shop/IAPAgent.h"

// The out-of-chips offer, shown when the player picks a casino whose minimum stack is more than
// their chips: the casino's badge and the smallest coin pack that lifts the chips above it. With a
// catalogue that has no pack big enough its button opens the chip store.
class LayerSorry : public engine::Node {
public:
    static constexpr const char* NAME = "LayerSorry";
    static constexpr const char* SCENE_FILE = "cos/sorry_casino.csb";
    static constexpr int NO_PACK_AMOUNT = 99999999;
    static constexpr int Z_ORDER = 2;

    static LayerSorry* create();
    bool init() override;
    // Leaving the running scene ends the offer's registration: a later purchase result reaches
    // it no more.
    void onExit() override;

    void addToCurrentScene();
    // Fills the offer for that casino; once, before addToCurrentScene.
    void loadUI(CasinoData* casino);

    // The pack offered to a player with `chips` for a casino of `minStack`: the smallest amount
    // with chips + amount > minStack, the first in id order among equals; an empty id (and
    // NO_PACK_AMOUNT) when none is big enough.
    static std::pair<std::string, int> choosePack(int chips, int minStack);

    void cb_back(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void cb_buy(engine::Ref* sender, engine::ui::Widget::TouchEventType type, const std::string& packId);
    void payResut(IAPAgent::IAPPurchareResult result, IAPAgent::IAPProduct product);

protected:
    friend struct engine::Create;
    LayerSorry() = default;

private:
    // Replaces the offer by the chip store.
    void openStoreInstead();

    engine::Node* _root = nullptr;
    engine::RefPtr<CasinoData> _casino;
    // Registered as a purchase's owner from its making until it leaves the scene.
    ZuCallbackGuard _alive{this};
};
