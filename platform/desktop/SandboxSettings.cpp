/*
 * Checks KEY=VALUE entries against one table of known keys and keeps the accepted ones as plain
 * text in a map. Text becomes a flag, number or list only when a getter is called, and a getter
 * falls back when the text is missing or does not read as its type. The same table drives the help
 * text, and the same small readers serve both checking and reading, so what check accepts for a
 * flag or number can later be read. One process-wide object holds the settings of the run.
 */
#include "platform/desktop/SandboxSettings.h"

#include <cstdlib>
#include <sstream>

namespace desktop {

namespace {

// The kind picks the test in valueFits. TEXT and LIST take anything, even nothing after the equals
// sign.
enum class Kind { FLAG, NUMBER, TEXT, LIST, CHOICE };

struct Key {
    const char* name;
    Kind kind;
    const char* values;  // what --help shows; for a choice, the accepted words separated by "|"
    const char* meaning;
};

// Every key the sandbox host reads. Defaults are the reader's; the meaning says what they are.
const Key kKeys[] = {
    {"video-ready", Kind::FLAG, "yes|no", "rewarded videos fill when loaded (default yes)"},
    {"inters-ready", Kind::FLAG, "yes|no", "interstitials fill when loaded (default yes)"},
    {"native-ready", Kind::FLAG, "yes|no", "native ads fill when loaded (default yes)"},
    {"fill-delay", Kind::NUMBER, "SECONDS", "game time from a load request to a filled ad (default 1)"},
    {"video", Kind::CHOICE, "watch|skip",
     "a rewarded video plays to the end (the player may still close it) or the host closes it early "
     "(default watch)"},
    {"video-seconds", Kind::NUMBER, "SECONDS", "length of a rewarded video (default 5)"},
    {"inters-close", Kind::NUMBER, "SECONDS",
     "an interstitial closes itself after this long (default 2 headless; in a window the player closes it)"},
    {"alert-close", Kind::NUMBER, "SECONDS",
     "an alert closes itself after this long (default 2 headless; in a window the player closes it)"},
    {"exit-answer", Kind::CHOICE, "yes|no|player",
     "the exit dialog is answered Yes or No a second after it opens, or left to the player (default player)"},
    {"installed", Kind::LIST, "PKG,PKG...", "packages that count as installed on the phone (default none)"},
    {"network", Kind::FLAG, "on|off", "the phone is online (default on); off fails every HTTP request"},
    {"device-id", Kind::TEXT, "TEXT", "the device identifier (default sandbox-device)"},
    {"logged-in", Kind::FLAG, "yes|no", "the player is logged in to Facebook (default no)"},
    {"facebook-login", Kind::CHOICE, "approve|cancel",
     "the sandbox Facebook's login dialog is approved or cancelled (default approve)"},
    {"open-links", Kind::FLAG, "yes|no",
     "in a window, http and https links also open in the desktop's browser (default no: printed only)"},
    {"kill-at-frame", Kind::NUMBER, "N", "the process kills itself with SIGKILL at frame N (crash tests)"},
    {"store", Kind::CHOICE, "approve|cancel|fail|never|slow|dialog",
     "how the sandbox store answers a purchase (slow: after 3 s; dialog: the player's Buy/Cancel sheet, "
     "the default in a window; headless: approve)"},
    {"store-ready", Kind::FLAG, "yes|no", "the sandbox store is available (default yes)"},
};

// Matches the whole name, case included. The result points into the static table, so it stays
// valid; null means an unknown key.
const Key* findKey(const std::string& name) {
    for (const Key& key : kKeys)
        if (name == key.name) return &key;
    return nullptr;
}

// 1 true, 0 false, -1 neither.
int readFlag(const std::string& text) {
    if (text == "yes" || text == "on" || text == "true" || text == "1") return 1;
    if (text == "no" || text == "off" || text == "false" || text == "0") return 0;
    return -1;
}

// The whole text must be a number from 0 up to, but not including, 1e9: "5s" fails because reading
// stops at the "s", and infinity or NaN fail the range test. Empty text is refused first, since
// strtod would give 0 with nothing left over and so pass. `out` may be overwritten on failure; go
// by the result.
bool readNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0' && out >= 0.0 && out < 1e9;
}

// Compares whole words between the bars, so for "watch|skip" the value "skip" fits and "ski" does
// not.
bool isChoice(const Key& key, const std::string& value) {
    std::istringstream words(key.values);
    for (std::string word; std::getline(words, word, '|');)
        if (word == value) return true;
    return false;
}

bool valueFits(const Key& key, const std::string& value) {
    double number = 0.0;
    switch (key.kind) {
        case Kind::FLAG: return readFlag(value) >= 0;
        case Kind::NUMBER: return readNumber(value, number);
        case Kind::CHOICE: return isChoice(key, value);
        case Kind::TEXT:
        case Kind::LIST: return true;
    }
    return false;
}

// Built on first use, so it can be read from anywhere without depending on the order in which
// static objects are set up.
SandboxSettings& currentSettings() {
    static SandboxSettings settings;
    return settings;
}

}  // namespace

