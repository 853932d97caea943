#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace testing_support {

// Plays nothing and remembers every action asked of it, for tests: the calls in order, and each
// play with its file, loop flag, volume and state. Queries (volume, state) are answered, not
// recorded. A sound plays until the test finishes or stops it.
class RecordingAudioBackend : public engine::AudioBackend {
public:
    struct Call {
        std::string method;  // "preload", "play", "stop", "stopAll", "pause", "resume", ...
        std::string filePath;
        int audioID = engine::AudioEngine::INVALID_AUDIO_ID;
        bool loop = false;
        float volume = 0.f;
    };
    struct Play {
        std::string filePath;
        bool loop = false;
        float volume = 1.f;
        // PLAYING or PAUSED while live, ERROR once finished or stopped.
        engine::AudioEngine::AudioState state = engine::AudioEngine::AudioState::PLAYING;
    };

    void preload(const std::string& filePath) override;
    int play(const std::string& filePath, bool loop, float volume) override;
    void stop(int audioID) override;
    void stopAll() override;
    void pause(int audioID) override;
    void resume(int audioID) override;
    void pauseAll() override;
    void resumeAll() override;
    void setVolume(int audioID, float volume) override;
    float getVolume(int audioID) const override;
    engine::AudioEngine::AudioState getState(int audioID) const override;
    void update() override;

    // The sound reaches its end; like a real mixer's, that is noticed at the next update.
    void finish(int audioID);
    // Without a device every play fails with INVALID_AUDIO_ID.
    void setDeviceAvailable(bool available) { _deviceAvailable = available; }

    const std::vector<Call>& calls() const { return _calls; }
    // Every play ever started, by play id, finished ones included.
    const std::map<int, Play>& plays() const { return _plays; }
    // The files of every started play, in order.
    std::vector<std::string> playedFiles() const;
    // The ids of the plays that are still playing or paused.
    std::vector<int> liveIDs() const;
    // Forgets the calls so far; the plays keep their state.
    void clearRecord();

private:
    Play* livePlay(int audioID);
    void record(const std::string& method, int audioID = engine::AudioEngine::INVALID_AUDIO_ID);

    std::vector<Call> _calls;
    std::map<int, Play> _plays;
    std::vector<int> _finishing;
    int _nextID = 0;
    bool _deviceAvailable = true;
};

}  // namespace testing_support
