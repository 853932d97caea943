#pragma once

#include "json/ZuJsonUtils.h"

// The game reads and writes JSON values with the publisher library's toolkit: the two toolkits
// have the same rules, so the game keeps its own name for it and no second copy.
using JsonUtils = ZuJsonUtils;
