/*
 * Starts the game as a child process in a temporary folder, waits for it to end, and reads back
 * the files it left there. The chained setters only store settings; launch() turns them into a
 * command line, so they must be called before it. A launch counter numbers the scenario, log and
 * output files, which keeps those of earlier launches readable, while the writable folder is
 * shared by all launches of one object. The readers work on files alone and give empty results
 * when a file is missing.
 */
#include "E2eRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <jansson.h>
#include <tinyxml2.h>

#include "bridge/BridgeJson.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"

extern char** environ;

namespace e2e {

namespace {

// A launch that runs this long has hung: no scenario of the suite comes near it.
constexpr auto kHangGuard = std::chrono::seconds(240);

// Keep the suite quick: videos and ads take game time, and every second of it is 60 frames.
const std::vector<std::string> kDefaultSandbox = {"video-seconds=1", "fill-delay=0.5", "inters-close=1"};

bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// Reads only the root's direct children. A missing or unparsable file gives an empty map, an
// element without text gives an empty string, and the last of several elements with the same name
// wins.
std::map<std::string, std::string> readFlatXml(const std::string& path) {
    std::map<std::string, std::string> entries;
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return entries;
    for (auto* entry = document.RootElement()->FirstChildElement(); entry; entry = entry->NextSiblingElement())
        entries[entry->Name()] = entry->GetText() ? entry->GetText() : "";
    return entries;
}

// Text that is not one whole JSON document gives a null value, as an empty file or a line cut off
// by a kill does.
engine::Value parseJson(const std::string& text) {
    json_error_t error;
    json_t* json = json_loadb(text.data(), text.size(), 0, &error);
    if (!json) return engine::Value();
    engine::Value value = BridgeJson::toValue(json);
    json_decref(json);
    return value;
}

// A missing key and a value of another type both come back as an empty string.
std::string textOf(const engine::ValueMap& map, const char* key) {
    auto found = map.find(key);
    return found != map.end() && found->second.getType() == engine::Value::Type::STRING ? found->second.asString()
                                                                                        : std::string();
}

// Starts `args` (a full path first) in `folder` with `environment`, its output going to the two
// files. The child only calls what is safe between fork and exec.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& environment, const std::string& folder,
            const std::string& outPath, const std::string& errPath) {
    // Both pointer arrays are built before the fork because the child must not allocate memory.
    // They borrow the strings of `args` and `environment`, which stay alive until execve has
    // copied them.
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // The files are opened before the chdir, so a relative path would still be resolved against
    // the test's own directory.
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit skips the exit handlers and stream buffers inherited from the test process, which
    // would otherwise run or be flushed a second time. A child that could not start the program
    // shows up as status 127.
    if (out < 0 || err < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

// The test's own environment, with the changes a run needs.
std::vector<std::string> runEnvironment(bool window) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // The inherited entry is left out because a merged one is added below; two entries of one
        // name would leave it open which one counts.
        if (window && text.rfind("ASAN_OPTIONS=", 0) == 0) continue;
        environment.push_back(text);
    }
    if (window) {
        // The window system's libraries keep allocations past exit, which a leak-checking build
        // would count against the run; memory errors are still caught.
        const char* asan = std::getenv("ASAN_OPTIONS");
        // The addition goes last because a later option overrides an earlier one: "detect_leaks=1"
        // becomes "detect_leaks=1:detect_leaks=0", which turns the leak check off.
        environment.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0");
    }
    return environment;
}

const char* const kXvfbRun = "/usr/bin/xvfb-run";

}  // namespace

bool E2eRun::canOpenWindows() { return exists(kXvfbRun); }

E2eRun& E2eRun::inWindow(bool window) {
    _window = window;
    return *this;
}

// The writable folder is made here so that startWithChips() can write into it before the first
// launch.
E2eRun::E2eRun() : _folder(testing_support::makeTempFolder()), _server(testing_support::unreachableUrl()) {
    ::mkdir(writable().c_str(), 0755);
}

E2eRun::~E2eRun() { testing_support::removeFolder(_folder); }

