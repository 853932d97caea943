/*
 * Drives the game one frame at a time and holds the scene, the overlay and the services a frame
 * uses. Requests made between frames, such as a scene change, are only stored; mainLoop applies
 * them at fixed points, then updates, draws and drains the autorelease pool. Drawing goes either
 * straight to the renderer or, when unchanged frames may be skipped, through a recording that is
 * compared with the last one drawn. Two recordings take turns in those roles, so whatever makes
 * the shown picture stale must also clear the last one.
 */
#include "engine/core/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/network/HttpClient.h"
#include "engine/render/FrameRecording.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// The action manager ticks before every other per-frame update.
constexpr int kActionManagerPriority = -1000000;

// Lets the scheduler drive the action manager like any per-frame target.
class ActionTicker : public Node {
public:
    explicit ActionTicker(ActionManager* manager) : _manager(manager) {}
    void update(float dt) override { _manager->update(dt); }

private:
    ActionManager* _manager;
};

// Made once by the Director constructor and kept, so that reset can schedule the same ticker
// again.
ActionTicker* g_actionTicker = nullptr;

// The scheduler's key of tasks posted to the main thread; each poster's key is its target.
constexpr const char* kPostedTaskKey = "engine.core.Director.posted";
}  // namespace

// The instance is created on the first call and never deleted, so the pointer stays valid until
// the process ends.
Director* Director::getInstance() {
    static Director* director = new Director();
    return director;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()),
      _recording(std::make_unique<FrameRecording>()),
      _lastDrawn(std::make_unique<FrameRecording>()) {
    g_actionTicker = new ActionTicker(_actionManager.get());
    _scheduler->scheduleUpdate(g_actionTicker, kActionManagerPriority, false);
    // Posted tasks run inside the scheduler's update, so they wait while the animation is stopped.
    // The wrapper drops the delta the scheduler passes.
    network::HttpClient::setMainThreadPoster([this](void* key, std::function<void()> task) {
        _scheduler->schedule([task = std::move(task)](float) { task(); }, key, 0.f, 0, 0.f, false, kPostedTaskKey);
    });
}

// Defaulted here because the unique_ptr members need the complete types, which the header only
// declares.
Director::~Director() = default;

// Applies the swap at once instead of at the next frame, so the scene is already running on
// return. Ignored when a scene is running.
void Director::runWithScene(Scene* scene) {
    if (!scene || _runningScene) return;
    replaceScene(scene);
    setNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == _nextScene) return;
    _nextScene = scene;
}

void Director::setNextScene() {
    if (!_nextScene) return;
    // Emptying the pending slot before any hook runs means a replaceScene called from those hooks
    // is kept for the next frame.
    RefPtr<Scene> incoming = std::move(_nextScene);
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    // The old scene has had all its exit hooks before this drops its reference; the new one is
    // already the running scene when its onEnter is called.
    _runningScene = std::move(incoming);
    _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

// Takes effect immediately, unlike a scene change. Null just removes the current overlay.
void Director::setNotificationNode(Node* node) {
    if (_notificationNode == node) return;
    if (_notificationNode) {
        _notificationNode->onExit();
        _notificationNode->cleanup();
    }
    _notificationNode = node;
    if (_notificationNode) _notificationNode->onEnter();
}

void Director::setOpenGLView(View* view) { _view = view; }

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : Size(1280.f, 720.f); }
Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : getWinSize(); }
Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2::ZERO; }

void Director::startAnimation() {
    // The time spent stopped must not arrive as one huge first delta.
    if (!_animating) _skipNextDelta = true;
    _animating = true;
}

