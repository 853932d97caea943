#include "log/Zulog.h"

#include <cstdio>
#include <string>

#include "Config.h"
#include "bridge/NativeBridge.h"
#include "engine/platform/PlatformLog.h"

using engine::Value;
using engine::ValueMap;

namespace {

// A cut inside a multi-byte UTF-8 character would make the whole line unsendable as JSON text,
// so the cut moves back to the start of that character.
size_t cutAtCharacterBoundary(const char* text, size_t length) {
    size_t start = length;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return length;
    unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The lead byte tells how long its character is. A two-byte character whose lead sits at index
    // 16383 has 1 byte before a cut at 16384, fewer than 2, so the cut moves to 16383.
    return length - (start - 1) < expected ? start - 1 : length;
}

engine::PlatformLog::Level platformLevelOf(const char* level) {
    switch (level[0]) {
        case 'e': return engine::PlatformLog::Level::Error;
        case 'w': return engine::PlatformLog::Level::Warning;
        case 'i': return engine::PlatformLog::Level::Info;
        default: return engine::PlatformLog::Level::Debug;  // d and v
    }
}

}  // namespace

#define ZULOG_LEVEL(letter)                       \
    void Zulog::letter(const char* format, ...) { \
        va_list arguments;                        \
        va_start(arguments, format);              \
        send(#letter, format, arguments);         \
        va_end(arguments);                        \
    }

ZULOG_LEVEL(d)
ZULOG_LEVEL(e)
ZULOG_LEVEL(v)
ZULOG_LEVEL(i)
ZULOG_LEVEL(w)

void Zulog::setEnabled(bool enabled) { NativeBridge::send("setUp", Value(ValueMap{{"isEnabled", Value(enabled)}})); }

void Zulog::send(const char* level, const char* format, va_list arguments) {
    if (!Config::SHOW_LOG) return;
    char line[MAX_LENGTH + 1];
    int written = std::vsnprintf(line, sizeof line, format, arguments);
    if (written < 0) return;
    size_t length = static_cast<size_t>(written);
    if (length > MAX_LENGTH) length = cutAtCharacterBoundary(line, MAX_LENGTH);
    const std::string text(line, length);
    engine::PlatformLog::write(platformLevelOf(level), "Zulog", text);
    NativeBridge::send("myLog", Value(ValueMap{{"logType", Value(level)}, {"logMessage", Value(text)}}));
}
