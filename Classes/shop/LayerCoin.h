#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ZuCallbackGuard.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "shop/IAPAgent.h"

namespace engine::ui {
class Text;
}

// The chip store: every coin pack of the catalogue with its icon, chips, note, price and badge,
// sold through the purchase front, and free chips for a rewarded video. It opens over whatever
// scene runs (lobby or table); after each purchase it runs the opener's refresh callbacks so the
// screen below shows the new balance. The purchase front has credited the chips by then.
class LayerCoin : public engine::Layer {
public:
    static constexpr const char* NAME = "LayerCoin";
    static constexpr const char* SCENE_FILE = "cos/layer_store.csb";
    static constexpr int Z_ORDER = 3;
    static constexpr int VIDEO_CHIPS = 25000;
    static constexpr const char* POPULAR_PACK_NAME = "Pack 2";
    static constexpr const char* BEST_PACK_NAME = "Pack 6";
    static constexpr const char* POPULAR_BADGE = "icon_pop.png";
    static constexpr const char* BEST_BADGE = "icon_best.png";
    static constexpr const char* VIDEO_LABEL = "Layer Coin";

    static LayerCoin* create();
    bool init() override;

    void addToCurrentScene();
    // Run in registration order after each successful purchase.
    void pushFunc(const std::function<void()>& callback);
    // Whether the running scene shows a store.
    static bool have();
    void updateChip();

    // Each acts when the finger is lifted inside its button.
    void cb_back(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void cb_watch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void cb_buy(engine::Ref* sender, engine::ui::Widget::TouchEventType type, const std::string& packId);
    void payResut(IAPAgent::IAPPurchareResult result, IAPAgent::IAPProduct product);

protected:
    friend struct engine::Create;
    LayerCoin() = default;

private:
    void fillList();
    // Keys: the selection starts on the first pack; back closes the store.
    void registerNavigation(engine::ui::Widget* back, engine::ui::Widget* watch);

    // The openers' refresh callbacks (pushFunc), run in order after each successful purchase.
    std::vector<std::function<void()>> _refreshCallbacks;
    engine::ui::Text* _chipText = nullptr;
    engine::Node* _root = nullptr;
    engine::RefPtr<engine::ui::Widget> _itemTemplate;
    // The store is a purchase's owner while it exists, and a video that ends after it closed
    // reaches nothing.
    ZuCallbackGuard _alive{this};
};