void Director::mainLoop(float measuredDelta) {
    // Cleared first, so a frame run while stopped reports no new picture.
    _frameDrawn = false;
    if (_animating) {
        // For example, after a 5 s stop at a 1/60 s interval, the first measured delta of 5.0 is
        // replaced by about 0.0167, and the next frame uses its measured value again.
        if (_fixedStep) _deltaTime = static_cast<float>(_animationInterval);
        else _deltaTime = _skipNextDelta ? static_cast<float>(_animationInterval) : measuredDelta;
        _skipNextDelta = false;

        setNextScene();
        _scheduler->update(_deltaTime);
        AudioEngine::update();
        // A pending capture forces a drawing even when frames are not otherwise drawn, and turns
        // skipping off for that frame.
        if (_renderer && (_drawsEveryFrame || _renderer->hasPendingCaptures()))
            _frameDrawn = drawFrame(_skipsUnchangedFrames && !_renderer->hasPendingCaptures());
        // Comes after the update, so a scene requested by a callback in this very frame is already
        // visited here.
        if (_renderer && _drawsEveryFrame) visitNextSceneAhead();
        ++_totalFrames;
        _totalTime += _deltaTime;
    }
    AutoreleasePool::getInstance()->clear();
}

void Director::setSkipsUnchangedFrames(bool skips) {
    _skipsUnchangedFrames = skips;
    redrawNextFrame();
}

void Director::redrawNextFrame() {
    _lastDrawn->clear();
    if (_renderer) _renderer->forgetShownPicture();
}

void Director::drawScene() {
    if (!_renderer) return;
    visitScene(_renderer);
    // Drawn outside the frame, this picture may never be presented: the next frame draws anew
    // (the renderer's own picture is this one, and up to date).
    _lastDrawn->clear();
}

bool Director::drawFrame(bool skipWhenUnchanged) {
    if (!_skipsUnchangedFrames) {
        visitScene(_renderer);
        return true;
    }
    // The scene is visited once, into a recording: compared with the last frame drawn, then
    // replayed into the renderer only when it differs.
    visitScene(_recording.get());
    // Returning before the swap keeps _lastDrawn equal to the picture on screen, so slow changes
    // are still measured against what is shown.
    if (skipWhenUnchanged && _recording->drawsLike(*_lastDrawn)) return false;
    _recording->replay(*_renderer);
    std::swap(_recording, _lastDrawn);
    return true;
}

Size Director::getFrameSize() const { return _view ? _view->getFrameSize() : getWinSize(); }

AffineTransform Director::getDesignToFrame() const {
    // Without a view, only the y axis is flipped: at a height of 720, design point (100, 50) maps
    // to (100, 670).
    return _view ? _view->designToFrame() : AffineTransform{1, 0, 0, -1, 0, getFrameSize().height};
}

void Director::visitScene(Renderer* renderer) {
    renderer->beginFrame(getDesignToFrame(), getFrameSize(), _clearColor);
    DrawState root;
    if (_runningScene) _runningScene->visit(renderer, root);
    if (_notificationNode) _notificationNode->visit(renderer, root);
    renderer->endFrame();
}

void Director::visitNextSceneAhead() {
    if (!_nextScene) return;
    FrameRecording ahead;
    ahead.beginFrame(getDesignToFrame(), getFrameSize(), _clearColor);
    _nextScene->visit(&ahead, DrawState());
    ahead.endFrame();
}

// The scene and overlay leave while the scheduler, actions and dispatcher still exist for their
// exit hooks. A pending scene was never entered, so it is dropped without hooks.
void Director::reset() {
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    _runningScene.reset();
    _nextScene.reset();
    setNotificationNode(nullptr);
    _view.reset();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    // unscheduleAll also took off the action ticker, without which no action would advance.
    _scheduler->scheduleUpdate(g_actionTicker, kActionManagerPriority, false);
    _eventDispatcher->removeAllEventListeners();
    AutoreleasePool::getInstance()->clear();
    _renderer = nullptr;
    _animationInterval = 1.0 / 60.0;
    _fixedStep = true;
    _drawsEveryFrame = true;
    setSkipsUnchangedFrames(false);
    _frameDrawn = false;
    _animating = true;
    _ending = false;
    _skipNextDelta = false;
    _deltaTime = 0.f;
    _totalFrames = 0;
    _totalTime = 0.0;
}

}  // namespace engine
