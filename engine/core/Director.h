#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class FrameRecording;
class Node;
class Renderer;
class Scene;
class Scheduler;
class View;

// Owns the running scene and the frame loop. Each frame: swap in a scene asked for since the last
// frame, tick the scheduler (actions first), draw the scene and then the overlay layer, and drain
// the autorelease pool. With a fixed step (headless runs) every frame advances exactly one frame
// interval, so a run is the same every time for the same inputs and seed.
class Director {
public:
    static Director* getInstance();

    // --- scenes
    void runWithScene(Scene* scene);
    // The new scene replaces the running one at the start of the next frame, without transition.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }

    // A node drawn above every scene and kept across scene changes (the platform's overlays).
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return _notificationNode; }

    // --- view
    void setOpenGLView(View* view);
    View* getOpenGLView() const { return _view; }
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }
    void setClearColor(const Color4B& color) { _clearColor = color; }
    const Color4B& getClearColor() const { return _clearColor; }
    // The frame drawn, in pixels, and how design coordinates map onto them.
    Size getFrameSize() const;
    AffineTransform getDesignToFrame() const;

    // --- frame loop
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }
    // When set, every frame advances exactly one animation interval, whatever the wall clock says.
    void setFixedStep(bool fixed) { _fixedStep = fixed; }
    bool isFixedStep() const { return _fixedStep; }
    // Stops updates, scheduled callbacks and drawing until startAnimation.
    void stopAnimation() { _animating = false; }
    void startAnimation();
    bool isAnimating() const { return _animating; }
    // One frame. `measuredDelta` is the wall-clock time since the last frame, used when the step
    // is not fixed.
    void mainLoop(float measuredDelta = 0.f);
    float getDeltaTime() const { return _deltaTime; }
    unsigned long getTotalFrames() const { return _totalFrames; }
    double getTotalTime() const { return _totalTime; }

    // Asks the platform loop to end after this frame.
    void end() { _ending = true; }
    bool isEnding() const { return _ending; }

    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    // Draws the running scene and the overlay now (also done by every frame that draws).
    void drawScene();
    // When off, a frame draws only if something waits for its pixels (a capture): headless runs
    // then cost what their logic costs. On by default: a window draws its frames (but may skip
    // unchanged ones, below).
    void setDrawsEveryFrame(bool draws) { _drawsEveryFrame = draws; }
    bool drawsEveryFrame() const { return _drawsEveryFrame; }
    // When on, a frame that would draw exactly what the frame drawn last drew (nothing moved,
    // changed, appeared or went) is neither drawn nor presented: an idle screen costs only its
    // logic. A frame a capture waits for is always drawn. Off by default; a window turns it on.
    void setSkipsUnchangedFrames(bool skips);
    bool skipsUnchangedFrames() const { return _skipsUnchangedFrames; }
    // Whether the last frame drew a new picture, which the platform then presents.
    bool wasFrameDrawn() const { return _frameDrawn; }
    // The next frame draws even when unchanged, and draws all of itself: the platform lost the
    // picture shown (a window uncovered or resized).
    void redrawNextFrame();

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // Drops the scenes, timers, actions, listeners and view, and drains the pool: the state of a
    // freshly started process, for tests and for the end of a run.
    void reset();

private:
    Director();
    ~Director();
    void setNextScene();
    // Draws the frame into the renderer, or leaves the picture as it is when skipping is on and
    // the frame draws like the last one; true when it drew.
    bool drawFrame(bool skipWhenUnchanged);
    void visitScene(Renderer* renderer);
    // Visits the scene about to replace the running one into a recording that is not drawn: what
    // its first visit makes (a static layer's picture, its labels' textures) is made in the frame
    // that asked for it, while the screen before it still shows, not in its own first frame.
    void visitNextSceneAhead();

    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    RefPtr<Node> _notificationNode;
    RefPtr<View> _view;
    Renderer* _renderer = nullptr;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    Color4B _clearColor{0, 0, 0, 255};
    double _animationInterval = 1.0 / 60.0;
    bool _fixedStep = true;
    bool _animating = true;
    bool _ending = false;
    bool _displayStats = false;
    bool _drawsEveryFrame = true;
    bool _skipsUnchangedFrames = false;
    bool _frameDrawn = false;
    // With skipping on: the frame being drawn and the one drawn last, swapped after each draw.
    std::unique_ptr<FrameRecording> _recording;
    std::unique_ptr<FrameRecording> _lastDrawn;
    bool _skipNextDelta = false;
    float _deltaTime = 0.f;
    unsigned long _totalFrames = 0;
    double _totalTime = 0.0;
};

}  // namespace engine
