/*
 * Implements the scene tree: ownership of children, entering and leaving the running scene,
 * coordinate conversion, and drawing. A parent retains its children and passes onEnter() and
 * onExit() down to them; those also resume and pause the node's actions and scheduled callbacks,
 * which live in managers shared through the Director. visit() walks the tree for drawing, handing
 * each child the combined transform, tint and opacity. Changes of order only set a flag, and the
 * sort waits until the order is needed.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {
// Shared by all nodes and only ever counting up, so siblings don't tie on arrival.
unsigned long g_nextOrderOfArrival = 1;

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.f;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }
}  // namespace

Node::Node() = default;

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

// A child retained elsewhere outlives this node, so its parent pointer is cleared before the
// release. Dropping the schedules, actions and listeners keeps the managers from calling into a
// deleted node.
Node::~Node() {
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    _userObject.reset();
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

// --- geometry

void Node::setPosition(const Vec2& position) { _position = position; }
void Node::setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }
// A size of 100 x 40 with anchor (0.5, 0.5) gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}
void Node::setContentSize(const Size& size) { _contentSize = size; }
void Node::setRotation(float degrees) { _rotation = degrees; }
void Node::setScale(float scale) { setScale(scale, scale); }
void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}
void Node::setScaleX(float scaleX) { _scaleX = scaleX; }
void Node::setScaleY(float scaleY) { _scaleY = scaleY; }

uint8_t Node::getDisplayedOpacity() const {
    // Multiplied as floats and rounded once at the end: 128 inside a parent of 128 gives about
    // 0.252, that is 64.
    float opacity = _opacity / 255.f;
    for (const Node* p = _parent; p; p = p->_parent) opacity *= p->_opacity / 255.f;
    return static_cast<uint8_t>(std::lround(opacity * 255.f));
}

Color3B Node::getDisplayedColor() const {
    float r = _color.r / 255.f, g = _color.g / 255.f, b = _color.b / 255.f;
    for (const Node* p = _parent; p; p = p->_parent) {
        r *= p->_color.r / 255.f;
        g *= p->_color.g / 255.f;
        b *= p->_color.b / 255.f;
    }
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(v * 255.f)); };
    return {channel(r), channel(g), channel(b)};
}

// --- identity

void Node::setLocalZOrder(int z) {
    _localZOrder = z;
    // A reordered child comes after the others of its new z-order, as if just added.
    _orderOfArrival = g_nextOrderOfArrival++;
    if (_parent) _parent->_reorderDirty = true;
}

void Node::setUserObject(Ref* object) { _userObject = object; }

// --- tree

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) { insertChild(child, localZOrder); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before insertion, because a running parent calls the child's onEnter() from
    // insertChild() and the tag should be there by then.
    child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->setName(name);
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    if (!child) return;
    assert(!child->_parent && "a node can have only one parent");
    // Where assertions are compiled out, the child stays with its present parent and the call does
    // nothing.
    if (child->_parent) return;
    // Balanced by the release in detachChild() or in the destructor.
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = g_nextOrderOfArrival++;
    _children.push_back(child);
    _reorderDirty = true;
    // Under a parent that isn't running, the child waits for the parent's own onEnter().
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Looks at direct children only; with duplicate names the first in the current list order wins.
Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so this node may be deleted when the call returns.
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) detachChild(static_cast<size_t>(it - _children.begin()), cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = _children[index];
    // The exit hooks run while the child still has its parent and its place in the list, so they
    // can use both.
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, actions and callbacks stay registered but paused by onExit(), and go on
    // when the node is added to a running parent again.
    if (cleanup) child->cleanup();
    // onExit may have changed the children; find the child again before erasing it.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) _children.erase(it);
    // The release comes last because it may delete the child.
    child->_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty()) detachChild(_children.size() - 1, cleanup);
}

void Node::sortAllChildren() {
    if (!_reorderDirty) return;
    // std::sort isn't stable; the arrival number keeps equal z-orders in the order they were
    // added. Children added with z 0, -1, 0 end up as -1, first 0, second 0.
    std::sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        return a->_localZOrder != b->_localZOrder ? a->_localZOrder < b->_localZOrder
                                                  : a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderDirty = false;
}

// --- life cycle

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their hooks is entered by
    // insertChild() straight away; the check on _running below then keeps it from entering twice.
    _running = true;
    resume();
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<Node*> children = _children;
    for (Node* child : children)
        if (child->_parent == this && !child->_running) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = _children;
    for (Node* child : children)
        if (child->_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = _children;
    for (Node* child : children)
        if (child->_parent == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Children exit first, while this node is still running and not yet paused.
    std::vector<Node*> children = _children;
    for (Node* child : children)
        if (child->_parent == this && child->_running) child->onExit();
    pause();
    _running = false;
}

// Stops actions and callbacks in the whole subtree but detaches nothing.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> children = _children;
    for (Node* child : children) child->cleanup();
}

// --- spaces

AffineTransform Node::getNodeToParentTransform() const {
    // Parent <- translate(position) <- rotate (clockwise) <- scale <- translate(-anchor) <- node.
    float radians = -_rotation * kDegreesToRadians;
    // Positive degrees turn clockwise with y pointing up, hence the negated angle: at 90 degrees
    // cosR is 0 and sinR is -1, so (1, 0) maps to (0, -1).
    float cosR = std::cos(radians), sinR = std::sin(radians);
    Vec2 anchor = getAnchorPointInPoints();
    AffineTransform t;
    t.a = cosR * _scaleX;
    t.b = sinR * _scaleX;
    t.c = -sinR * _scaleY;
    t.d = cosR * _scaleY;
    // Chosen so that the anchor lands on the position. With size 100 x 40, a middle anchor, scale
    // 2 and position (200, 100), tx is 200 - 2 * 50 = 100 and ty is 100 - 2 * 20 = 60.
    t.tx = _position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = _position.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Goes from the node outwards, applying each ancestor's transform after those inside it.
    // Nothing is cached, so the cost grows with depth.
    for (const Node* p = _parent; p; p = p->_parent) t = t.then(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
// Measured from the anchor instead of the lower left corner: with the anchor at (50, 20), node
// point (60, 30) becomes (10, 10).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

// In the parent's space and from this node's own content size; children that stick out aren't
// included.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0.f, 0.f, _contentSize.width, _contentSize.height));
}

// --- actions

Action* Node::runAction(Action* action) {
    // On a node that isn't running the action is added paused, and the resume() in onEnter()
    // starts it. The schedule calls below do the same.
    actionManager()->addAction(action, this, !_running);
    return action;
}
void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actionManager()->getNumberOfRunningActionsInTarget(this); }

// --- scheduling

void Node::scheduleUpdate() { scheduler()->scheduleUpdate(this, 0, !_running); }
void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    scheduler()->schedule(callback, this, interval, Scheduler::REPEAT_FOREVER, 0.f, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat count of 0 after the initial delay gives a single call, whereas schedule() repeats
    // forever with no delay.
    scheduler()->schedule(callback, this, 0.f, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

// Affects this node alone; a subtree pauses on exit because each child runs its own onExit().
void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

// --- drawing

DrawState Node::childState(const DrawState& parentState) const {
    DrawState state;
    // The parent's state already holds the product of all ancestors, so each node adds only its
    // own factor; the getDisplayed methods walk up the tree instead.
    state.transform = getNodeToParentTransform().then(parentState.transform);
    state.opacity = parentState.opacity * (_opacity / 255.f);
    state.tint = Color4F(parentState.tint.r * (_color.r / 255.f), parentState.tint.g * (_color.g / 255.f),
                         parentState.tint.b * (_color.b / 255.f), state.opacity);
    return state;
}

void Node::visit(Renderer* renderer, const DrawState& parentState) {
    // A hidden node hides its whole subtree, whatever the children's own flags.
    if (!_visible) return;
    DrawState state = childState(parentState);
    // The two loops rely on sorted children: the first stops at the first z-order that isn't
    // negative, and the second carries on from the same index. Children at -1, 0 and 2 are drawn
    // as -1, this node, 0, 2.
    sortAllChildren();
    size_t i = 0;
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) _children[i]->visit(renderer, state);
    draw(renderer, state);
    for (; i < _children.size(); ++i) _children[i]->visit(renderer, state);
}

}  // namespace engine
