#pragma once

#include <jansson.h>

#include "engine/base/Value.h"

// The value mapping of the native message bridge, in both directions. The Android side reads only
// what JSON can say without loss, so types it cannot receive whole are left out, never guessed.
class BridgeJson {
public:
    // A new JSON reference, or nullptr for a value that has no JSON form: null, byte, unsigned,
    // float, an integer-keyed map, a non-finite double and text that is not UTF-8. Inside a map
    // or vector such a value is left out of its object or array.
    static json_t* toJson(const engine::Value& value);

    // Integers keep their low 32 bits; JSON null (or no JSON at all) gives the null value.
    static engine::Value toValue(const json_t* json);
};
