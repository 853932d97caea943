#pragma once

#include "common/ZuCallbackGuard.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "shop/IAPAgent.h"

// The buy-coins offer: the product "pack_1" for a fixed 17250 chips, whatever the catalogue says
// of that pack. The lobby shows it after many wins; a purchase closes it.
class AskBuyCoin : public engine::Node {
public:
    static constexpr const char* NAME = "AskBuyCoin";
    static constexpr const char* SCENE_FILE = "cos/ask_buy_coin.csb";
    static constexpr const char* PRODUCT = "pack_1";
    static constexpr int CHIPS = 17250;
    static constexpr int Z_ORDER = 2;

    static AskBuyCoin* create();
    bool init() override;
    // Leaving the running scene ends the offer's registration: a later purchase result reaches
    // it no more.
    void onExit() override;

    void addToCurrentScene();

    void cb_back(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void cb_buy(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void payResut(IAPAgent::IAPPurchareResult result, IAPAgent::IAPProduct product);

protected:
    friend struct engine::Create;
    AskBuyCoin() = default;

private:
    // Registered as a purchase's owner from its making until it leaves the scene.
    ZuCallbackGuard _alive{this};
};
