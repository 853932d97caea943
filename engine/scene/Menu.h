#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

// Holds menu items and turns touches into their selection and activation: a touch that begins on
// an item claims it (and is swallowed), the item under the finger is selected while it moves,
// and lifting the finger over the selected item activates it. A touch that begins on no item is
// left to the nodes behind. The menu's origin is its position (it starts at the middle of the
// screen), so an item at (0, 0) sits there.
class Menu : public Layer {
public:
    static Menu* create();
    // Menu::create(a, b, nullptr) and Menu::create(a, b) both take the items given.
    template <typename... Items>
    static Menu* create(MenuItem* first, Items... rest) {
        return createWithArray({first, static_cast<MenuItem*>(rest)...});
    }
    static Menu* createWithItem(MenuItem* item) { return createWithArray({item}); }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    ~Menu() override;

    bool initWithArray(const std::vector<MenuItem*>& items);
    std::string getTypeName() const override { return "Menu"; }

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void onExit() override;

protected:
    Menu() = default;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled();
    // The front-most visible, enabled item under a point of the world.
    MenuItem* itemAt(const Vec2& worldPoint);
    bool isShownOnScreen() const;
    void select(MenuItem* item);
    void dropSelection();

    RefPtr<EventListenerTouchOneByOne> _listener;
    // Retained while pressed: a handler may take it out of the menu meanwhile.
    RefPtr<MenuItem> _selectedItem;
    bool _tracking = false;
    bool _enabled = true;
    friend struct Create;
};

}  // namespace engine
