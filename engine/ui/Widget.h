#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Event;
}  // namespace engine

namespace engine {
struct Create;
}

namespace engine::ui {

// The base of every interactive element of a screen. A touch-enabled widget claims a touch that
// begins on its own rectangle (content size, in node space) while it and all its ancestors are
// visible and enabled; it then receives the touch's moves and its end. The touch listener hears
// every phase, so a handler may act when the touch begins or when it ends; the click listener
// fires only when the finger is lifted inside the widget. Lifting outside ends the touch as
// cancelled. By default a widget swallows the touches it claims.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // Where an image comes from: a file of its own, or a frame of a loaded sprite sheet.
    enum class TextureResType { LOCAL, PLIST };

    // An image as a widget was given it, so that it can be asked for and copied.
    struct ResourceData {
        TextureResType type = TextureResType::LOCAL;
        std::string file;
    };

    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;
    std::string getTypeName() const override { return "Widget"; }

    // --- touches
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // Whether the phases of touches on this widget are also shown to the widgets it sits in, so a
    // list can scroll when the finger drags across one of its buttons.
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    void addTouchEventListener(const TouchCallback& callback) { _touchCallback = callback; }
    void addClickEventListener(const ClickCallback& callback) { _clickCallback = callback; }

    // A disabled widget takes no touch, and neither do the widgets inside it.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Pressed: a touch began on the widget and the finger is still over it.
    bool isHighlighted() const { return _highlighted; }
    void setHighlighted(bool highlighted);

    // Whether the world point falls on the widget's own rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether a touch at the world point may reach this widget: it and its ancestors are visible
    // and enabled, and every clipping panel around it contains the point.
    bool isTouchableAt(const Vec2& worldPoint) const;

    // The press that started on this widget now drives a scroll of a widget around it: the touch
    // will end as cancelled, without a click.
    void cancelPress();

    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // Whether the widget takes its size from its content (an image or a text) rather than from
    // setContentSize. Widgets without content of their own ignore this.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }
    void setContentSize(const Size& size) override;

    // A deep copy: the same type with every property, listeners included, and copies of all
    // children (widgets and plain nodes alike).
    Widget* clone() const;

    // The nearest ancestor that is a widget, if any.
    Widget* getWidgetParent() const;

    // Called by a child widget for each phase of a touch it claimed (when it propagates touches).
    // A widget that scrolls takes over here; others pass the phase on upwards.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

protected:
    Widget() = default;

    // Cloning: a new object of the same type, then its own fields copied from the model.
    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* model);
    virtual void copyClonedChildren(const Widget* model);
    void copyProperties(const Widget* model);

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Redraw hooks for the look of pressed, normal and disabled states.
    virtual void onPressStateChanged() {}
    virtual void onSizeChanged() {}
    // The size the widget's content would like when it adapts to it.
    virtual Size getContentNaturalSize() const { return _contentSize; }
    // Adopts the content's natural size when the widget follows its content.
    void adaptSizeToContent();

    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    bool _ignoreSize = false;
    // The size asked for with setContentSize, kept while the widget follows its content.
    Size _customSize;

private:
    void fireTouchEvent(TouchEventType type, bool click);

    RefPtr<EventListenerTouchOneByOne> _touchListener;
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    bool _enabled = true;
    bool _highlighted = false;
    bool _pressCancelled = false;
    bool _swallowTouches = true;
    bool _propagateTouchEvents = true;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
    friend struct engine::Create;
};

}  // namespace engine::ui
