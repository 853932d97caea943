#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// A choice in a Menu: the menu selects it while a touch presses it and activates it when the
// touch lifts over it. Activation calls the callback with the item; a disabled item is never
// selected or activated.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create(const Callback& callback = nullptr);
    bool initWithCallback(const Callback& callback);
    std::string getTypeName() const override { return "MenuItem"; }

    void setCallback(const Callback& callback) { _callback = callback; }
    virtual void activate();
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // True when `worldPoint` falls on the item's content rectangle (rotation and scale included).
    bool containsWorldPoint(const Vec2& worldPoint) const;

protected:
    MenuItem() = default;

private:
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
    friend struct Create;
};

}  // namespace engine
