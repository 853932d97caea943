/*
 * Runs the real game binary as a child process and judges it from outside, by its exit status, its
 * standard error and the files it leaves. Child starts the program in its constructor, and wait()
 * polls until it ends or a deadline passes and returns an Outcome; run() joins the two for cases
 * that need nothing in between. The signal tests first wait for the save file, so that the signal
 * meets a running game. The last test starts no process and compares two lists of flags.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <tinyxml2.h>
#include <unistd.h>

#include "platform/desktop/CommandLine.h"
#include "support/EngineFixture.h"

// The desktop program's edges as a newcomer or a script meets them: signals, exit statuses,
// the folders a command line names, and the help text against the README.
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so callers that need the contents have to
// check for that.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The status is meaningful only when exited is true. It stays -1 otherwise, so a comparison with
// an expected 0, 1 or 2 fails as well.
struct Outcome {
    bool exited = false;  // false: ended by a signal, or still running at the deadline
    int status = -1;
    std::string errors;
};

// The real binary as a child process, its standard error in a file.
class Child {
public:
    // The arguments are taken by value because execvp wants pointers to writable characters. The
    // names in `unset` and the NAME=value pairs in `set` change the child's environment only,
    // never that of the test process.
    Child(std::vector<std::string> args, const std::string& errorsPath, const std::vector<std::string>& unset = {},
          const std::vector<std::string>& set = {})
        : _errorsPath(errorsPath) {
        _pid = fork();
        // The parent leaves here. Everything below runs in the child, which never returns from
        // this constructor: it becomes the program or exits.
        if (_pid != 0) return;
        for (const std::string& name : unset) unsetenv(name.c_str());
        // putenv keeps the pointer instead of copying the text. The strings live long enough,
        // since the child stays in this constructor until execvp.
        for (const std::string& pair : set) putenv(const_cast<char*>(pair.c_str()));
        int errors = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        // execvp finds the end of the argument list by this null pointer.
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp failed. _exit skips the exit handlers and stream buffers
        // inherited from the test process, and 127 is the status a shell gives for a command it
        // cannot find.
        _exit(127);
    }
    ~Child() {
        // A test that stops early, for example at a failed ASSERT, never calls wait(); its child
        // is killed and reaped here, so it neither runs on nor stays a zombie. After reaping, the
        // id may belong to another process, so it must not be signalled again.
        if (_pid > 0 && !_reaped) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    void signal(int number) { kill(_pid, number); }

    // Waits for the child to end; one still running at the deadline is killed and counts as not exited.
    Outcome wait(double wallSeconds = 120.0) {
        Outcome outcome;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        int raw = 0;
        // With WNOHANG, waitpid returns 0 while the child runs, and the child's id once it has
        // ended and `raw` holds its status.
        while (waitpid(_pid, &raw, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(_pid, SIGKILL);
                waitpid(_pid, &raw, 0);
                _reaped = true;
                outcome.errors = "still running at the deadline\n" + readFile(_errorsPath);
                return outcome;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        _reaped = true;
        outcome.exited = WIFEXITED(raw);
        // WEXITSTATUS has a meaning only after a normal exit. A child killed by SIGINT gives
        // exited false and status -1.
        outcome.status = outcome.exited ? WEXITSTATUS(raw) : -1;
        outcome.errors = readFile(_errorsPath);
        return outcome;
    }

private:
    pid_t _pid = -1;
    bool _reaped = false;
    std::string _errorsPath;
};

bool saveFileParses(const std::string& path) {
    tinyxml2::XMLDocument document;
    return document.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS && document.RootElement();
}

class DesktopEdgesTest : public testing_support::EngineFixture {
protected:
    std::string folder(const std::string& name) const { return writablePath() + name; }
    std::string errorsPath() const { return writablePath() + "stderr.txt"; }

    Outcome run(std::vector<std::string> flags, const std::vector<std::string>& unset = {},
                const std::vector<std::string>& set = {}) {
        // The program goes in front of its flags, because the child executes the first argument.
        flags.insert(flags.begin(), BLACKJACK_BINARY);
        return Child(flags, errorsPath(), unset, set).wait();
    }

    // Waits until a headless run has opened its save file, so a signal finds the game running.
    static bool waitForFile(const std::string& path) {
        // Looks every 20 ms for up to a minute. On false the caller's ASSERT ends the test before
        // a signal is sent.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(path)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
};

TEST_F(DesktopEdgesTest, StopSignalsEndAHeadlessRunThroughTheFinalSave) {
    for (int number : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(number));
        // Each signal gets its own folder, such as save-2 for SIGINT. In a shared one the second
        // round would find the first round's file and send its signal too early.
        const std::string save = folder("save-" + std::to_string(number));
        Child child({BLACKJACK_BINARY, "--headless", "--writable", save}, errorsPath());
        ASSERT_TRUE(waitForFile(save + "/com_ko_rel.xml"));
        child.signal(number);
        Outcome outcome = child.wait();
        EXPECT_TRUE(outcome.exited) << "the run was killed by the signal: " << outcome.errors;
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_TRUE(saveFileParses(save + "/com_ko_rel.xml"));
    }
}

TEST_F(DesktopEdgesTest, AStopSignalFailsARunningScenario) {
    const std::string script = folder("long.scenario");
    std::ofstream(script) << "wait 3600\n";
    const std::string save = folder("save");
    Child child({BLACKJACK_BINARY, "--headless", "--writable", save, "--script", script}, errorsPath());
    ASSERT_TRUE(waitForFile(save + "/com_ko_rel.xml"));
    child.signal(SIGTERM);
    Outcome outcome = child.wait();
    EXPECT_TRUE(outcome.exited);
    // The same signal gives status 0 without a scenario; a scenario cut short counts as failed.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, testing::HasSubstr("line 1: a stop signal arrived"));
}

TEST_F(DesktopEdgesTest, WithoutADisplayTheGameSaysSoAndFails) {
    // With both variables removed, neither X11 nor Wayland is announced to the child, even when
    // the tests themselves run on a desktop.
    Outcome outcome = run({"--writable", folder("save"), "--frames", "5"}, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, testing::HasSubstr("No display found"));
}

TEST_F(DesktopEdgesTest, FramesEndAWindowedRunToo) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // The window system's libraries keep allocations past exit, which are not ours to report.
    Outcome outcome = Child({"xvfb-run", "-a", BLACKJACK_BINARY, "--writable", folder("save"), "--frames", "30"},
                            errorsPath(), {}, {"ASAN_OPTIONS=detect_leaks=0"})
                          .wait();
    EXPECT_TRUE(outcome.exited) << outcome.errors;
    // xvfb-run passes on the status of the command it ran, so this is the game's own.
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

TEST_F(DesktopEdgesTest, TheWritableFolderIsCreatedOnlyAtItsLastLevel) {
    Outcome deep = run({"--headless", "--frames", "1", "--writable", folder("missing/deeper")});
    EXPECT_EQ(deep.status, 2);
    EXPECT_THAT(deep.errors, testing::HasSubstr("does not exist (only the last folder of"));
    // Two levels were missing, and the refusal must not leave even the upper one behind.
    EXPECT_FALSE(fs::exists(folder("missing")));

    std::ofstream(folder("plain-file")) << "x";
    Outcome file = run({"--headless", "--frames", "1", "--writable", folder("plain-file")});
    EXPECT_EQ(file.status, 2);
    EXPECT_THAT(file.errors, testing::HasSubstr("is not a folder"));

    // One missing level is allowed, and the final slash does not count as another.
    Outcome fresh = run({"--headless", "--frames", "1", "--writable", folder("fresh/")});
    EXPECT_EQ(fresh.status, 0) << fresh.errors;
    EXPECT_TRUE(fs::exists(folder("fresh/com_ko_rel.xml")));
}

TEST_F(DesktopEdgesTest, AResourcesFolderWithoutTheGameIsRefused) {
    fs::create_directories(folder("empty"));
    Outcome outcome = run({"--headless", "--frames", "1", "--writable", folder("save"), "--resources", folder("empty")});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.errors, testing::HasSubstr("holds no game resources (no data/card_data.xml)"));
    // The resources are checked before the writable folder is created, so a refused start leaves
    // no folder behind.
    EXPECT_FALSE(fs::exists(folder("save")));
}

// The flags' first words: "| `--size WxH` |" in the README's table, "  --size WxH" in the help.
std::set<std::string> flagsIn(const std::string& text, const std::string& lineStart) {
    std::set<std::string> flags;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a test for a prefix.
        if (line.rfind(lineStart, 0) != 0) continue;
        // lineStart has to end in the two dashes, which are kept as part of the flag: "  --size
        // WxH" becomes "--size WxH" here and "--size" after the cut below.
        std::string flag = line.substr(lineStart.size() - 2);
        flags.insert(flag.substr(0, flag.find_first_of(" `")));
    }
    return flags;
}

TEST(DesktopHelpTest, HelpAndReadmeListTheSameFlags) {
    const std::string readme = readFile(std::string(BLACKJACK_RESOURCES) + "/../README.md");
    ASSERT_FALSE(readme.empty());
    const std::set<std::string> documented = flagsIn(readme, "| `--");
    const std::set<std::string> helped = flagsIn(desktop::usageText(), "  --");
    // Two empty sets would compare equal, so without this lower bound a changed table layout could
    // make the test pass with nothing compared.
    EXPECT_GE(documented.size(), 10u);
    EXPECT_EQ(helped, documented);
}

}  // namespace
