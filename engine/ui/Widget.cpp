/*
 * Turns raw touches into presses and clicks, and handles the size and cloning that widgets share.
 * A touch listener feeds the onTouch methods; each shows its phase to the widgets around this one
 * before it runs the callbacks, so an ancestor can call cancelPress before a click is decided.
 * Sizes pass through setContentSize or adaptSizeToContent, which end in onSizeChanged. A clone
 * starts as a new object, then gets the model's properties, then copies of its children.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/ui/Layout.h"
#include "engine/ui/NodeCloner.h"

namespace engine::ui {

Widget* Widget::create() { return createAutoreleased<Widget>(); }

bool Widget::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return Node::init();
}

// The listener's lambdas hold a bare pointer to this widget, so the listener must leave the
// dispatcher first.
Widget::~Widget() {
    if (_touchListener) Director::getInstance()->getEventDispatcher()->removeEventListener(_touchListener);
}

// --- touches

void Widget::setTouchEnabled(bool enabled) {
    // The listener's existence is the enabled flag; enabling twice would register a second one and
    // lose the first.
    if (enabled == isTouchEnabled()) return;
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(_touchListener);
        _touchListener.reset();
        return;
    }
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(_swallowTouches);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!enabled) _highlighted = false;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (_highlighted == highlighted) return;
    _highlighted = highlighted;
    onPressStateChanged();
}

void Widget::cancelPress() {
    // Stays set until the next touch begins, so later moves cannot light the widget again and the
    // end brings no click.
    _pressCancelled = true;
    setHighlighted(false);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0.f, 0.f, _contentSize.width, _contentSize.height).containsPoint(local);
}

bool Widget::isTouchableAt(const Vec2& worldPoint) const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->_enabled) return false;
        auto* panel = dynamic_cast<const Layout*>(node);
        // The widget's own rectangle is skipped here; onTouchBegan tests it with hitTest.
        if (panel && panel != this && panel->isClippingEnabled() && !panel->hitTest(worldPoint)) return false;
    }
    return true;
}

Widget* Widget::getWidgetParent() const {
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    return nullptr;
}

// The widget that was pressed stays the sender all the way up, so a scrolling view can cancel
// that press and not the panel it sits in.
void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    propagateTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // The flag is read again at each widget that passes the phase on, so the first one that does
    // not propagate ends the climb.
    if (!_propagateTouchEvents) return;
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

bool Widget::onTouchBegan(Touch* touch, Event* /*event*/) {
    _touchBeganPosition = touch->getLocation();
    if (!isTouchableAt(_touchBeganPosition) || !hitTest(_touchBeganPosition)) return false;
    // Reset before the ancestors see the touch, or a cancelPress made during this phase would be
    // lost.
    _pressCancelled = false;
    setHighlighted(true);
    // A handler may remove this widget from the screen; keep it alive until the phase is over.
    retain();
    propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    fireTouchEvent(TouchEventType::BEGAN, false);
    release();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* /*event*/) {
    _touchMovePosition = touch->getLocation();
    // Sliding off clears the highlight and sliding back restores it, unless the press was
    // cancelled.
    setHighlighted(!_pressCancelled && hitTest(_touchMovePosition));
    retain();
    propagateTouchEvent(TouchEventType::MOVED, this, touch);
    fireTouchEvent(TouchEventType::MOVED, false);
    release();
}

void Widget::onTouchEnded(Touch* touch, Event* /*event*/) {
    _touchEndPosition = touch->getLocation();
    retain();
    propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // Read after the ancestors had their turn to cancel and before the highlight is cleared. A
    // finger last seen outside has already lost the highlight, so its touch ends as CANCELED.
    bool inside = _highlighted && !_pressCancelled;
    setHighlighted(false);
    if (inside) fireTouchEvent(TouchEventType::ENDED, true);
    else fireTouchEvent(TouchEventType::CANCELED, false);
    release();
}

void Widget::onTouchCancelled(Touch* touch, Event* /*event*/) {
    _touchEndPosition = touch->getLocation();
    retain();
    propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    setHighlighted(false);
    fireTouchEvent(TouchEventType::CANCELED, false);
    release();
}

void Widget::fireTouchEvent(TouchEventType type, bool click) {
    // Copies: a handler may replace the listeners while it runs.
    if (_touchCallback) {
        TouchCallback callback = _touchCallback;
        callback(this, type);
    }
    // Read only after the touch callback ran, so a click listener it replaced counts for this
    // click.
    if (click && _clickCallback) {
        ClickCallback callback = _clickCallback;
        callback(this);
    }
}

// --- size

void Widget::setContentSize(const Size& size) {
    // Kept even when not applied: a widget following content of 60 by 20 and asked to be 200 by 50
    // stays 60 by 20 until ignoreContentAdaptWithSize(false) applies the request.
    _customSize = size;
    Node::setContentSize(_ignoreSize ? getContentNaturalSize() : size);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    _ignoreSize = ignore;
    setContentSize(_customSize);
}

void Widget::adaptSizeToContent() {
    if (!_ignoreSize) return;
    // Bypasses the override, which would overwrite _customSize with a measured size.
    Node::setContentSize(getContentNaturalSize());
    onSizeChanged();
}

// --- cloning

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    copy->copyProperties(this);
    copy->copyClonedChildren(this);
    return copy;
}

Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copyProperties(const Widget* model) {
    copyNodeProperties(*model, *this);
    // Assigned directly, ahead of copySpecialProperties, since setters there may depend on it, as
    // Text's setString does.
    _ignoreSize = model->_ignoreSize;
    _customSize = model->_customSize;
    setEnabled(model->_enabled);
    setSwallowTouches(model->_swallowTouches);
    _propagateTouchEvents = model->_propagateTouchEvents;
    setTouchEnabled(model->isTouchEnabled());
    // Pointers captured by these functions are copied as they are, so the clone's handlers act on
    // the same objects as the model's.
    _touchCallback = model->_touchCallback;
    _clickCallback = model->_clickCallback;
    copySpecialProperties(model);
    // The model's size last: the copied content may have reset it.
    setContentSize(model->_customSize);
}

void Widget::copySpecialProperties(const Widget* /*model*/) {}

void Widget::copyClonedChildren(const Widget* model) {
    for (Node* child : model->getChildren()) addChild(cloneNode(child));
}

}  // namespace engine::ui
