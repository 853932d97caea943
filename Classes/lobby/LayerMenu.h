#pragma once

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"

class CasinoData;

namespace engine {
class Scene;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The lobby: one page per casino of the catalogue with its badge, title, limits and "play"
// button; arrows page through them, the background follows the page, and the chip balance with
// the store button, the options button and, when the lobby is built, the offers sit above. A new
// lobby is built each time the app comes to it, on the page last chosen with the arrows.
class LayerMenu : public engine::Layer {
public:
    using TouchType = engine::ui::Widget::TouchEventType;

    static constexpr const char* SCENE_FILE = "layer_menu.csb";
    static constexpr const char* LAYER_NAME = "LayerMenu";
    static constexpr float SCROLL_SECONDS = 0.6f;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr int OFFER_Z_ORDER = 10;
    static constexpr const char* WELCOME_PACK_NAME = "AskWelcomePack";
    // The buy-coins offer comes after more wins than this since the last one.
    static constexpr int WINS_BEFORE_BUY_COINS = 19;
    static constexpr const char* BUY_COINS_SWITCH = "buycoin_removeads";

    static LayerMenu* create();
    bool init() override;
    void onEnter() override;

    // A new scene holding the lobby replaces the running one at once (the lobby's own overlay is
    // the transition); runScene starts it as the first scene.
    void replaceScene();
    void runScene();

    void buildMenu();
    void setChipSTr();
    void updateCoin();
    // Shows the remembered page, clamped to the catalogue, and the arrows that can be used there.
    void setUpPage();
    // Cross-fades the background to the casino's picture.
    void changeBackground(CasinoData* casino);

    void cb_play(engine::Ref* sender, TouchType type, CasinoData* casino);
    void cb_store(engine::Ref* sender, TouchType type);
    void cb_backCity(engine::Ref* sender, TouchType type);
    void cb_nextCity(engine::Ref* sender, TouchType type);
    void pageViewEvent(engine::Ref* sender, engine::ui::PageView::EventType type);

    virtual engine::Node* getCityNode() const { return _cityNode; }
    virtual engine::ui::Text* getChipsText() const { return _chipsText; }
    virtual engine::ui::PageView* getPageView() const { return _pageView; }
    virtual engine::ui::Button* getLeftButton() const { return _leftButton; }
    virtual engine::ui::Button* getRightButton() const { return _rightButton; }

protected:
    friend struct engine::Create;
    LayerMenu() = default;

private:
    // A new scene holding the lobby under its name.
    engine::Scene* newLobbyScene();
    void buildPages();
    // The offers of a new lobby: the welcome pack, else perhaps the buy-coins offer.
    void drawOffers();
    int pageCount() const;
    // Each arrow shows while there is a casino on its side of `page`.
    void showArrowsFor(int page);
    void onOptions(engine::Ref* sender, TouchType type);
    // The lobby's keys (LayerMenuNavigation.cpp): the selection starts on the shown page's PLAY,
    // Left and Right page, C opens the store, O (or menu) the options, back the exit dialog.
    void registerNavigation(engine::Node* root);
    // The PLAY button of the page shown, if any.
    engine::ui::Widget* shownPlayButton() const;

    engine::Node* _cityNode = nullptr;
    engine::ui::Text* _chipsText = nullptr;
    engine::ui::PageView* _pageView = nullptr;
    engine::ui::Button* _leftButton = nullptr;
    engine::ui::Button* _rightButton = nullptr;
    // PLAY has started the way to a table.
    bool _isLeaving = false;
};
