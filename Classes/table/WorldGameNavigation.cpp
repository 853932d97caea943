#include "table/WorldGame.h"

#include "engine/ui/ImageView.h"
#include "support/ControllTivi.h"
#include "table/NamedChild.h"

namespace {

using KeyCode = engine::EventKeyboard::KeyCode;
using engine::ui::Widget;

int keyOf(KeyCode code) { return static_cast<int>(code); }

// The tray's chips take the digits 1 to 9, smallest first.
constexpr int kDigitChips = 9;

}  // namespace

void WorldGame::registerNavigation() {
    ControllTivi* keys = ControllTivi::share();
    if (!ControllTivi::isNavigationOn()) return;
    keys->registerController(this);
    engine::Node* betting = _nodes.startGame();
    engine::Node* turn = _nodes.inGame();
    auto* deal = namedChild<Widget>(betting, "deal_btn");
    auto* max = namedChild<Widget>(betting, "max_btn");
    auto* x10 = namedChild<Widget>(betting, "btn_x10");
    auto* stand = namedChild<Widget>(turn, "stand_btn");
    auto* hit = namedChild<Widget>(turn, "hit_btn");
    auto* yes = namedChild<Widget>(_splitNode, "yes_btn");
    auto* no = namedChild<Widget>(_splitNode, "no_btn");
    auto* store = namedChild<Widget>(_nodes.woodenPart(), "buychips_btn");
    auto* menu = namedChild<Widget>(_rootNode, "menuBtn");
    // The cross-promotion icon, when there is one to show.
    engine::Node* moreGame = namedChild(_nodes.woodenPart(), "more_game");
    Widget* promotion = moreGame && !moreGame->getChildren().empty() ? dynamic_cast<Widget*>(moreGame->getChildren().back())
                                                                     : nullptr;

    const int arrows = keyOf(KeyCode::KEY_NONE);
    int digit = 1;
    for (const auto& [value, chip] : _chipButtons) {
        keys->pushButton(arrows, chip, nullptr);
        if (digit <= kDigitChips) keys->pushButton(keyOf(KeyCode::KEY_0) + digit++, chip, nullptr);
    }
    for (Widget* button : {deal, max, x10, stand, hit, yes, no, store, menu, promotion})
        keys->pushButton(arrows, button, nullptr);
    const std::pair<KeyCode, Widget*> shortcuts[] = {
        {KeyCode::KEY_D, deal},
        {KeyCode::KEY_H, hit},
        {KeyCode::KEY_S, stand},
        {KeyCode::KEY_X, max},
        {KeyCode::KEY_Y, yes},
        {KeyCode::KEY_N, no},
        {KeyCode::KEY_V, x10},
        // Back answers an open split offer "no"; between rounds it leaves, as the menu button does.
        {KeyCode::KEY_BACK, no},
        {KeyCode::KEY_BACK, menu},
    };
    for (const auto& [key, button] : shortcuts) keys->pushButton(keyOf(key), button, nullptr);

    // Betting starts on DEAL when the last round's stake stands again, else on the smallest chip;
    // chips staked during the phase leave the selection where the player put it.
    Widget* smallestChip = _chipButtons.empty() ? deal : _chipButtons.begin()->second;
    Widget* bettingStart = nullptr;
    keys->setStartButton([this, betting, turn, deal, stand, yes, smallestChip, bettingStart]() mutable -> Widget* {
        Widget* phaseStart = nullptr;
        if (_splitNode->isVisible()) phaseStart = yes;
        else if (turn->isVisible()) phaseStart = stand;
        if (phaseStart || !betting->isVisible()) {
            bettingStart = nullptr;
            return phaseStart;
        }
        if (!bettingStart) bettingStart = _bet > 0 ? deal : smallestChip;
        return bettingStart;
    });
}
