#pragma once

#include <string>

namespace tinyxml2 {
class XMLDocument;
}

// Why a packaged catalogue holds nothing usable, in words for the log and the launch's message.

// An XML catalogue read from `path` into `document`: the file is missing, does not parse (the
// parser's error and line) or has no root element. Empty when it has a root; the catalogue then
// checks its own entries.
std::string xmlProblem(const tinyxml2::XMLDocument& document, const std::string& path);

// A JSON list read from `path` that the parser refused for `why`: missing, or why.
std::string jsonProblem(const std::string& path, const std::string& why);
