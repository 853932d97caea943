/*
 * Collects platform log lines in memory through a sink that points back at this object, so the
 * sink must be removed before the object dies.
 */
#include "support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    engine::PlatformLog::setSink([this](engine::PlatformLog::Level level, const std::string& tag, const std::string& text) {
        _lines.push_back({level, tag, text});
    });
}

LogCapture::~LogCapture() { engine::PlatformLog::setSink(nullptr); }

// Searches the text only, not the tag; case matters, and an empty part matches every line.
std::vector<std::string> LogCapture::matching(const std::string& part) const {
    std::vector<std::string> found;
    for (const Line& line : _lines)
        if (line.text.find(part) != std::string::npos) found.push_back(line.tag + ": " + line.text);
    return found;
}

std::string LogCapture::text() const {
    std::string all;
    for (const Line& line : _lines)
        all += std::string(1, engine::PlatformLog::letterOf(line.level)) + "/" + line.tag + ": " + line.text + "\n";
    return all;
}

}  // namespace testing_support
