#pragma once

#include <csignal>

#include <sys/resource.h>

namespace testing_support {

// A full disk for this process: files may not grow past a few bytes, so every rewrite fails
// part-way as it would on a full disk, even for root (who can write a read-only folder).
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_previous);
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = _previous;
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { end(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    void end() {
        if (_ended) return;
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
        _ended = true;
    }

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = nullptr;
    bool _ended = false;
};

}  // namespace testing_support
