#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays sounds through SDL_mixer. Each play gets a mixer channel; when every channel is busy the
// mixer gets more, so overlapping effects never drop. Decoded sounds are kept by path. The
// mixer thread only notes which plays have ended; the play table itself is kept on the main
// thread, in update().
class SdlMixerAudioBackend : public AudioBackend {
public:
    // Opens the audio device; nothing when there is none (the game then runs silent).
    static std::unique_ptr<SdlMixerAudioBackend> create();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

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
    AudioEngine::AudioState getState(int audioID) const override;
    void update() override;

    int getChannelCount() const { return _channelCount; }

private:
    struct Play {
        int channel;
        float volume;
        bool paused;
    };

    SdlMixerAudioBackend() = default;
    Mix_Chunk* chunkFor(const std::string& filePath);
    bool ensureFreeChannel();
    // The live play's channel, or -1 when the sound has ended on the mixer thread already (its
    // channel may then be another play's).
    int channelOf(int audioID) const;
    static void onChannelFinished(int channel);

    std::unordered_map<std::string, Mix_Chunk*> _chunks;
    std::unordered_map<int, Play> _plays;
    int _nextID = 0;
    int _channelCount = 0;

    // Shared with the mixer thread, which is the only other user of this object.
    mutable std::mutex _mutex;
    std::vector<int> _channelOwner;  // the play id on each channel, INVALID_AUDIO_ID when free
    std::vector<int> _finished;      // play ids that ended since the last update
};

}  // namespace engine