E2eRun& E2eRun::seed(uint32_t seed) {
    _seed = seed;
    return *this;
}

E2eRun& E2eRun::sandbox(const std::string& keyValue) {
    _sandbox.push_back(keyValue);
    return *this;
}

E2eRun& E2eRun::server(const std::string& url) {
    _server = url;
    return *this;
}

E2eRun& E2eRun::withLocalServer() {
    _localServer = true;
    return *this;
}

E2eRun& E2eRun::flags(const std::vector<std::string>& flags) {
    _flags.insert(_flags.end(), flags.begin(), flags.end());
    return *this;
}

E2eRun& E2eRun::killWhenFileAppears(const std::string& fileName, int signal) {
    _killMarker = fileName;
    _killSignal = signal;
    return *this;
}

E2eRun& E2eRun::killAtFrame(long frame) {
    _killFrame = frame;
    return *this;
}

// Replaces the whole save file, so calling it between launches also drops every other entry the
// game had saved.
void E2eRun::startWithChips(int chips) const {
    std::ofstream(writable() + "com_ko_rel.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ko_rel>\n    <dddddddd>" << chips << "</dddddddd>\n</ko_rel>\n";
}

E2eOutcome E2eRun::launch(const std::string& scenario) {
    ++_launches;
    const std::string tag = std::to_string(_launches);
    const std::string scenarioPath = path("scenario-" + tag + ".txt");
    std::ofstream(scenarioPath, std::ios::binary) << scenario;

    // Wrappers come first, each taking the rest of the line as the command to run: the virtual
    // display, then the local server script, then the game. For the display number, a process id
    // of 12345 gives 100 + 345, so the search starts at 445.
    std::vector<std::string> args;
    // Parallel tests each look for a free display from a number of their own, so two virtual
    // displays do not race for the same one.
    if (_window) args = {kXvfbRun, "-a", "-n", std::to_string(100 + ::getpid() % 800), "-s", "-screen 0 1280x720x24"};
    if (_localServer) args.insert(args.end(), {BLACKJACK_WITH_LOCAL_SERVER, PUBLISHER_SERVER_BINARY});
    args.push_back(BLACKJACK_BINARY);
    if (!_window) args.push_back("--headless");
    args.insert(args.end(), {"--seed", std::to_string(_seed), "--writable", writable(), "--bridge-log",
                             path("bridge-" + tag + ".log"), "--script", scenarioPath});
    if (!_localServer) args.insert(args.end(), {"--server", _server});
    std::vector<std::string> sandbox = kDefaultSandbox;
    sandbox.insert(sandbox.end(), _sandbox.begin(), _sandbox.end());
    // Added after the test's own settings, so it wins over a kill-at-frame passed through
    // sandbox(). Frame 0 is a valid choice; only a negative number means no kill.
    if (_killFrame >= 0) sandbox.push_back("kill-at-frame=" + std::to_string(_killFrame));
    for (const std::string& entry : sandbox) {
        args.push_back("--sandbox");
        args.push_back(entry);
    }
    args.insert(args.end(), _flags.begin(), _flags.end());

    const std::string outPath = path("stdout-" + tag + ".txt");
    const std::string errPath = path("stderr-" + tag + ".txt");
    std::string marker = _killMarker.empty() ? std::string() : path(_killMarker);
    // The kill settings are copied into locals or arguments and reset before the game starts, so
    // the next launch runs to its end unless it is asked for again.
    _killMarker.clear();
    _killFrame = -1;
    const int killSignal = _killSignal;
    _killSignal = SIGKILL;

    E2eOutcome outcome;
    const pid_t pid = spawn(args, runEnvironment(_window), _folder, outPath, errPath);
    const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
    int raw = 0;
    while (true) {
        // WNOHANG makes this return 0 at once while the game still runs, which leaves the loop
        // free to watch the clock and the marker.
        const pid_t done = ::waitpid(pid, &raw, WNOHANG);
        if (done == pid || done < 0) break;
        const bool hung = std::chrono::steady_clock::now() > deadline;
        // Only the marker's existence counts, so its name must be new to the folder: a file left
        // by an earlier launch would trigger the signal on the first pass.
        if (hung || (!marker.empty() && exists(marker))) {
            // A hang always gets SIGKILL, whatever signal the test chose, because a program may
            // ignore the others.
            const int signal = hung ? SIGKILL : killSignal;
            ::kill(pid, signal);
            if (signal != SIGKILL) {
                // With the marker cleared the signal is not sent again on the next pass. The hang
                // guard still applies while the program shuts down.
                marker.clear();
                continue;
            }
            ::waitpid(pid, &raw, 0);
            outcome.hung = hung;
            break;
        }
        // Waiting on another process, not on game time: the game counts its own frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Judged by how the process ended, not by what was sent above, so a kill at a frame counts
    // although this loop does not send it. Death by another signal, such as SIGSEGV, leaves
    // `killed` false and the status at -1.
    outcome.killed = WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = readFile("stdout-" + tag + ".txt");
    outcome.err = readFile("stderr-" + tag + ".txt");
    return outcome;
}

std::map<std::string, std::string> E2eRun::saveFile() const { return readFlatXml(writable() + "com_ko_rel.xml"); }

// An absent entry and an empty one both give an empty string; saveFile() tells them apart.
std::string E2eRun::saved(const std::string& key) const {
    const auto entries = saveFile();
    auto found = entries.find(key);
    return found == entries.end() ? std::string() : found->second;
}

std::map<std::string, std::string> E2eRun::settingsStore() const { return readFlatXml(writable() + "UserDefault.xml"); }

// Each line yields one entry, even one that does not parse, which then holds only its raw text.
// After two launches, 0 reads bridge-2.log and 1 reads bridge-1.log.
std::vector<BridgeEntry> E2eRun::bridgeLog(int launch) const {
    std::vector<BridgeEntry> entries;
    std::istringstream lines(readFile("bridge-" + std::to_string(launch > 0 ? launch : _launches) + ".log"));
    for (std::string line; std::getline(lines, line);) {
        engine::Value value = parseJson(line);
        BridgeEntry entry;
        entry.line = line;
        if (value.getType() == engine::Value::Type::MAP) {
            const engine::ValueMap& map = value.asValueMap();
            entry.dir = textOf(map, "dir");
            entry.name = textOf(map, "name");
            entry.url = textOf(map, "url");
            if (auto frame = map.find("frame"); frame != map.end()) entry.frame = frame->second.asInt();
            if (auto params = map.find("params"); params != map.end()) entry.params = params->second;
            // A query's arguments share the field with message parameters, and win if a line has
            // both.
            if (auto args = map.find("args"); args != map.end()) entry.params = args->second;
            if (auto answer = map.find("answer"); answer != map.end()) entry.answer = answer->second;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::string> E2eRun::names(const std::vector<BridgeEntry>& log, const std::string& dir) {
    std::vector<std::string> found;
    for (const BridgeEntry& entry : log)
        if (entry.dir == dir) found.push_back(entry.name);
    return found;
}

engine::Value E2eRun::dump(const std::string& fileName) const { return parseJson(readFile(fileName)); }

// A node is checked before its children, so the outermost match on a branch is found first. The
// result points into `tree`, so the caller must keep the tree alive while using it.
const engine::ValueMap* E2eRun::findNode(const engine::Value& tree, const std::string& name) {
    if (tree.getType() != engine::Value::Type::MAP) return nullptr;
    const engine::ValueMap& node = tree.asValueMap();
    if (textOf(node, "name") == name) return &node;
    auto children = node.find("children");
    if (children == node.end() || children->second.getType() != engine::Value::Type::VECTOR) return nullptr;
    for (const engine::Value& child : children->second.asValueVector())
        if (const engine::ValueMap* found = findNode(child, name)) return found;
    return nullptr;
}

// An absolute path is used as it stands, other names are taken inside the run's folder. A file
// that cannot be opened reads as an empty string, just like an empty file.
std::string E2eRun::readFile(const std::string& fileName) const {
    std::ifstream in(fileName.empty() || fileName[0] == '/' ? fileName : path(fileName), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace e2e
