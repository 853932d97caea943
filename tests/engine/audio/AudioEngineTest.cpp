/*
 * Drives the static AudioEngine calls against the recording backend behind audio() and compares
 * what the engine answers with what the backend was asked to do. The id returned by play2d ties
 * the two sides together, as it is both the key into plays() and the argument of the later state
 * and volume calls. An id whose sound is stopped, finished or unknown reads as ERROR.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudioBackend.h"

namespace {

using engine::AudioEngine;
using State = AudioEngine::AudioState;

class AudioEngineTest : public testing_support::EngineFixture {};

TEST_F(AudioEngineTest, PlaysGetFreshIdsAndCarryTheirSettings) {
    int chip = AudioEngine::play2d("sound/chip.wav");
    int music = AudioEngine::play2d("sound/lobby.wav", true, 0.4f);
    // This check is fatal because plays().at() below throws for an id that was not recorded.
    ASSERT_NE(chip, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NE(chip, music);
    const auto& plays = audio().plays();
    EXPECT_FALSE(plays.at(chip).loop);
    EXPECT_TRUE(plays.at(music).loop);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(music), 0.4f);
    EXPECT_EQ(audio().playedFiles(), (std::vector<std::string>{"sound/chip.wav", "sound/lobby.wav"}));
}

TEST_F(AudioEngineTest, StatesFollowPauseResumeAndStop) {
    int a = AudioEngine::play2d("a.wav");
    int b = AudioEngine::play2d("b.wav");
    AudioEngine::pause(a);
    EXPECT_EQ(AudioEngine::getState(a), State::PAUSED);
    EXPECT_EQ(AudioEngine::getState(b), State::PLAYING);
    AudioEngine::resume(a);
    EXPECT_EQ(AudioEngine::getState(a), State::PLAYING);

    // Stopping b while both sounds are paused makes sure that resumeAll() brings back only what is
    // still held as paused.
    AudioEngine::pauseAll();
    AudioEngine::stop(b);
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(a), State::PLAYING);
    EXPECT_EQ(AudioEngine::getState(b), State::ERROR);  // a stopped sound is not revived
    AudioEngine::resume(b);
    EXPECT_EQ(AudioEngine::getState(b), State::ERROR);

    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getState(a), State::ERROR);
    // An id that belongs to neither play reads the same as a stopped one, so callers cannot tell
    // the two apart.
    EXPECT_EQ(AudioEngine::getState(12345), State::ERROR);
    EXPECT_TRUE(audio().liveIDs().empty());
}

TEST_F(AudioEngineTest, AFinishedSoundIsForgottenByTheNextFrame) {
    runEmptyScene();
    int id = AudioEngine::play2d("deal.wav");
    // finish() only reports the end. The engine takes it in during the frame stepped below, and
    // from then on the id has no state and its volume reads 0.
    audio().finish(id);
    EXPECT_EQ(AudioEngine::getState(id), State::PLAYING);  // the mixer's news waits for the main thread
    stepFrames(1);
    EXPECT_EQ(AudioEngine::getState(id), State::ERROR);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.f);
}

TEST_F(AudioEngineTest, CallsAreRecordedInOrder) {
    AudioEngine::preload("win.wav");
    int id = AudioEngine::play2d("win.wav", false, 0.5f);
    AudioEngine::setVolume(id, 0.25f);
    AudioEngine::stop(id);
    const auto& calls = audio().calls();
    // A wrong count ends the test here, since the lines below index into calls.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "preload");
    EXPECT_EQ(calls[0].filePath, "win.wav");
    EXPECT_EQ(calls[1].method, "play");
    EXPECT_FLOAT_EQ(calls[1].volume, 0.5f);
    EXPECT_EQ(calls[2].method, "setVolume");
    EXPECT_FLOAT_EQ(calls[2].volume, 0.25f);
    EXPECT_EQ(calls[3].method, "stop");
    EXPECT_EQ(calls[3].audioID, id);
}

TEST_F(AudioEngineTest, WithoutADeviceOrBackendEverythingIsSilent) {
    audio().setDeviceAvailable(false);
    EXPECT_EQ(AudioEngine::play2d("a.wav"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(audio().playedFiles().empty());

    // From here on the engine has been ended, yet it must still accept calls: a play yields the
    // invalid id, stop() and update() simply return, and a state query yields ERROR.
    AudioEngine::end();
    EXPECT_EQ(AudioEngine::play2d("a.wav"), AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::stop(0);
    AudioEngine::update();
    EXPECT_EQ(AudioEngine::getState(0), State::ERROR);
}

}  // namespace
