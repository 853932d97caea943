#pragma once

#include <cstdarg>

// The library's log: each line goes to the Android side's device log over the bridge ("myLog"
// with the level letter) and to the platform log (tag "Zulog"), while Config::SHOW_LOG is on.
// A line longer than MAX_LENGTH bytes is cut.
class Zulog {
public:
    static constexpr int MAX_LENGTH = 16384;

    static void d(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void e(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void v(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void i(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void w(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // Switches the Android side's logging; sent whatever Config::SHOW_LOG says.
    static void setEnabled(bool enabled);

private:
    static void send(const char* level, const char* format, va_list arguments);
};
