#pragma once

#include <string>
#include <vector>

#include "engine/platform/PlatformLog.h"

namespace testing_support {

// Takes the platform log's lines for as long as it lives, so a test can read what was reported
// instead of redirecting the standard error stream. The previous sink comes back afterwards.
class LogCapture {
public:
    struct Line {
        engine::PlatformLog::Level level;
        std::string tag;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    // The captured lines whose text contains `part`, in "tag: text" form.
    std::vector<std::string> matching(const std::string& part) const;
    // Every line as the standard error stream would have shown it.
    std::string text() const;
    void clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
};

}  // namespace testing_support
