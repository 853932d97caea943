#pragma once

#include <string>

// Full path of a fixture file of the game's tests.
inline std::string gameTestData(const std::string& name) { return std::string(BLACKJACK_TEST_DATA) + "/game/" + name; }
