/*
 * Plays effects and music by name, using the table of names and audio files that PreloadSound()
 * fills, so a name plays only once its list has been read. The play ids of music are kept, which
 * lets stopping, pausing, resuming and volume changes reach it later, while an effect's id goes
 * back to the caller. Switches and volumes are written to the profile as they change.
 */
#include "support/Sound.h"

#include <rapidjson/document.h>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Singletons.h"
#include "engine/utils/JsonDocument.h"
#include "profile/UserData.h"
#include "support/FileProblem.h"

namespace {

// Profile keys of the sound settings.
const std::string kSoundOnKey = "mlksgghdfds";
const std::string kMusicOnKey = "jkhjkh2456j";
const std::string kSoundVolumeKey = "jkhjkh2456j33333";
const std::string kMusicVolumeKey = "jkhjkh2456j2222";

}  // namespace

Sound* Sound::share() {
    static Sound* instance = nullptr;
    return engine::Singletons::instance(instance, [] {
        auto* sound = new Sound();
        sound->init();
        return sound;
    });
}

void Sound::init() {
    setSoundVolume(0.5f);
    setMusicVolume(0.5f);
    _soundOn = true;
    _musicOn = true;
}

std::string Sound::PreloadSound(const std::string& listFile) {
    rapidjson::Document list;
    std::string why;
    if (!engine::json::readObjectFile(listFile, list, &why)) return jsonProblem(listFile, why);
    for (const auto& member : list.GetObject()) {
        if (!member.value.IsString()) continue;
        std::string file = member.value.GetString();
        // A name known from an earlier list now stands for the new file.
        _filesByName[member.name.GetString()] = file;
        engine::AudioEngine::preload(file);
    }
    return "";
}

int Sound::PlaySoundEffect(const std::string& name, bool loop) {
    auto file = _filesByName.find(name);
    // An unknown name and switched-off sound give the same invalid id, so the caller cannot tell
    // them apart.
    if (!_soundOn || file == _filesByName.end()) return engine::AudioEngine::INVALID_AUDIO_ID;
    return engine::AudioEngine::play2d(file->second, loop, _soundVolume);
}

void Sound::StopSoundEffect(int playId) { engine::AudioEngine::stop(playId); }

void Sound::stopAllSoundEffect() { engine::AudioEngine::stopAll(); }

void Sound::PlayMusicF(const std::string& name, bool loop) {
    // Music never started has no play id to ask about: the audio engine counts ids from 0, so
    // asking about id 0 would find whatever sound came first and keep this music silent.
    auto last = _musicIdsByName.find(name);
    // Only music in the PLAYING state is left to run on; paused music is stopped below and starts
    // again from its beginning.
    if (last != _musicIdsByName.end() &&
        engine::AudioEngine::getState(last->second) == engine::AudioEngine::AudioState::PLAYING) {
        return;
    }

    // Comes before the checks below, so asking for an unknown name still ends the earlier music.
    StopMusic();
    auto file = _filesByName.find(name);
    if (!_musicOn || file == _filesByName.end()) return;
    int playId = engine::AudioEngine::play2d(file->second, loop, _musicVolume);
    _musicPlayIds.push_back(playId);
    _musicIdsByName[name] = playId;
}

void Sound::StopMusic() {
    for (int playId : _musicPlayIds) engine::AudioEngine::stop(playId);
}

void Sound::pauseMusic() {
    for (int playId : _musicPlayIds) engine::AudioEngine::pause(playId);
}

void Sound::resumeMusic() {
    for (int playId : _musicPlayIds) engine::AudioEngine::resume(playId);
}

void Sound::setSoundVolume(float volume) {
    _soundVolume = volume;
    UserData::share()->write<float>(kSoundVolumeKey, volume);
    for (int playId : _effectPlayIds) engine::AudioEngine::setVolume(playId, volume);
}

void Sound::setMusicVolume(float volume) {
    _musicVolume = volume;
    UserData::share()->write<float>(kMusicVolumeKey, volume);
    for (int playId : _musicPlayIds) engine::AudioEngine::setVolume(playId, volume);
}

// Effects already running play on, as the switch is read when PlaySoundEffect() starts one.
void Sound::SoundOnOff() {
    _soundOn = !_soundOn;
    UserData::share()->write<bool>(kSoundOnKey, _soundOn);
}

void Sound::RestoreSoundSwitch() { _soundOn = UserData::share()->get<bool>(kSoundOnKey, true); }

void Sound::MusicOnOff() {
    _musicOn = !_musicOn;
    UserData::share()->write<bool>(kMusicOnKey, _musicOn);
    // Switching off silences the music at once; switching on starts none, so it returns with the
    // next PlayMusicF().
    if (!_musicOn) StopMusic();
}
