/*
 * Gives fuzz targets a process-wide engine without screen, sound output or network, and one
 * scratch folder that the engine and the file helpers share. The folder is made on first use and
 * its name is kept for the life of the process. Setup may be called for every input, since only
 * the first call does any work.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformLog.h"
#include "support/NullRenderer.h"
#include "support/RecordingAudioBackend.h"

namespace fuzz {

namespace {

// mkdtemp overwrites the X's of the pattern in place, so the same string then holds the real name.
// Failure aborts, so callers never get an unusable folder.
std::string makeScratchFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm"
                                                                                  : std::filesystem::temp_directory_path();
    std::string pattern = (base / "blackjack-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("blackjack fuzz: scratch folder");
        std::abort();
    }
    return pattern + "/";
}

// Runs through atexit, which abort() skips, so a run stopped by check() leaves its folder behind.
// The error code keeps a failed removal from throwing during exit.
void removeScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder(), ignored);
}

}  // namespace

const std::string& scratchFolder() {
    // Never destroyed: the handler that removes the folder at exit still needs its name.
    static const std::string* folder = new std::string(makeScratchFolder());
    return *folder;
}

void setUpEngine() {
    static bool done = false;
    if (done) return;
    done = true;
    std::atexit(removeScratchFolder);
    // Only errors, so that the fuzzer's output is not drowned in reports of bad input.
    engine::PlatformLog::setMinimumLevel(engine::PlatformLog::Level::Error);
    // Static because the director is given only its address and uses it after this function
    // returns.
    static testing_support::NullRenderer renderer;
    auto* director = engine::Director::getInstance();
    engine::View* view = engine::View::create("fuzz");
    view->setFrameSize(1280.f, 720.f);
    view->setDesignResolutionSize(1280.f, 720.f, engine::ResolutionPolicy::NO_BORDER);
    director->setOpenGLView(view);
    director->setRenderer(&renderer);
    director->setFixedStep(true);
    engine::AudioEngine::setBackend(std::make_unique<testing_support::RecordingAudioBackend>());
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(scratchFolder());
    files->setDefaultResourceRootPath(scratchFolder());
    engine::network::HttpClient::getInstance()->setNetworkAvailable(false);
}

std::string writeScratchFile(const std::string& name, const std::string& bytes) {
    std::string path = scratchFolder() + name;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before anyone reads it. Truncating keeps the tail of a longer earlier input out.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The same names are rewritten for input after input, so what the engine cached about files is
    // dropped.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    return path;
}

// The explicit size keeps NUL bytes inside the input.
std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

void drainAutoreleased() { engine::AutoreleasePool::getInstance()->clear(); }

void check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "blackjack fuzz: property broken: %s\n", property);
    std::abort();
}

}  // namespace fuzz
