#pragma once

#include <functional>

namespace engine {

// Runs `task` once on the main thread, in the next frame, for a service below the frame's owner
// (the HTTP client) that must hand work to the main thread without knowing who runs the frames.
// Posting under a `key` whose task is still waiting changes nothing, so a caller may post on
// every event and be run once a frame. The director hands its poster to those services when it
// is made.
using MainThreadPoster = std::function<void(void* key, std::function<void()> task)>;

}  // namespace engine
