#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Singletons;
}

// Sound effects and music by the short names of the sound list ("click", "bet", "win" ...).
// Switch and volume changes go into the player profile's working map.
class Sound : public engine::Ref {
public:
    static Sound* share();

    // Reads the list (a JSON object of name to audio file) and preloads every file. Why the list
    // cannot be read (missing, not a JSON object: what and where); empty when it was.
    std::string PreloadSound(const std::string& listFile);
    // The play id, or -1 when effects are off or the name is not in the list.
    int PlaySoundEffect(const std::string& name, bool loop);
    void StopSoundEffect(int playId);
    // Every sound of the audio engine, music included.
    void stopAllSoundEffect();

    // Starts the music unless the same music is still playing; older music stops first.
    void PlayMusicF(const std::string& name, bool loop);
    void StopMusic();
    void pauseMusic();
    void resumeMusic();

    void setSoundVolume(float volume);
    void setMusicVolume(float volume);
    void SoundOnOff();
    // Takes the effects switch back from the profile, as the player left it in an earlier run
    // (on when the profile never recorded it). Called once the profile is loaded.
    void RestoreSoundSwitch();
    // Switching music off stops it; switching it on again starts nothing.
    void MusicOnOff();

    virtual bool isSoundOn() const { return _soundOn; }
    virtual bool isMusicOn() const { return _musicOn; }
    virtual float getSoundVolume() const { return _soundVolume; }
    virtual float getMusicVolume() const { return _musicVolume; }

protected:
    // The game uses the one manager of share(); tests build their own.
    Sound() = default;
    // Both switches on, both volumes at 0.5 (written into the profile's working map).
    void init();

private:
    bool _soundOn = true;
    bool _musicOn = true;
    // Every music play id started, oldest first; stop, pause and resume walk them all.
    std::vector<int> _musicPlayIds;
    // Effects whose volume follows setSoundVolume; effects are not added, so it stays empty.
    std::vector<int> _effectPlayIds;
    float _soundVolume = 0.5f;
    float _musicVolume = 0.5f;
    std::map<std::string, int> _musicIdsByName;
    std::map<std::string, std::string> _filesByName;
    friend class engine::Singletons;
};
