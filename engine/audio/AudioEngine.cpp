/*
 * Forwards each sound call to the one installed backend, which this code owns. Before setBackend,
 * or after end, the calls do nothing and the queries return fixed fallbacks: INVALID_AUDIO_ID,
 * volume 0 or ERROR.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& backend() {
    // Built on first use, so it is ready even when another file's static initializer calls in.
    static std::unique_ptr<AudioBackend> instance;
    return instance;
}
}  // namespace

// Takes ownership and destroys the previous backend, so pointers from getBackend must not be kept
// across this call or end().
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> newBackend) { backend() = std::move(newBackend); }
AudioBackend* AudioEngine::getBackend() { return backend().get(); }

void AudioEngine::preload(const std::string& filePath) {
    if (backend()) backend()->preload(filePath);
}

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume) {
    return backend() ? backend()->play(filePath, loop, volume) : INVALID_AUDIO_ID;
}

void AudioEngine::stop(int audioID) {
    if (backend()) backend()->stop(audioID);
}

void AudioEngine::stopAll() {
    if (backend()) backend()->stopAll();
}

void AudioEngine::pause(int audioID) {
    if (backend()) backend()->pause(audioID);
}

void AudioEngine::resume(int audioID) {
    if (backend()) backend()->resume(audioID);
}

void AudioEngine::pauseAll() {
    if (backend()) backend()->pauseAll();
}

void AudioEngine::resumeAll() {
    if (backend()) backend()->resumeAll();
}

void AudioEngine::setVolume(int audioID, float volume) {
    if (backend()) backend()->setVolume(audioID, volume);
}

float AudioEngine::getVolume(int audioID) { return backend() ? backend()->getVolume(audioID) : 0.f; }

AudioEngine::AudioState AudioEngine::getState(int audioID) {
    return backend() ? backend()->getState(audioID) : AudioState::ERROR;
}

void AudioEngine::update() {
    if (backend()) backend()->update();
}

// Destroys the backend; a later setBackend makes sound available again.
void AudioEngine::end() { backend().reset(); }

}  // namespace engine
