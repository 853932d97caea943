/*
 * Puts a usable save back in place when the present one cannot be used. recover judges the last
 * good copy first, moves the bad save aside, then either writes the copy's text to the save's path
 * or moves the copy aside too and has the caller start a new save. Whatever happens goes to the
 * error log as one line.
 */
#include "profile/SaveFileRecovery.h"

#include <filesystem>
#include <system_error>

#include <tinyxml2.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformLog.h"

namespace save_file {

namespace fs = std::filesystem;

namespace {

void report(const std::string& text) { engine::PlatformLog::write(engine::PlatformLog::Level::Error, "SaveXml", text); }

// Renames a damaged file to the first free PATH.damaged-N, so that nothing the player had is ever
// deleted; the new name, or the empty text when the file is missing or cannot be moved.
std::string moveAside(const std::string& path) {
    // The error_code overloads report failure without throwing; a failed test for existence counts
    // as a missing file.
    std::error_code error;
    if (!fs::exists(path, error)) return "";
    for (int number = 1;; ++number) {
        // With .damaged-1 and .damaged-2 taken, the file becomes .damaged-3, so earlier damaged
        // files are not overwritten.
        std::string aside = path + ".damaged-" + std::to_string(number);
        if (fs::exists(aside, error)) continue;
        fs::rename(path, aside, error);
        // The rename went past the file service, whose cached entries may still describe the old
        // names.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        return error ? "" : fs::path(aside).filename().string();
    }
}

std::string readFile(const std::string& path) { return engine::FileUtils::getInstance()->getStringFromFile(path); }

}  // namespace

bool parse(const std::string& text, tinyxml2::XMLDocument& document) {
    // Text holding only a comment parses without error but has no root, so the root is tested as
    // well.
    return !text.empty() && document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS &&
           document.RootElement() != nullptr;
}

std::string lastGoodPath(const std::string& path) { return path + ".last-good"; }

bool recover(const std::string& path, const std::function<bool()>& startNew, const std::string& problem,
             const SoundnessCheck& check) {
    const std::string copyPath = lastGoodPath(path);
    const std::string copy = readFile(copyPath);
    tinyxml2::XMLDocument document;
    const bool copyParses = parse(copy, document);
    // Empty means the copy can be used: it parses, and `check` either was not given or found
    // nothing wrong.
    const std::string copyProblem = !copyParses ? "does not parse either" : check ? check(document) : "";
    // Must come before the write below, which would otherwise replace the damaged file instead of
    // keeping it.
    std::string aside = moveAside(path);
    std::string what = aside.empty() ? "the save file is missing or unreadable"
                                     : "the save file " + problem + "; it is kept as " + aside;
    // Only the text is taken, so the copy stays on disk beside the restored save.
    if (copyProblem.empty() && engine::FileUtils::getInstance()->writeStringToFile(copy, path)) {
        report(what + "; the last good copy is used");
        return true;
    }
    std::string copyAside = moveAside(copyPath);
    if (!copyAside.empty()) what += ", and the last good copy " + copyProblem + "; it is kept as " + copyAside;
    bool started = startNew();
    // Logged after startNew because the line tells whether the new save could be written.
    report(what + (started ? "; a new save starts" : "; a new save cannot be written"));
    return started;
}

void removeLeftovers(const std::string& path) {
    engine::FileUtils::getInstance()->removeLeftoverTemporaryFiles(path);
    engine::FileUtils::getInstance()->removeLeftoverTemporaryFiles(lastGoodPath(path));
}

}  // namespace save_file
