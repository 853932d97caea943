#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

// Reads XML property lists (the format of sprite-sheet descriptions) into Values: dict becomes a
// ValueMap, array a ValueVector, string/date/data a string, integer an int, real a double, true and
// false a bool. Anything unreadable reads as empty, as a missing file does.
class PropertyList {
public:
    static Value parse(const std::string& xml);
    // The top-level dictionary of a file found through FileUtils; empty when missing or not a dict.
    static ValueMap readMapFromFile(const std::string& path);
};

}  // namespace engine
