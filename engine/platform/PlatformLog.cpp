/*
 * Drops log lines below a minimum level and passes the rest to one replaceable sink, both shared
 * by the whole process.
 */
#include "engine/platform/PlatformLog.h"

#include <cstdio>

namespace engine {

namespace {

PlatformLog::Level minimumLevel = PlatformLog::Level::Info;

void toStandardError(PlatformLog::Level level, const std::string& tag, const std::string& text) {
    std::fprintf(stderr, "%c/%s: %s\n", PlatformLog::letterOf(level), tag.c_str(), text.c_str());
}

PlatformLog::Sink& sink() {
    static PlatformLog::Sink current = toStandardError;
    return current;
}

}  // namespace

char PlatformLog::letterOf(Level level) {
    switch (level) {
        case Level::Debug: return 'D';
        case Level::Info: return 'I';
        case Level::Warning: return 'W';
        case Level::Error: return 'E';
    }
    return '?';
}

void PlatformLog::setMinimumLevel(Level level) { minimumLevel = level; }

// Relies on Level being declared from least to most severe: with the minimum at Info (1), Debug
// (0) is dropped and Warning (2) passes.
bool PlatformLog::isEnabled(Level level) { return level >= minimumLevel; }

// The sink is never left empty, so write can call it unchecked.
void PlatformLog::setSink(Sink newSink) { sink() = newSink ? std::move(newSink) : Sink(toStandardError); }

void PlatformLog::write(Level level, const std::string& tag, const std::string& text) {
    if (isEnabled(level)) sink()(level, tag, text);
}

}  // namespace engine
