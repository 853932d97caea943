#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Node;

// Runs per-frame updates and interval callbacks. Targets are opaque keys (usually nodes); a target
// can be paused and resumed as a whole. Registrations and removals made during a tick take effect
// safely: a callback removed mid-tick is not called again, one added mid-tick starts next tick.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int REPEAT_FOREVER = 0xffffffffu;

    // update(dt) of `target` every frame, lower priority first, then in order of registration.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);

    // Calls `callback` every `interval` seconds (every frame when 0) with the time since its last
    // call, after an initial `delay`, `repeat` + 1 times (or forever). Re-scheduling an existing
    // key of the same target changes its interval instead of adding a second timer.
    void schedule(const Callback& callback, void* target, float interval, unsigned int repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(const Callback& callback, void* target, float interval, bool paused, const std::string& key) {
        schedule(callback, target, interval, REPEAT_FOREVER, 0.f, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    // Removes the target's timers and its per-frame update.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Scales every delta handed out (1 = real time).
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    void update(float dt);

private:
    struct UpdateEntry {
        Node* target;
        int priority;
        unsigned long order;
        bool removed;
    };
    struct Timer {
        Callback callback;
        void* target;
        std::string key;
        double interval;
        double delay;
        double elapsed;
        unsigned int timesLeft;  // REPEAT_FOREVER, or how many more calls
        bool removed;
    };

    Timer* findTimer(const std::string& key, const void* target);
    void tickTimer(size_t index, double dt);
    void mergePending();

    std::vector<UpdateEntry> _updates;
    std::vector<Timer> _timers;
    // Registrations made during a tick join after it, so iteration never sees a reallocation.
    std::vector<UpdateEntry> _pendingUpdates;
    std::vector<Timer> _pendingTimers;
    std::unordered_set<const void*> _pausedTargets;
    unsigned long _nextOrder = 0;
    float _timeScale = 1.f;
    int _ticking = 0;
};

}  // namespace engine
