#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/LogCapture.h"
#include "support/NullRenderer.h"

namespace engine {
class Scene;
}

namespace testing_support {

class RecordingAudioBackend;

// A headless engine for one test: a fresh director with fixed 1/60 s frames and a 1280x720
// design view, a null renderer that counts draws, an audio backend that records what played, a
// temporary writable folder (removed afterwards), a seeded random source and a capture of the
// platform log. Time advances only through stepFrames/stepSeconds.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs whole frames; a fraction of a frame rounds to the nearest frame.
    void stepFrames(int frames);
    void stepSeconds(double seconds);
    // Steps frames, yielding to other threads between them, until `done` answers true; false when
    // `wallSeconds` of real time pass first. For waiting on a real peer such as a local server.
    bool stepFramesUntil(const std::function<bool()>& done, double wallSeconds = 10.0);

    // Makes a scene of the design size the running one, entered at once.
    engine::Scene* runEmptyScene();

    const std::string& writablePath() const { return _writable; }
    testing_support::NullRenderer& renderer() { return _renderer; }
    testing_support::RecordingAudioBackend& audio() { return *_audio; }
    // What the platform log received during the test; printed when the test fails.
    LogCapture& log() { return *_log; }

private:
    std::string _writable;
    std::string _previousResourceRoot;
    testing_support::NullRenderer _renderer;
    testing_support::RecordingAudioBackend* _audio = nullptr;  // owned by the audio engine
    std::unique_ptr<LogCapture> _log;
};

// A fresh empty folder under the system's temporary folder, ending in "/".
std::string makeTempFolder();
void removeFolder(const std::string& path);

}  // namespace testing_support
