/*
 * Scrolls by moving an inner Layout along one axis behind the view's clipped frame. The scroll
 * offset is simply that container's position, kept between getMinScrollOffset and 0. Touches
 * arrive either at the view itself or, when a child was pressed, through interceptTouchEvent. Both
 * ways lead to handlePress, trackMove and handleRelease, so scrolling is the same wherever the
 * finger lands.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Touch.h"
#include "engine/ui/NodeCloner.h"

namespace engine::ui {

bool ScrollView::init() {
    if (!Layout::init()) return false;
    _innerContainer = Layout::create();
    // The qualified call bypasses any override of addChild: the container has to be a child of the
    // view itself.
    Node::addChild(_innerContainer, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

ScrollView::~ScrollView() = default;

void ScrollView::setInnerContainerSize(const Size& size) {
    // A vertical view keeps how far it is scrolled from the content's top edge, which is what the
    // user reads first; a horizontal one keeps its distance from the left edge.
    float offset = getScrollOffset();
    // Both values are taken before the resize. In a view 100 high with content 300 high, offset
    // -150 is 50 below the top at -200; when the content grows to 400 the top moves to -300 and
    // the offset becomes -250, still 50 below.
    float scrolledFromTop = offset - getMinScrollOffset();
    _innerContainer->setContentSize(fitToView(size));
    setScrollOffset(_direction == Direction::VERTICAL ? getMinScrollOffset() + scrolledFromTop : offset);
}

// The content is never smaller than the view, so a short list can still start at the top edge.
Size ScrollView::fitToView(const Size& size) const {
    return {std::max(size.width, _contentSize.width), std::max(size.height, _contentSize.height)};
}

float ScrollView::getScrollOffset() const {
    const Vec2& p = _innerContainer->getPosition();
    return _direction == Direction::VERTICAL ? p.y : p.x;
}

// At 0 the lower or left edges of content and view meet; at the minimum the opposite ones do.
// Content 300 high in a view 100 high gives -200. The result is never above 0, which the clamp in
// setScrollOffset depends on.
float ScrollView::getMinScrollOffset() const {
    const Size& inner = _innerContainer->getContentSize();
    return _direction == Direction::VERTICAL ? std::min(0.f, _contentSize.height - inner.height)
                                             : std::min(0.f, _contentSize.width - inner.width);
}

void ScrollView::setScrollOffset(float offset) {
    offset = std::clamp(offset, getMinScrollOffset(), 0.f);
    if (_direction == Direction::VERTICAL) _innerContainer->setPositionY(offset);
    else _innerContainer->setPositionX(offset);
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // Layout::init runs before the container is made, so a size change during it finds none.
    if (!_innerContainer) return;
    // A new frame starts the content at its top (or left) edge.
    _innerContainer->setContentSize(fitToView(_innerContainer->getContentSize()));
    // Clears the position across the scroll axis too, which setScrollOffset leaves alone.
    _innerContainer->setPosition(0.f, 0.f);
    setScrollOffset(_direction == Direction::VERTICAL ? getMinScrollOffset() : 0.f);
}

// --- touches

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled() || !isEnabled()) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
        case TouchEventType::BEGAN:
            _interceptedTouch = touch;
            handlePress(touch->getLocation());
            break;
        case TouchEventType::MOVED: trackMove(touch, sender); break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            handleRelease(touch->getLocation());
            _interceptedTouch.reset();
            break;
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // This touch already reaches the view through interceptTouchEvent; accepting it here as well
    // would apply its moves twice.
    if (touch == _interceptedTouch) return false;
    if (!Layout::onTouchBegan(touch, event)) return false;
    handlePress(touch->getLocation());
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    trackMove(touch, nullptr);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    handleRelease(touch->getLocation());
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    handleRelease(touch->getLocation());
}

// Small movements are ignored until the finger is more than DRAG_START_DISTANCE from the press
// point; from then on, moves count from the previous touch location. pressedChild is null when the
// view took the touch itself.
void ScrollView::trackMove(Touch* touch, Widget* pressedChild) {
    Vec2 from = touch->getPreviousLocation();
    if (!_dragging) {
        if (touch->getLocation().distance(_pressPoint) <= DRAG_START_DISTANCE) return;
        // The drag takes the whole way from the press, so no distance is lost to the dead zone.
        _dragging = true;
        from = _pressPoint;
    }
    // Once the finger drags, the touch belongs to the scroll and no longer to the child's press.
    if (pressedChild) pressedChild->cancelPress();
    // Converting both points cancels the view's position but keeps its scale: in a view scaled by
    // 2, a move of 20 in the world shifts the content by 10.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(from);
    handleDrag(_direction == Direction::VERTICAL ? delta.y : delta.x);
}

void ScrollView::handlePress(const Vec2& worldPoint) {
    _pressPoint = worldPoint;
    _dragging = false;
}

void ScrollView::handleDrag(float distanceAlongAxis) { setScrollOffset(getScrollOffset() + distanceAlongAxis); }

void ScrollView::handleRelease(const Vec2& /*worldPoint*/) { _dragging = false; }

// --- cloning

void ScrollView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    if (auto* view = dynamic_cast<const ScrollView*>(model)) _direction = view->_direction;
}

void ScrollView::copyClonedChildren(const Widget* model) {
    auto* view = dynamic_cast<const ScrollView*>(model);
    // The model's inner container is not copied, because the clone has its own from init; ListView
    // and PageView refill theirs from their own collections.
    for (Node* child : model->getChildren())
        if (!view || child != view->_innerContainer) addChild(cloneNode(child));
}

}  // namespace engine::ui
