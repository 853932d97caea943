/*
 * Filters tagged log lines by a minimum level shared by the whole process and prints those that
 * pass to standard error. The write method applies the filter itself, so calling isEnabled first
 * just saves building costly text.
 */
#include "engine/platform/PlatformLog.h"

#include <cstdio>

namespace engine {

namespace {

PlatformLog::Level minimumLevel = PlatformLog::Level::Info;

char letterOf(PlatformLog::Level level) {
    switch (level) {
        case PlatformLog::Level::Debug: return 'D';
        case PlatformLog::Level::Info: return 'I';
        case PlatformLog::Level::Warning: return 'W';
        case PlatformLog::Level::Error: return 'E';
    }
    return '?';
}

}  // namespace

void PlatformLog::setMinimumLevel(Level level) { minimumLevel = level; }

// Relies on Level being declared from least to most severe.
bool PlatformLog::isEnabled(Level level) { return level >= minimumLevel; }

void PlatformLog::write(Level level, const std::string& tag, const std::string& text) {
    if (!isEnabled(level)) return;
    std::fprintf(stderr, "%c/%s: %s\n", letterOf(level), tag.c_str(), text.c_str());
}

}  // namespace engine
