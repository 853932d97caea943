#pragma once

#include <csignal>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace e2e {

// How one launch of the game ended.
struct E2eOutcome {
    int status = -1;      // the exit status when the game exited by itself
    bool killed = false;  // ended by SIGKILL (asked for by the test, or the hang guard)
    bool hung = false;    // killed because it ran past the wall-clock guard: always a failure
    std::string out;      // standard output
    std::string err;      // standard error
    bool exitedWith(int expected) const { return !killed && status == expected; }
};

// One line of a bridge log.
struct BridgeEntry {
    std::string dir;       // "out" (the game sent it), "in" (a reply to the game), "query", "open"
    long frame = 0;        // the frame it happened in
    std::string name;      // message or reply name; for a query its method; for "open" empty
    engine::Value params;  // message parameters, or a query's arguments (a vector)
    engine::Value answer;  // a query's answer
    std::string url;       // "open": the address
    std::string line;      // the whole line, for failure messages
};

// Runs the real blackjack binary headless, the way a player's session would go: a temporary
// folder holds the writable folder, the scenario, the bridge log, output, screenshots and node
// dumps of each launch; launching again in the same object relaunches the game on the same save.
// A launch can be cut short by SIGKILL when a marker file appears (a scenario's `dump NAME`
// writes one) or at a given frame. The folder is removed when the object goes.
class E2eRun {
public:
    E2eRun();
    ~E2eRun();
    E2eRun(const E2eRun&) = delete;
    E2eRun& operator=(const E2eRun&) = delete;

    // Settings kept for every later launch.
    E2eRun& seed(uint32_t seed);
    // One `--sandbox KEY=VALUE`; a later one of the same key wins over the runner's defaults.
    E2eRun& sandbox(const std::string& keyValue);
    // The publisher server's base address (by default an address on 127.0.0.1 that refuses).
    E2eRun& server(const std::string& url);
    // Launches as `./blackjack` does: through the script that starts a local publisher server for
    // the run and points the game at it, with no --server flag of the test's.
    E2eRun& withLocalServer();
    // Further flags, e.g. {"--size", "1024x768"} or {"--table", "0"}.
    E2eRun& flags(const std::vector<std::string>& flags);
    // Runs in a window on a virtual display (xvfb-run) instead of headless.
    E2eRun& inWindow(bool window = true);
    static bool canOpenWindows();

    // Writes a save file holding only this chip balance, as a returning player's would be.
    void startWithChips(int chips) const;

    // Settings of the next launch only. A scenario killed on its marker should wait long after
    // writing it (e.g. "dump marker.json" then "wait 3600"): headless frames run fast, and the kill
    // comes from this process a moment later. Another signal than SIGKILL is sent once, and the
    // launch then waits for the program to end by itself.
    E2eRun& killWhenFileAppears(const std::string& fileName, int signal = SIGKILL);
    E2eRun& killAtFrame(long frame);

    // Writes the scenario to the folder and runs the game on it until it ends.
    E2eOutcome launch(const std::string& scenario);
    int launches() const { return _launches; }

    // The run's folder (the game's working directory, ending in "/") and its writable folder.
    const std::string& folder() const { return _folder; }
    std::string writable() const { return _folder + "writable/"; }
    std::string path(const std::string& fileName) const { return _folder + fileName; }

    // Entry name to text of the save file "com_ko_rel.xml" and of the settings store.
    std::map<std::string, std::string> saveFile() const;
    std::string saved(const std::string& key) const;
    std::map<std::string, std::string> settingsStore() const;

    // The bridge log of a launch (1 = the first; 0 = the last).
    std::vector<BridgeEntry> bridgeLog(int launch = 0) const;
    // The names of the entries of one direction, in order.
    static std::vector<std::string> names(const std::vector<BridgeEntry>& log, const std::string& dir);

    // A node dump written by the scenario (`dump NAME`), as a value tree; null when missing.
    engine::Value dump(const std::string& fileName) const;
    // The first node of that name in a dump tree, depth first; null when none.
    static const engine::ValueMap* findNode(const engine::Value& tree, const std::string& name);

    std::string readFile(const std::string& fileName) const;

private:
    std::string _folder;
    uint32_t _seed = 7;
    std::vector<std::string> _sandbox;
    std::string _server;
    std::vector<std::string> _flags;
    bool _window = false;
    bool _localServer = false;
    std::string _killMarker;
    int _killSignal = SIGKILL;
    long _killFrame = -1;
    int _launches = 0;
};

}  // namespace e2e
