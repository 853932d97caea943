#pragma once

#include <string>

// The program's own text forms of numbers and switches. Numbers in data files and in the save
// file are kept as text and converted where they are used, always through these functions, so
// every place reads and writes them the same way (no locale, no digit grouping).

// printf into a text of whatever length the result needs.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string intToStr(int value);
// Two decimals, rounded by printf: the form of volumes in the profile and of the counting text.
std::string floatToStr(float value);
// Six decimals.
std::string floatToStr2(float value);
std::string boolToStr(bool value);

// Leading optional sign and digits; 0 for the empty text or when there are no digits.
int strToInt(const std::string& text);
float strToFloat(const std::string& text);
// Only "yes", "Yes", "true" and "True" are true.
bool strToBool(const std::string& text);

template <typename T>
T strTo(const std::string& text);

template <typename T>
std::string toStr(const T& value);

template <>
inline int strTo<int>(const std::string& text) {
    return strToInt(text);
}
template <>
inline unsigned int strTo<unsigned int>(const std::string& text) {
    return static_cast<unsigned int>(strToInt(text));
}
template <>
inline unsigned long long strTo<unsigned long long>(const std::string& text) {
    return static_cast<unsigned long long>(strToInt(text));
}
template <>
inline float strTo<float>(const std::string& text) {
    return strToFloat(text);
}
template <>
inline bool strTo<bool>(const std::string& text) {
    return strToBool(text);
}
template <>
inline std::string strTo<std::string>(const std::string& text) {
    return text;
}

template <>
inline std::string toStr<int>(const int& value) {
    return intToStr(value);
}
template <>
inline std::string toStr<unsigned int>(const unsigned int& value) {
    return intToStr(static_cast<int>(value));
}
template <>
inline std::string toStr<unsigned long long>(const unsigned long long& value) {
    return intToStr(static_cast<int>(value));
}
template <>
inline std::string toStr<float>(const float& value) {
    return floatToStr(value);
}
template <>
inline std::string toStr<bool>(const bool& value) {
    return boolToStr(value);
}
template <>
inline std::string toStr<std::string>(const std::string& value) {
    return value;
}
