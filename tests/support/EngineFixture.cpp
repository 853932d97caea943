/*
 * Builds and tears down the engine around one gtest case and drives its frames by hand. SetUp
 * gives the director a view, a renderer and fixed steps, swaps in the recording audio backend and
 * seeds the random source; TearDown undoes this in an order that keeps the log capture alive to
 * the end. Frames run only when a test asks: the time-based and condition-based steppers both go
 * through stepFrames, which calls the director's main loop directly.
 */
#include "support/EngineFixture.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/base/Singletons.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "support/RecordingAudioBackend.h"

namespace testing_support {

std::string makeTempFolder() {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string.
    // A failure gives an empty string, which SetUp checks.
    std::string pattern = (std::filesystem::temp_directory_path() / "blackjack-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) + "/" : std::string();
}

void removeFolder(const std::string& path) {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, so cleanup cannot abort a
    // teardown.
    std::filesystem::remove_all(path, ignored);
}

void EngineFixture::SetUp() {
    _log = std::make_unique<LogCapture>();
    auto* director = engine::Director::getInstance();
    director->reset();
    engine::View* view = engine::View::create("test");
    view->setFrameSize(1280.f, 720.f);
    view->setDesignResolutionSize(1280.f, 720.f, engine::ResolutionPolicy::NO_BORDER);
    director->setOpenGLView(view);
    director->setRenderer(&_renderer);
    director->setFixedStep(true);
    auto audio = std::make_unique<testing_support::RecordingAudioBackend>();
    // Keep the raw pointer before the move, which leaves the unique_ptr empty.
    _audio = audio.get();
    engine::AudioEngine::setBackend(std::move(audio));

    _writable = makeTempFolder();
    ASSERT_FALSE(_writable.empty());
    auto* files = engine::FileUtils::getInstance();
    _previousResourceRoot = files->getDefaultResourceRootPath();
    files->setWritablePath(_writable);
    engine::Singletons::resetAll();
    // The same seed for each test makes its random sequence repeatable.
    engine::seedRandom(12345);
}

void EngineFixture::TearDown() {
    engine::Director::getInstance()->reset();
    engine::AudioEngine::end();
    // The audio engine owned the backend and has just been ended, so the borrowed pointer is
    // dropped.
    _audio = nullptr;
    // Every singleton of the engine, the library and the game: the next test starts as a freshly
    // started process would.
    engine::Singletons::resetAll();
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({});
    files->setDefaultResourceRootPath(_previousResourceRoot);
    removeFolder(_writable);
    // This must come before the capture is released, since the lines live inside it.
    if (HasFailure() && !_log->lines().empty()) std::fprintf(stderr, "platform log:\n%s", _log->text().c_str());
    _log.reset();
}

void EngineFixture::stepFrames(int frames) {
    auto* director = engine::Director::getInstance();
    for (int i = 0; i < frames; ++i) director->mainLoop();
}

void EngineFixture::stepSeconds(double seconds) {
    double interval = engine::Director::getInstance()->getAnimationInterval();
    // With an interval of 1/60 s, 0.5 s gives 30 frames and 0.02 s gives 1.2, rounded to 1.
    stepFrames(static_cast<int>(std::lround(seconds / interval)));
}

bool EngineFixture::stepFramesUntil(const std::function<bool()>& done, double wallSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition is asked before the clock, so one that already holds steps no frame, and one
    // met by the last frame counts even past the deadline.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        stepFrames(1);
        std::this_thread::yield();
    }
    return true;
}

engine::Scene* EngineFixture::runEmptyScene() {
    auto* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
        // Replacing a running scene costs one frame here; starting the first scene costs none.
        stepFrames(1);
    } else {
        director->runWithScene(scene);
    }
    return scene;
}

}  // namespace testing_support
