/*
 * Runs the SDL_mixer backend on real sound files, from opening the device to the end of playback.
 * Each fixture test gets a freshly written tone and a backend of its own, and holds on to its
 * sounds only by the ids that play() returns. A sound stopped through the backend reads as ERROR
 * at once, while an end that the mixer reports counts only after update(). The last test does
 * without the fixture because it needs creation to fail.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/audio/SdlMixerAudioBackend.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioEngine;
using State = AudioEngine::AudioState;

// A mono 16-bit PCM WAV of a sine tone.
void writeSineWav(const std::string& path, double seconds, int rate = 22050) {
    // Each sample takes two bytes: 0.1 seconds at 22050 Hz make 2205 samples and 4410 bytes of
    // data.
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian, so the bytes are shifted out lowest first, whatever the byte
    // order of the host.
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&out](uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    // The RIFF size counts the bytes after itself: 4 for WAVE, 24 for the format chunk and 8 for
    // the header of the data chunk make 36, and the samples come on top.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    // Bytes per second come first, then the 2 bytes of one mono frame and the 16 bits of one
    // sample. The three have to agree with each other and with the rate.
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(12000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate))));
}

// The real mixer on SDL's dummy audio device: it mixes on its own thread with no sound card.
class SdlMixerAudioBackendTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The driver has to be chosen before create() opens the audio device. The variable holds
        // for the whole process, so TearDown() removes it again.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        tone = writablePath() + "tone.wav";
        writeSineWav(tone, 0.1);
        backend = engine::SdlMixerAudioBackend::create();
        ASSERT_NE(backend, nullptr);
    }
    void TearDown() override {
        // The backend goes first, while the driver setting and the base fixture it was created
        // under are still in place.
        backend.reset();
        unsetenv("SDL_AUDIODRIVER");
        EngineFixture::TearDown();
    }

    std::string tone;
    std::unique_ptr<engine::SdlMixerAudioBackend> backend;
};

TEST_F(SdlMixerAudioBackendTest, PlaysARealFileAndFollowsItsState) {
    int id = backend->play(tone, true, 0.5f);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(backend->getState(id), State::PLAYING);
    EXPECT_FLOAT_EQ(backend->getVolume(id), 0.5f);
    backend->pause(id);
    EXPECT_EQ(backend->getState(id), State::PAUSED);
    backend->resume(id);
    backend->setVolume(id, 0.2f);
    EXPECT_EQ(backend->getState(id), State::PLAYING);
    EXPECT_FLOAT_EQ(backend->getVolume(id), 0.2f);
    backend->stop(id);
    EXPECT_EQ(backend->getState(id), State::ERROR);
    backend->update();
    EXPECT_EQ(backend->getState(id), State::ERROR);
}

TEST_F(SdlMixerAudioBackendTest, OverlappingSoundsAllGetAChannel) {
    std::set<int> ids;
    // The mixer starts out with 8 channels by default, so this many sounds at once need more.
    // Looping keeps the short tone from ending before its state is read, and the set drops
    // duplicates, so a size of 100 also proves that the ids differ.
    for (int i = 0; i < 100; ++i) ids.insert(backend->play(tone, true, 1.f));
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_EQ(ids.count(AudioEngine::INVALID_AUDIO_ID), 0u);
    EXPECT_GE(backend->getChannelCount(), 100);
    for (int id : ids) EXPECT_EQ(backend->getState(id), State::PLAYING);
}

TEST_F(SdlMixerAudioBackendTest, AnEndReportedByTheMixerIsBookedOnTheNextUpdate) {
    // Both sounds loop, so neither can end by itself before the halt below.
    int first = backend->play(tone, true, 1.f);
    int second = backend->play(tone, true, 1.f);
    // Ending them behind the backend's back takes the path of a sound that reached its end.
    Mix_HaltChannel(-1);
    EXPECT_EQ(backend->getState(first), State::PLAYING);
    backend->update();
    EXPECT_EQ(backend->getState(first), State::ERROR);
    EXPECT_EQ(backend->getState(second), State::ERROR);

    // The freed channels go to new plays, which the old ids must not touch.
    int third = backend->play(tone, true, 1.f);
    // Both ids are stale by now. If they still led to the channel they once used, one of these
    // calls could stop or pause the third sound.
    backend->stop(first);
    backend->pause(second);
    backend->update();
    EXPECT_EQ(backend->getState(third), State::PLAYING);
    EXPECT_NE(third, first);
}

TEST_F(SdlMixerAudioBackendTest, UnreadableSoundsFailWithoutPlaying) {
    std::ofstream(writablePath() + "noise.wav") << "not a sound at all";
    EXPECT_EQ(backend->play(writablePath() + "missing.wav", false, 1.f), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(backend->play(writablePath() + "noise.wav", false, 1.f), AudioEngine::INVALID_AUDIO_ID);
    backend->preload(writablePath() + "missing.wav");
    // The failed loads must leave the backend able to play a good file.
    EXPECT_NE(backend->play(tone, false, 1.f), AudioEngine::INVALID_AUDIO_ID);
}

TEST(SdlMixerAudioBackendDevice, NoAudioDeviceMeansNoBackend) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(engine::SdlMixerAudioBackend::create(), nullptr);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
