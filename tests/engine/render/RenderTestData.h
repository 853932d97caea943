#pragma once

#include <string>

// Pictures, atlases and the font that the engine's drawing tests read.
inline std::string engineTestData(const std::string& name) { return std::string(BLACKJACK_TEST_DATA) + "/engine/" + name; }
