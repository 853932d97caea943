/*
 * Locates stored scene files under the test data folder and turns such a file, or a literal text,
 * into bytes for the loader.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

inline std::string sceneFileFolder() { return std::string(BLACKJACK_TEST_DATA) + "/engine/scenefile/"; }

inline std::vector<uint8_t> sceneFileBytes(const std::string& name) {
    return engine::FileUtils::getInstance()->getDataFromFile(sceneFileFolder() + name);
}

inline std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }
