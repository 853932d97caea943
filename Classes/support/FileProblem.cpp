/*
 * Words the reason a catalogue file is unusable, testing for a missing file first, since a
 * parser's error would not name that cause.
 */
#include "support/FileProblem.h"

#include <tinyxml2.h>

#include "engine/platform/FileUtils.h"

namespace {
bool isMissing(const std::string& path) { return !engine::FileUtils::getInstance()->isFileExist(path); }
}  // namespace

std::string xmlProblem(const tinyxml2::XMLDocument& document, const std::string& path) {
    if (isMissing(path)) return "is missing";
    if (document.Error()) {
        return std::string("does not parse (") + document.ErrorName() + " at line " +
               std::to_string(document.ErrorLineNum()) + ")";
    }
    // Text holding only a comment parses without error and still ends here.
    return document.RootElement() ? "" : "has no root element";
}

std::string jsonProblem(const std::string& path, const std::string& why) {
    return isMissing(path) ? "is missing" : "does not load: " + why;
}
