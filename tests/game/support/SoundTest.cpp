/*
 * Drives the Sound manager against an audio backend kept in memory and checks what reaches the
 * backend and the profile. A request goes by name from the manager to the backend, which files it
 * under a rising id. The tests then read the backend's records for files, volumes and states, and
 * UserData for what was saved. The backend is installed before the list of sounds is loaded,
 * because the preload calls are recorded as well. Each test has its own manager, while AudioEngine
 * and UserData are reached through shared access points.
 */
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "game/support/GameTestData.h"
#include "profile/UserData.h"
#include "support/Sound.h"

namespace {

using engine::AudioEngine;

// Plays nothing and remembers everything; a test ends a sound with finish(). Play ids count from
// 0, as the engine's own backends do.
class RecordingAudio : public engine::AudioBackend {
public:
    // A sound that has not ended. Stopping or finishing it erases the entry, so an absent id means
    // the sound ended or never began.
    struct Playing {
        std::string file;
        bool loop;
        float volume;
        bool paused;
    };

    void preload(const std::string& filePath) override { preloaded.push_back(filePath); }
    // The file is noted twice: `playing` loses it when the sound ends, while `started` keeps it,
    // so restarts can be counted.
    int play(const std::string& filePath, bool loop, float volume) override {
        int id = _nextId++;
        playing[id] = {filePath, loop, volume, false};
        started.push_back(filePath);
        return id;
    }
    void stop(int audioID) override { playing.erase(audioID); }
    void stopAll() override { playing.clear(); }
    void pause(int audioID) override { setPaused(audioID, true); }
    void resume(int audioID) override { setPaused(audioID, false); }
    // Pausing everything has no effect here; `paused` changes through the calls by id alone.
    void pauseAll() override {}
    void resumeAll() override {}
    void setVolume(int audioID, float volume) override {
        // The count comes first because [] would create an entry for an unknown id and make it
        // look like a playing sound.
        if (playing.count(audioID)) playing[audioID].volume = volume;
    }
    float getVolume(int audioID) const override {
        auto found = playing.find(audioID);
        return found == playing.end() ? 0.f : found->second.volume;
    }
    // ERROR covers both an ended and an unknown sound, so a test can read it as "no longer
    // playing".
    AudioEngine::AudioState getState(int audioID) const override {
        auto found = playing.find(audioID);
        if (found == playing.end()) return AudioEngine::AudioState::ERROR;
        return found->second.paused ? AudioEngine::AudioState::PAUSED : AudioEngine::AudioState::PLAYING;
    }
    void update() override {}

    // A sound reaching its own end: the entry goes without the manager being told, so the manager
    // has to ask for the state to find out.
    void finish(int audioID) { playing.erase(audioID); }

    std::vector<std::string> preloaded;
    std::vector<std::string> started;
    std::map<int, Playing> playing;

private:
    void setPaused(int audioID, bool paused) {
        if (playing.count(audioID)) playing[audioID].paused = paused;
    }
    int _nextId = 0;
};

// Runs init() on construction, so a plain new gives a manager in its starting state.
class FreshSound : public Sound {
public:
    FreshSound() { init(); }
};

class SoundTest : public ::testing::Test {
protected:
    // The member initializer of _sound has already run init() when this body starts; the backend
    // follows, and then the list. Ownership of the backend moves to AudioEngine, so a plain
    // pointer is kept for reading the records.
    SoundTest() {
        auto backend = std::make_unique<RecordingAudio>();
        _audio = backend.get();
        AudioEngine::setBackend(std::move(backend));
        _sound->PreloadSound(gameTestData("sound.json"));
    }
    // The manager goes first, while the backend is still installed; _audio must not be used once
    // the backend has been taken out.
    ~SoundTest() override {
        _sound->release();
        AudioEngine::setBackend(nullptr);
    }
    // The fallback "unset" tells a key that was never written from any value the tests expect.
    static std::string profileText(const std::string& key) { return UserData::share()->get_string(key, "unset"); }

