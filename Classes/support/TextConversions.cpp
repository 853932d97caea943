/*
 * Turns numbers and switches into text and back. The writers for numbers go through formatText,
 * which runs printf twice: once to measure, once to fill.
 */
#include "support/TextConversions.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    // A vsnprintf call uses up its argument list, so the measuring pass gets a copy.
    va_copy(measuring, arguments);
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    if (length > 0) {
        // One extra place holds printf's closing zero, which the last resize cuts off again.
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, arguments);
        text.resize(static_cast<size_t>(length));
    }
    va_end(arguments);
    return text;
}

std::string intToStr(int value) { return formatText("%d", value); }
std::string floatToStr(float value) { return formatText("%.2f", static_cast<double>(value)); }
std::string floatToStr2(float value) { return formatText("%f", static_cast<double>(value)); }
std::string boolToStr(bool value) { return value ? "yes" : "no"; }

// atoi stops at the first character that is no digit: "12abc" gives 12.
int strToInt(const std::string& text) { return text.empty() ? 0 : std::atoi(text.c_str()); }

float strToFloat(const std::string& text) {
    return text.empty() ? 0.f : static_cast<float>(std::strtod(text.c_str(), nullptr));
}

bool strToBool(const std::string& text) { return text == "yes" || text == "Yes" || text == "true" || text == "True"; }
