#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/DrawState.h"

namespace engine {

class Action;
class Renderer;
class Touch;

// The scene graph's element. Position is where the anchor point lies in the parent's space;
// rotation is in degrees, clockwise; children are drawn by ascending local z-order and, for equal
// z-order, in the order they were added (or last reordered).
class Node : public Ref {
public:
    static Node* create();
    virtual bool init();
    ~Node() override;

    // The type name written by scene dumps ("Node", "Sprite", "Button"...).
    virtual std::string getTypeName() const { return "Node"; }

    // --- geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2{x, _position.y}); }
    void setPositionY(float y) { setPosition(Vec2{_position.x, y}); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The uniform scale; meaningful when X and Y agree (X is returned otherwise).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // --- appearance
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    uint8_t getOpacity() const { return _opacity; }
    // Own opacity times every ancestor's.
    uint8_t getDisplayedOpacity() const;

    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    Color3B getDisplayedColor() const;

    // --- identity
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    // A retained object that travels with the node (a scene file's timeline, for example).
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    static constexpr int INVALID_TAG = -1;

    // --- tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }

    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Children in drawing order (z-order, then order of arrival).
    void sortAllChildren();

    // --- life cycle: called when the node joins or leaves a running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return _running; }
    // Stops the node's actions and scheduled callbacks, and its children's.
    virtual void cleanup();

    // --- spaces
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point rather than the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The node's rectangle in its parent's space.
    Rect getBoundingBox() const;

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling
    // Calls update(dt) every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*delta*/) {}
    // Calls `callback` every `interval` seconds (every frame for 0) with the time since its last call.
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses or resumes this node's actions and scheduled callbacks.
    void pause();
    void resume();

    // --- drawing
    virtual void visit(Renderer* renderer, const DrawState& parentState);
    // Draws the node itself (not its children) with its world transform and displayed tint.
    virtual void draw(Renderer* /*renderer*/, const DrawState& /*state*/) {}

protected:
    Node();
    // The state this node draws with, from its parent's.
    DrawState childState(const DrawState& parentState) const;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _rotation = 0.f;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    bool _visible = true;
    uint8_t _opacity = 255;
    Color3B _color;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);

    int _localZOrder = 0;
    unsigned long _orderOfArrival = 0;
    bool _reorderDirty = false;
    std::string _name;
    int _tag = INVALID_TAG;
    RefPtr<Ref> _userObject;
    void* _userData = nullptr;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    bool _running = false;
    friend struct Create;
};

}  // namespace engine