    RecordingAudio* _audio = nullptr;
    FreshSound* _sound = new FreshSound();
};

TEST_F(SoundTest, StartsWithBothSwitchesOnAtHalfVolume) {
    EXPECT_TRUE(_sound->isSoundOn());
    EXPECT_TRUE(_sound->isMusicOn());
    // Volumes are saved as text with two decimals, so 0.5 reads back as "0.50".
    EXPECT_EQ(profileText("jkhjkh2456j33333"), "0.50");
    EXPECT_EQ(profileText("jkhjkh2456j2222"), "0.50");

    int id = _sound->PlaySoundEffect("click", false);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(_audio->playing[id].file, "sounds/click.ogg");
    EXPECT_FALSE(_audio->playing[id].loop);
    EXPECT_EQ(_audio->playing[id].volume, 0.5f);
}

TEST_F(SoundTest, PreloadsEveryTextMemberAndTheLaterOfTwoNamesWins) {
    // Both files listed for "win" are preloaded, in list order, but the name ends up with the
    // second.
    EXPECT_EQ(_audio->preloaded,
              (std::vector<std::string>{"sounds/click.ogg", "sounds/win.ogg", "sounds/theme.ogg", "sounds/win_again.ogg"}));
    _sound->PlaySoundEffect("win", false);
    EXPECT_EQ(_audio->started.back(), "sounds/win_again.ogg");
    // A member whose value is not text is passed over, so its name is as unknown as one that is
    // not listed.
    EXPECT_EQ(_sound->PlaySoundEffect("number", false), AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(SoundTest, AnUnknownNamePlaysNothing) {
    EXPECT_EQ(_sound->PlaySoundEffect("no_such_sound", false), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(_audio->started.empty());
}

TEST_F(SoundTest, UnreadableListsLeaveTheManagerWithoutSounds) {
    for (const char* file : {"missing.json", "empty.xml", "not_xml.txt", "array.json"}) {
        SCOPED_TRACE(file);
        // A new manager for each file: _sound already knows "click" from the fixture's list and
        // would play it.
        FreshSound* sound = new FreshSound();
        sound->PreloadSound(gameTestData(file));
        EXPECT_EQ(sound->PlaySoundEffect("click", false), AudioEngine::INVALID_AUDIO_ID);
        sound->release();
    }
}

TEST_F(SoundTest, TheSoundSwitchSilencesEffectsAndIsWrittenToTheProfile) {
    _sound->SoundOnOff();
    EXPECT_EQ(_sound->PlaySoundEffect("click", false), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(profileText("mlksgghdfds"), "no");
    _sound->SoundOnOff();
    EXPECT_NE(_sound->PlaySoundEffect("click", false), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(profileText("mlksgghdfds"), "yes");
}

// Both managers share one profile, and nextRun plays the part of the game started again. Its
// construction does not read the saved switch; RestoreSoundSwitch has to be called, and it follows
// the saved value in both directions.
TEST_F(SoundTest, TheSoundSwitchComesBackFromTheProfileAtTheNextStart) {
    _sound->SoundOnOff();
    FreshSound* nextRun = new FreshSound();
    EXPECT_TRUE(nextRun->isSoundOn()) << "a fresh manager starts on";
    nextRun->RestoreSoundSwitch();
    EXPECT_FALSE(nextRun->isSoundOn());
    _sound->SoundOnOff();
    nextRun->RestoreSoundSwitch();
    EXPECT_TRUE(nextRun->isSoundOn());
    nextRun->release();
}

TEST_F(SoundTest, MusicThatIsStillPlayingIsNotRestarted) {
    _sound->PlayMusicF("theme", true);
    _sound->PlayMusicF("theme", true);
    ASSERT_EQ(_audio->started.size(), 1u);
    int first = _audio->playing.begin()->first;
    EXPECT_TRUE(_audio->playing[first].loop);

    // Once the backend no longer knows the id, the same request counts as new music and starts a
    // second time.
    _audio->finish(first);
    _sound->PlayMusicF("theme", true);
    EXPECT_EQ(_audio->started.size(), 2u);

    // Other music stops whatever music plays.
    _sound->PlayMusicF("click", false);
    EXPECT_EQ(_audio->started.back(), "sounds/click.ogg");
    ASSERT_EQ(_audio->playing.size(), 1u);
    EXPECT_EQ(_audio->playing.begin()->second.file, "sounds/click.ogg");
}

// Play ids begin at 0, so the click gets id 0. A manager that took 0 as its initial music id would
// mistake the click for its own music and skip the start.
TEST_F(SoundTest, MusicNeverPlayedStartsWhileTheFirstSoundOfTheRunStillPlays) {
    int effect = _sound->PlaySoundEffect("click", false);
    ASSERT_EQ(AudioEngine::getState(effect), AudioEngine::AudioState::PLAYING);
    _sound->PlayMusicF("theme", true);
    EXPECT_EQ(_audio->started.back(), "sounds/theme.ogg");
}

TEST_F(SoundTest, MusicVolumeReachesPlayingMusicAndTheProfile) {
    _sound->PlayMusicF("theme", true);
    int id = _audio->playing.begin()->first;
    EXPECT_EQ(_audio->playing[id].volume, 0.5f);
    _sound->setMusicVolume(0.25f);
    EXPECT_EQ(_audio->playing[id].volume, 0.25f);
    EXPECT_EQ(profileText("jkhjkh2456j2222"), "0.25");

    // Effects already playing keep their volume; the next one uses the new one.
    int effect = _sound->PlaySoundEffect("click", false);
    // The effect started above stays at 0.5 and one started after this line plays at 0.75, unlike
    // music, which follows a change at once.
    _sound->setSoundVolume(0.75f);
    EXPECT_EQ(_audio->playing[effect].volume, 0.5f);
    EXPECT_EQ(_audio->playing[_sound->PlaySoundEffect("click", false)].volume, 0.75f);
    EXPECT_EQ(profileText("jkhjkh2456j33333"), "0.75");
}

// While the switch is off a request does not reach the backend, so `started` stays at 1. Switching
// on only lifts that block: the music has to be requested again, which makes it 2.
TEST_F(SoundTest, SwitchingMusicOffStopsItAndOnAgainStartsNothing) {
    _sound->PlayMusicF("theme", true);
    _sound->MusicOnOff();
    EXPECT_TRUE(_audio->playing.empty());
    EXPECT_EQ(profileText("jkhjkh2456j"), "no");
    _sound->PlayMusicF("theme", true);
    EXPECT_EQ(_audio->started.size(), 1u);

    _sound->MusicOnOff();
    EXPECT_EQ(profileText("jkhjkh2456j"), "yes");
    EXPECT_TRUE(_audio->playing.empty());
    _sound->PlayMusicF("theme", true);
    EXPECT_EQ(_audio->started.size(), 2u);
}

TEST_F(SoundTest, PauseResumeAndStopReachEveryMusicStarted) {
    _sound->PlayMusicF("theme", true);
    int id = _audio->playing.begin()->first;
    _sound->pauseMusic();
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PAUSED);
    _sound->resumeMusic();
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);
    _sound->StopMusic();
    // ERROR is what the backend reports for an id it has erased, so the music was stopped and not
    // merely paused.
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);

    int effect = _sound->PlaySoundEffect("click", true);
    EXPECT_TRUE(_audio->playing[effect].loop);
    _sound->StopSoundEffect(effect);
    EXPECT_TRUE(_audio->playing.empty());
    _sound->PlaySoundEffect("click", false);
    _sound->PlayMusicF("theme", true);
    // An effect and music are both playing here, and this call ends the two of them.
    _sound->stopAllSoundEffect();
    EXPECT_TRUE(_audio->playing.empty());
}

}  // namespace