bool SandboxSettings::check(const std::string& entry, std::string& error) {
    // Only the first equals sign separates, so "device-id=a=b" gives the value "a=b".
    const auto equals = entry.find('=');
    if (equals == std::string::npos) {
        error = "a sandbox setting is KEY=VALUE: " + entry;
        return false;
    }
    const std::string name = entry.substr(0, equals);
    const Key* key = findKey(name);
    if (!key) {
        error = "unknown sandbox key \"" + name + "\" (see --help)";
        return false;
    }
    if (!valueFits(*key, entry.substr(equals + 1))) {
        error = "sandbox key " + name + " takes " + key->values + ": " + entry;
        return false;
    }
    return true;
}

// Stops at the first bad entry with its reason in `error`; the entries before it are already
// stored by then. The split below needs no test of its own because check has made sure there is an
// equals sign.
bool SandboxSettings::parse(const std::vector<std::string>& entries, std::string& error) {
    for (const std::string& entry : entries) {
        if (!check(entry, error)) return false;
        const auto equals = entry.find('=');
        _values[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    return true;
}

const SandboxSettings& SandboxSettings::current() { return currentSettings(); }

// Copies into the one shared object, so references handed out by current() see the new values.
void SandboxSettings::setCurrent(const SandboxSettings& settings) { currentSettings() = settings; }

std::string SandboxSettings::text(const std::string& key, const std::string& fallback) const {
    auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

// An unset key reads as empty text, which is neither yes nor no and so gives the fallback. The
// same holds for a word put in through set() that is no flag.
bool SandboxSettings::flag(const std::string& key, bool fallback) const {
    const int value = readFlag(text(key));
    return value < 0 ? fallback : value == 1;
}

double SandboxSettings::number(const std::string& key, double fallback) const {
    double value = 0.0;
    return readNumber(text(key), value) ? value : fallback;
}

// Empty items are dropped, so "a,,b," gives a and b. Spaces are kept as part of an item.
std::vector<std::string> SandboxSettings::list(const std::string& key) const {
    std::vector<std::string> items;
    std::istringstream all(text(key));
    for (std::string item; std::getline(all, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

std::string SandboxSettings::helpText() {
    std::string text = "sandbox keys (--sandbox KEY=VALUE, repeatable):\n";
    for (const Key& key : kKeys) {
        // Shorter entries are padded to 30 characters, and one space follows: "
        // fill-delay=SECONDS" is 20 long and gets 10 more. The store key's list of words is too
        // long for that and goes the other way.
        std::string left = std::string("  ") + key.name + "=" + key.values;
        // A long key keeps its meaning in the same column, on the next line.
        if (left.size() >= 30) left += "\n" + std::string(30, ' ');
        else left.resize(30, ' ');
        text += left + " " + key.meaning + "\n";
    }
    return text;
}

}  // namespace desktop
