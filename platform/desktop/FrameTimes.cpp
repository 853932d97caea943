/*
 * Writes one line of CPU time for each start and end pair while a file is open.
 */
#include "platform/desktop/FrameTimes.h"

#include <ctime>

namespace desktop {

namespace {
// This clock stands still while the thread sleeps, and both readings must come from the same
// thread.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}
}  // namespace

FrameTimes::~FrameTimes() {
    if (_file) std::fclose(_file);
}

bool FrameTimes::open(const std::string& path) {
    _file = std::fopen(path.c_str(), "w");
    return _file != nullptr;
}

void FrameTimes::frameStarts() {
    if (_file) _start = threadMilliseconds();
}

void FrameTimes::frameEnds() {
    if (_file) std::fprintf(_file, "%.3f\n", threadMilliseconds() - _start);
}

}  // namespace desktop
