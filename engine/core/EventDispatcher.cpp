/*
 * Keeps a list of registered listeners and delivers each touch or key to a sorted snapshot of it.
 * Handlers may add or remove listeners while a dispatch runs, so removal only marks an entry, and
 * purgeRemoved takes marked entries out once no dispatch is in progress. The dispatcher holds one
 * reference to a listener from registration to purge, and one to a touch for each claim on it. A
 * touch is offered to listeners when it begins; its later events reach only those that claimed it.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Numbers every node in drawing order: children below zero first, then the node, then the rest.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Sorting first makes the walk follow the current z orders. A node with children at z -1, 0
    // and 2 gets number 1 when counting starts at 0: the child at -1 gets 0, the others 2 and 3.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    for (EventListener* listener : _listeners) listener->release();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener can be registered only once at a time. One removed during a dispatch still counts
    // as registered until the purge, so adding it again before then does nothing.
    if (!listener || !node || listener->_registered) return;
    listener->retain();
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = 0;
    _listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0 || listener->_registered) return;
    listener->retain();
    listener->_registered = true;
    // A null node is what marks a listener as fixed-priority when the order is worked out.
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    _listeners.push_back(listener);
}

// Pointers are only compared, so null or an unregistered listener is harmlessly ignored.
void EventDispatcher::removeEventListener(EventListener* listener) {
    for (EventListener* l : _listeners)
        if (l == listener) l->_removed = true;
    purgeRemoved();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    for (EventListener* l : _listeners)
        if (l->_node == node) l->_removed = true;
    purgeRemoved();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* l : _listeners) l->_removed = true;
    purgeRemoved();
}

void EventDispatcher::purgeRemoved() {
    // With dispatches nested, only the outermost one gets past this, when its count is back to
    // zero.
    if (_dispatching) return;
    std::vector<EventListener*> removed;
    // The stable partition keeps registration order, which decides between listeners of equal
    // rank.
    auto it = std::stable_partition(_listeners.begin(), _listeners.end(), [](EventListener* l) { return !l->_removed; });
    removed.assign(it, _listeners.end());
    // Marked entries leave the list before any release, since a release can destroy the listener
    // and run code that comes back to the dispatcher.
    _listeners.erase(it, _listeners.end());
    for (EventListener* l : removed) {
        if (l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
            auto* touchListener = static_cast<EventListenerTouchOneByOne*>(l);
            // Gives back the references taken when these touches were claimed; their remaining
            // events will not reach this listener.
            for (Touch* t : touchListener->_claimedTouches) t->release();
            touchListener->_claimedTouches.clear();
        }
        // Resetting the flags lets a listener that someone else still holds be registered again.
        // The release comes last because it may destroy the object.
        l->_registered = false;
        l->_removed = false;
        l->_node = nullptr;
        l->release();
    }
}

std::vector<EventListener*> EventDispatcher::orderedListeners(EventListener::Type type) const {
    std::unordered_map<const Node*, int> drawOrder;
    int next = 0;
    Director* director = Director::getInstance();
    if (Scene* scene = director->getRunningScene()) numberInDrawOrder(scene, drawOrder, next);
    // Numbering continues from the scene's last value, so every overlay node counts as in front of
    // every scene node.
    if (Node* overlay = director->getNotificationNode()) numberInDrawOrder(overlay, drawOrder, next);

    std::vector<EventListener*> result;
    for (EventListener* l : _listeners) {
        if (l->getType() != type || l->_removed || !l->isEnabled()) continue;
        // Nodes outside both trees are dropped here, which also guarantees that the lookup in rank
        // finds its entry.
        if (l->_node && (!l->_node->isRunning() || !drawOrder.count(l->_node))) continue;
        result.push_back(l);
    }
    auto rank = [&drawOrder](const EventListener* l) {
        // Negative fixed priorities, then the scene graph front to back, then positive ones.
        if (!l->_node) return std::make_pair(l->_fixedPriority < 0 ? 0 : 2, l->_fixedPriority);
        // Negating the draw number puts the front-most node first. Priority -5 ranks (0, -5),
        // nodes numbered 7 and 3 rank (1, -7) and (1, -3), and priority 2 ranks (2, 2), delivered
        // in that order.
        return std::make_pair(1, -drawOrder.at(l->_node));
    };
    std::stable_sort(result.begin(), result.end(),
                     [&rank](const EventListener* a, const EventListener* b) { return rank(a) < rank(b); });
    return result;
}

namespace {
// A listener can lose its place during a dispatch: removed, or its node taken off the stage.
bool stillListening(const EventListener* l) {
    return !l->isRemoved() && (!l->getSceneGraphNode() || l->getSceneGraphNode()->isRunning());
}
}  // namespace

void EventDispatcher::dispatchTouchEvent(EventTouch::EventCode code, Touch* touch) {
    if (!_enabled || !touch) return;
    std::vector<EventListener*> listeners = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    // Keeps every listener in the snapshot alive until the loop ends, whatever the handlers remove
    // or release.
    for (EventListener* l : listeners) l->retain();
    ++_dispatching;
    EventTouch event(code);
    for (EventListener* l : listeners) {
        // Checked again for each listener, because an earlier handler may have removed it or
        // stopped its node.
        if (!stillListening(l)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        event.setCurrentTarget(listener->_node);
        auto& claimed = listener->_claimedTouches;
        auto claim = std::find(claimed.begin(), claimed.end(), touch);
        bool handled = false;
        if (code == EventTouch::EventCode::BEGAN) {
            if (listener->onTouchBegan && listener->onTouchBegan(touch, &event)) {
                // A listener that removed itself in onTouchBegan gets no claim, yet the touch
                // still counts as handled and can be swallowed.
                if (!listener->_removed) {
                    touch->retain();
                    claimed.push_back(touch);
                }
                handled = true;
            }
        } else if (claim != claimed.end()) {
            handled = true;
            if (code != EventTouch::EventCode::MOVED) {
                // The claim ends before the handler runs, so the iterator is not used after code
                // that could change the list. The caller must hold its own reference to the touch,
                // which is still passed on below.
                claimed.erase(claim);
                touch->release();
            }
            auto& handler = code == EventTouch::EventCode::MOVED   ? listener->onTouchMoved
                            : code == EventTouch::EventCode::ENDED ? listener->onTouchEnded
                                                                   : listener->onTouchCancelled;
            if (handler) handler(touch, &event);
        }
        // Swallowing needs a claim or an accepted begin, so a listener that declined the touch
        // does not block those behind it. A missing move or end handler still swallows.
        if ((handled && listener->isSwallowTouches()) || event.isStopped()) break;
    }
    --_dispatching;
    for (EventListener* l : listeners) l->release();
    // Must follow the decrement, or the purge would return without doing anything.
    purgeRemoved();
}

// Keys have no claims: each listener in order hears both press and release until one stops the
// event.
void EventDispatcher::dispatchKeyEvent(EventKeyboard::KeyCode code, bool pressed) {
    if (!_enabled) return;
    std::vector<EventListener*> listeners = orderedListeners(EventListener::Type::KEYBOARD);
    for (EventListener* l : listeners) l->retain();
    ++_dispatching;
    EventKeyboard event(code, pressed);
    for (EventListener* l : listeners) {
        if (!stillListening(l)) continue;
        auto* listener = static_cast<EventListenerKeyboard*>(l);
        event.setCurrentTarget(listener->getSceneGraphNode());
        auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) handler(code, &event);
        if (event.isStopped()) break;
    }
    --_dispatching;
    for (EventListener* l : listeners) l->release();
    purgeRemoved();
}

}  // namespace engine
