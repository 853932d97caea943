/*
 * Routes touches from one swallowing listener to the menu's items. A touch is tracked from
 * onTouchBegan() until it ends, is cancelled or the menu exits; select() keeps at most one item
 * selected, and dropSelection() closes the tracking on each of these paths.
 */
#include "engine/scene/Menu.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/scene/MenuItem.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createAutoreleased<Menu>(&Menu::initWithArray, items);
}

// The listener's lambdas hold a raw pointer to this menu, so it must be unregistered before the
// menu goes.
Menu::~Menu() { Director::getInstance()->getEventDispatcher()->removeEventListener(_listener); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    // With the anchor at the corner, the menu's position is the origin of its items; in an 800 x
    // 600 window that is (400, 300).
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    const Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2.f, win.height / 2.f);
    for (MenuItem* item : items)
        if (item) addChild(item);

    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    _listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    _listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    _listener->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, this);
    return true;
}

bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) {
    // Sorting first and walking backwards tests the item drawn last, hence front-most, before
    // those beneath it.
    sortAllChildren();
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // One touch at a time: a second finger is refused while the first is tracked.
    if (_tracking || !_enabled || !isShownOnScreen()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    _tracking = true;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* under = itemAt(touch->getLocation());
    if (under != _selectedItem) select(under);
}

void Menu::onTouchEnded(Touch* touch) {
    MenuItem* item = _selectedItem;
    // dropSelection() clears the reference in _selectedItem, so the item is held separately until
    // the callback is over.
    if (item) item->retain();
    dropSelection();
    if (!item) return;
    // Tested again because the finger may have lifted elsewhere, or the item may have been hidden
    // or disabled since the last move.
    if (item == itemAt(touch->getLocation())) {
        // The callback may remove the menu itself.
        retain();
        item->activate();
        release();
    }
    item->release();
}

void Menu::onTouchCancelled() { dropSelection(); }

void Menu::select(MenuItem* item) {
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = item;
    if (_selectedItem) _selectedItem->selected();
}

void Menu::dropSelection() {
    select(nullptr);
    _tracking = false;
}

void Menu::onExit() {
    // Without this, a menu removed in mid-touch would keep _tracking set and refuse every touch
    // after its return.
    dropSelection();
    Layer::onExit();
}

}  // namespace engine
