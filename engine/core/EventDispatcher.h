#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventListener.h"

namespace engine {

class Node;
class Touch;

// Delivers touches and keys to listeners. Order: fixed-priority listeners below zero (lowest
// first), then scene-graph listeners from the front-most node to the back-most (the reverse of
// drawing order, the overlay layer in front of the scene), then fixed priorities above zero.
// A scene-graph listener only hears events while its node is running.
class EventDispatcher {
public:
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0, which is the scene graph's place in the order.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchTouchEvent(EventTouch::EventCode code, Touch* touch);
    void dispatchKeyEvent(EventKeyboard::KeyCode code, bool pressed);

private:
    std::vector<EventListener*> orderedListeners(EventListener::Type type) const;
    void purgeRemoved();

    std::vector<EventListener*> _listeners;
    int _dispatching = 0;
    bool _enabled = true;
};

}  // namespace engine
