#pragma once

#include <map>
#include <string>
#include <vector>

namespace desktop {

// How the sandbox host (the desktop's stand-in for the phone's side of the app) behaves, from the
// `--sandbox KEY=VALUE` flags of a run: whether ads fill, whether videos are watched to the end,
// which apps count as installed, whether the network is up, how the sandbox store answers... Every
// key is listed once, with its values and meaning, in the table of SandboxSettings.cpp: `--help`
// prints that table and a key that is not in it is refused, so a typing mistake never passes
// silently. A part of the host that needs a new key adds its line there and reads it here.
class SandboxSettings {
public:
    // Checks one KEY=VALUE entry against the table; false (with a reason) when it cannot be used.
    static bool check(const std::string& entry, std::string& error);
    // Reads the entries in order (a later entry of the same key wins); false on the first bad one.
    bool parse(const std::vector<std::string>& entries, std::string& error);

    // The settings of this run, set by the host at start; empty (every default) until then.
    static const SandboxSettings& current();
    static void setCurrent(const SandboxSettings& settings);

    bool has(const std::string& key) const { return _values.count(key) != 0; }
    // The value as given, or `fallback` when the run does not set the key.
    std::string text(const std::string& key, const std::string& fallback = "") const;
    // "yes", "on", "true" and "1" read as true; "no", "off", "false" and "0" as false.
    bool flag(const std::string& key, bool fallback) const;
    // A number of (game) seconds or a count.
    double number(const std::string& key, double fallback) const;
    // A comma-separated list; empty when the key is not set.
    std::vector<std::string> list(const std::string& key) const;
    // Sets one value without checking it (tests and the host's own defaults).
    void set(const std::string& key, const std::string& value) { _values[key] = value; }

    // The table as `--help` shows it: one key a line with its values and meaning.
    static std::string helpText();

private:
    std::map<std::string, std::string> _values;
};

}  // namespace desktop
