#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

// What AudioEngine forwards to: a real mixer or a recorder for tests.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preload(const std::string& filePath) = 0;
    // A new play id, or AudioEngine::INVALID_AUDIO_ID when the sound cannot start.
    virtual int play(const std::string& filePath, bool loop, float volume) = 0;
    virtual void stop(int audioID) = 0;
    virtual void stopAll() = 0;
    virtual void pause(int audioID) = 0;
    virtual void resume(int audioID) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void setVolume(int audioID, float volume) = 0;
    virtual float getVolume(int audioID) const = 0;
    virtual AudioEngine::AudioState getState(int audioID) const = 0;
    // Main-thread bookkeeping: forget sounds that have finished since the last call.
    virtual void update() = 0;
};

}  // namespace engine
