#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once a frame. It retains each action and its target while the action
// runs, so a node removed mid-action lives until its actions are stopped.
class ActionManager {
public:
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        Action* action;
        Node* target;
        bool paused;
        bool removed;
    };
    void markRemoved(Entry& entry);
    void purgeRemoved();

    std::vector<Entry> _entries;
    std::vector<Entry> _pending;
    int _updating = 0;
};

}  // namespace engine
