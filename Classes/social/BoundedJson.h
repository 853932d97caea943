#pragma once

#include <string>

#include <rapidjson/document.h>

// Parses a reply from outside the game: iteratively, so a deep document cannot exhaust the
// stack, and only when it nests at most 64 arrays or objects deep, so the walks over it later
// stay short too. False (the document unusable) for text that is not JSON or nests deeper.
bool parseBoundedJson(const std::string& text, rapidjson::Document& document);
