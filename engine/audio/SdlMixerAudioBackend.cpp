#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

namespace {

constexpr const char* kLogTag = "audio";
// Enough for a table's worth of overlapping chips and cards; grown on demand up to the ceiling,
// which only a runaway loop of sounds would reach.
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 512;

// SDL_mixer calls back with a bare channel number; this is the backend it belongs to.
SdlMixerAudioBackend* g_backend = nullptr;

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::create() {
    if (g_backend) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        PlatformLog::write(PlatformLog::Level::Info, kLogTag,
                           std::string("no audio device, running silent: ") + SDL_GetError());
        return nullptr;
    }
    // With no device at all, opening the default one only makes the system's sound library print
    // errors of its own; an unknown count (-1) is worth the try.
    if (SDL_GetNumAudioDevices(0) == 0) {
        PlatformLog::write(PlatformLog::Level::Info, kLogTag, "no audio device, running silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        PlatformLog::write(PlatformLog::Level::Info, kLogTag,
                           std::string("no audio device, running silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    backend->_channelOwner.assign(kInitialChannels, AudioEngine::INVALID_AUDIO_ID);
    backend->_channelCount = Mix_AllocateChannels(kInitialChannels);
    g_backend = backend.get();
    Mix_ChannelFinished(&SdlMixerAudioBackend::onChannelFinished);
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_ChannelFinished(nullptr);
    g_backend = nullptr;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioBackend::onChannelFinished(int channel) {
    SdlMixerAudioBackend* self = g_backend;
    if (!self) return;
    std::lock_guard<std::mutex> lock(self->_mutex);
    if (channel < 0 || channel >= static_cast<int>(self->_channelOwner.size())) return;
    int id = self->_channelOwner[channel];
    self->_channelOwner[channel] = AudioEngine::INVALID_AUDIO_ID;
    if (id != AudioEngine::INVALID_AUDIO_ID) self->_finished.push_back(id);
}

Mix_Chunk* SdlMixerAudioBackend::chunkFor(const std::string& filePath) {
    if (auto it = _chunks.find(filePath); it != _chunks.end()) return it->second;
    // A sound that cannot be read stays silent for the rest of the run, reported once.
    Mix_Chunk* chunk = nullptr;
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(filePath);
    if (bytes.empty()) {
        PlatformLog::write(PlatformLog::Level::Warning, kLogTag, "cannot read sound " + filePath);
    } else {
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk)
            PlatformLog::write(PlatformLog::Level::Warning, kLogTag,
                               "cannot decode sound " + filePath + ": " + Mix_GetError());
    }
    _chunks[filePath] = chunk;
    return chunk;
}

void SdlMixerAudioBackend::preload(const std::string& filePath) { chunkFor(filePath); }

bool SdlMixerAudioBackend::ensureFreeChannel() {
    if (Mix_GroupAvailable(-1) != -1) return true;
    if (_channelCount >= kMaxChannels) {
        PlatformLog::write(PlatformLog::Level::Warning, kLogTag, "all sound channels are busy");
        return false;
    }
    int grown = std::min(_channelCount * 2, kMaxChannels);
    {
        // The owner table grows first, so a channel never finishes without a slot to record it.
        std::lock_guard<std::mutex> lock(_mutex);
        _channelOwner.resize(grown, AudioEngine::INVALID_AUDIO_ID);
    }
    _channelCount = Mix_AllocateChannels(grown);
    return true;
}

int SdlMixerAudioBackend::play(const std::string& filePath, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(filePath);
    if (!chunk || !ensureFreeChannel()) return AudioEngine::INVALID_AUDIO_ID;
    int id = _nextID;
    // Holding the mixer still between starting the sound and noting its owner, so even a sound
    // shorter than one mixing pass is recorded as ended under the right id.
    SDL_LockAudio();
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
        std::lock_guard<std::mutex> lock(_mutex);
        _channelOwner[channel] = id;
    }
    SDL_UnlockAudio();
    if (channel < 0) {
        PlatformLog::write(PlatformLog::Level::Warning, kLogTag, "cannot play " + filePath + ": " + Mix_GetError());
        return AudioEngine::INVALID_AUDIO_ID;
    }
    ++_nextID;
    _plays[id] = {channel, volume, false};
    return id;
}

int SdlMixerAudioBackend::channelOf(int audioID) const {
    auto it = _plays.find(audioID);
    if (it == _plays.end()) return -1;
    std::lock_guard<std::mutex> lock(_mutex);
    int channel = it->second.channel;
    return _channelOwner[channel] == audioID ? channel : -1;
}

void SdlMixerAudioBackend::stop(int audioID) {
    int channel = channelOf(audioID);
    _plays.erase(audioID);
    // Halting reports the end through the callback, which update() then finds already forgotten.
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioBackend::stopAll() {
    _plays.clear();
    Mix_HaltChannel(-1);
}

void SdlMixerAudioBackend::pause(int audioID) {
    auto it = _plays.find(audioID);
    if (it == _plays.end()) return;
    if (int channel = channelOf(audioID); channel >= 0) Mix_Pause(channel);
    it->second.paused = true;
}

void SdlMixerAudioBackend::resume(int audioID) {
    auto it = _plays.find(audioID);
    if (it == _plays.end()) return;
    if (int channel = channelOf(audioID); channel >= 0) Mix_Resume(channel);
    it->second.paused = false;
}

void SdlMixerAudioBackend::pauseAll() {
    Mix_Pause(-1);
    for (auto& [id, play] : _plays) play.paused = true;
}

void SdlMixerAudioBackend::resumeAll() {
    Mix_Resume(-1);
    for (auto& [id, play] : _plays) play.paused = false;
}

void SdlMixerAudioBackend::setVolume(int audioID, float volume) {
    auto it = _plays.find(audioID);
    if (it == _plays.end()) return;
    if (int channel = channelOf(audioID); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
    it->second.volume = volume;
}

float SdlMixerAudioBackend::getVolume(int audioID) const {
    auto it = _plays.find(audioID);
    return it == _plays.end() ? 0.f : it->second.volume;
}

AudioEngine::AudioState SdlMixerAudioBackend::getState(int audioID) const {
    auto it = _plays.find(audioID);
    if (it == _plays.end()) return AudioEngine::AudioState::ERROR;
    return it->second.paused ? AudioEngine::AudioState::PAUSED : AudioEngine::AudioState::PLAYING;
}

void SdlMixerAudioBackend::update() {
    std::vector<int> finished;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        finished.swap(_finished);
    }
    for (int id : finished) _plays.erase(id);
}

}  // namespace engine
