#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

// A clipping panel whose content sits on an inner container that the finger drags along one
// axis. Touches that begin on widgets inside it reach it too (they propagate): once the finger
// has travelled a few points, the drag scrolls the content and the press on the widget below is
// cancelled, so dragging over a button never clicks it. Lists and pages build on it.
class ScrollView : public Layout {
public:
    enum class Direction { VERTICAL, HORIZONTAL };

    // How far (in design points) a finger moves before a press turns into a drag.
    static constexpr float DRAG_START_DISTANCE = 12.f;

    bool init() override;
    ~ScrollView() override;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    Layout* getInnerContainer() const { return _innerContainer; }
    // The content's size; never smaller than the view itself.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return _innerContainer->getContentSize(); }
    // The inner container's position along the scroll axis, from the lowest offset (content
    // scrolled to its far end) to 0; setting clamps to that range.
    float getScrollOffset() const;
    void setScrollOffset(float offset);
    float getMinScrollOffset() const;

    bool isDragging() const { return _dragging; }

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    ScrollView() = default;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onSizeChanged() override;
    void copySpecialProperties(const Widget* model) override;
    // The model's own children other than its content; subclasses clone the content.
    void copyClonedChildren(const Widget* model) override;

    // The three moments of a finger on the view, whether it landed on the view or on a widget in it.
    virtual void handlePress(const Vec2& worldPoint);
    virtual void handleDrag(float distanceAlongAxis);
    virtual void handleRelease(const Vec2& worldPoint);

private:
    void trackMove(Touch* touch, Widget* pressedChild);
    Size fitToView(const Size& size) const;

    RefPtr<Layout> _innerContainer;
    Direction _direction = Direction::VERTICAL;
    // The touch that a widget inside forwards to us, so our own listener leaves it alone.
    RefPtr<Touch> _interceptedTouch;
    Vec2 _pressPoint;
    bool _dragging = false;
};

}  // namespace engine::ui
