#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioBackend;

// Plays sound files by path. Every started sound gets a play id; ids are never reused within a
// run. Calls go to the installed backend (SDL_mixer in the app, a recording backend in tests);
// with no backend, or no audio device, every call succeeds silently and play returns -1.
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };

    static void setBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend* getBackend();

    static void preload(const std::string& filePath);
    static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f);
    static void stop(int audioID);
    static void stopAll();
    static void pause(int audioID);
    static void resume(int audioID);
    static void pauseAll();
    static void resumeAll();
    static void setVolume(int audioID, float volume);
    static float getVolume(int audioID);
    // PLAYING or PAUSED for a live sound; ERROR for an id that finished, was stopped or never existed.
    static AudioState getState(int audioID);
    // Main-thread bookkeeping of finished sounds; the director calls it once a frame.
    static void update();
    static void end();
};

}  // namespace engine
