/*
 * Gives the lobby and the exit dialog their keys by registering each as a group of buttons with
 * ControllTivi. The lobby's group is filled once, after its pages are built, while the dialog's is
 * made each time back opens it. A button pushed with KEY_NONE joins the group without a key of its
 * own; one pushed with a key code is tied to that key.
 */
#include "lobby/LayerMenu.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/ControllTivi.h"
#include "table/NamedChild.h"
#include "utils/ZuExitDialog.h"
#include "utils/ZuUtils.h"

namespace {

using KeyCode = engine::EventKeyboard::KeyCode;
using engine::ui::Widget;

int keyOf(KeyCode code) { return static_cast<int>(code); }

// The library's exit dialog, open in the running scene: its buttons ("No" first) join a group of
// their own, "No" selected, and back closes it again.
void registerExitDialog() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* board = scene ? scene->getChildByTag(ZuExitDialog::BOARD_TAG) : nullptr;
    // With no dialog in the running scene nothing is registered, and the lobby's group is left as
    // it was.
    if (!board) return;
    ControllTivi* keys = ControllTivi::share();
    keys->registerController(board);
    Widget* first = nullptr;
    for (engine::Node* child : board->getChildren()) {
        auto* button = dynamic_cast<engine::ui::Button*>(child);
        if (!button) continue;
        if (!first) first = button;
        keys->pushButton(keyOf(KeyCode::KEY_NONE), button, nullptr);
    }
    // No button stands for this key, so the work is in the callback: a second exitAlert closes the
    // open dialog.
    keys->pushButton(keyOf(KeyCode::KEY_BACK), nullptr, [](engine::Ref*, Widget::TouchEventType) { ZuUtils::exitAlert(); });
    keys->setStartButton([first] { return first; });
}

}  // namespace

engine::ui::Widget* LayerMenu::shownPlayButton() const {
    if (!_pageView) return nullptr;
    // Reads the page index at each call, so the answer follows the player from page to page.
    return namedChild<Widget>(_pageView->getItem(_pageView->getCurrentPageIndex()), "play_btn");
}

void LayerMenu::registerNavigation(engine::Node* root) {
    ControllTivi* keys = ControllTivi::share();
    if (!ControllTivi::isNavigationOn()) return;
    keys->registerController(this);
    const int arrows = keyOf(KeyCode::KEY_NONE);
    if (_pageView) {
        // The PLAY buttons of all pages join, not just the shown one, because the group is not
        // rebuilt when the page turns.
        for (Widget* page : _pageView->getItems()) keys->pushButton(arrows, namedChild<Widget>(page, "play_btn"), nullptr);
    }
    auto* store = namedChild<Widget>(root, "buy_chips_btn");
    auto* options = namedChild<Widget>(root, "optionsBtn");
    keys->pushButton(arrows, store, nullptr);
    keys->pushButton(arrows, options, nullptr);
    keys->pushButton(keyOf(KeyCode::KEY_LEFT_ARROW), _leftButton, nullptr);
    keys->pushButton(keyOf(KeyCode::KEY_RIGHT_ARROW), _rightButton, nullptr);
    keys->pushButton(keyOf(KeyCode::KEY_C), store, nullptr);
    keys->pushButton(keyOf(KeyCode::KEY_O), options, nullptr);
    keys->pushButton(keyOf(KeyCode::KEY_MENU), options, nullptr);
    keys->pushButton(keyOf(KeyCode::KEY_BACK), nullptr, [](engine::Ref*, Widget::TouchEventType) {
        // Must run first: registerExitDialog looks for the dialog's board in the running scene.
        ZuUtils::exitAlert();
        registerExitDialog();
    });
    // A function is passed, not a button, so that the page is looked up when the start button is
    // asked for and not fixed now.
    keys->setStartButton([this] { return shownPlayButton(); });
}
