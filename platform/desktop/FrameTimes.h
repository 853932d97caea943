#pragma once

#include <cstdio>
#include <string>

namespace desktop {

// The CPU time the main thread spends on each frame (its scenario steps, logic, drawing and
// present), in milliseconds, one a line of a file, so that anyone can look for hitches.
class FrameTimes {
public:
    FrameTimes() = default;
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;
    ~FrameTimes();

    // False (and errno says why) when the file cannot be written.
    bool open(const std::string& path);
    // Around each frame; nothing happens unless a file is open.
    void frameStarts();
    void frameEnds();

private:
    std::FILE* _file = nullptr;
    double _start = 0.0;
};

}  // namespace desktop
