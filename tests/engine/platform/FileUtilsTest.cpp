/*
 * Checks how names are looked up through search paths and how files are written: replaced whole or
 * not at all, with their mode kept and no leftovers. The fixture points the shared FileUtils
 * instance at a new temporary folder, with "res" for reading and "writable" for writing, and puts
 * the settings back afterwards. Written names are relative to the writable folder while read names
 * go through the search paths, so tests often read back by full path. Results are compared with
 * what the file system itself reports, and two tests fork a child to make a write fail or to kill
 * a writer.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

// Writes without going through FileUtils, as another program would, and creates the parent
// folders. The stream is a temporary that closes at the end of its statement, so the file is
// complete on return.
void writeFile(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Lists one level of a folder, without descending. A set makes the comparison independent of
// directory order, and an exact match also exposes temporary files that a write left behind.
std::set<std::string> entriesOf(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Sets (or with nullopt, unsets) an environment variable for one test.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : _name(name) {
        // Copied into a string at once, because the setenv below may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object; the callers pass literals.
    const char* _name;
    // Empty when the variable was not set before, which differs from being set to an empty string:
    // the destructor then unsets it.
    std::optional<std::string> _old;
};

}  // namespace

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Under the system's temporary folder (TMPDIR), so the run's check for leftovers sees it.
        std::string pattern = (std::filesystem::temp_directory_path() / "fileutils-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own buffer, and the pattern
        // holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        // Read before anything is changed, as FileUtils is one instance shared by all tests in the
        // process.
        _savedRoot = files()->getDefaultResourceRootPath();
        _savedSearchPaths = files()->getSearchPaths();
        files()->setDefaultResourceRootPath(_folder + "/res");
        files()->setSearchPaths({});
        files()->setWritablePath(_folder + "/writable");
    }

    void TearDown() override {
        files()->setDefaultResourceRootPath(_savedRoot);
        files()->setSearchPaths(_savedSearchPaths);
        // Back to the user's data folder, as a run starts.
        files()->setWritablePath("");
        fs::remove_all(_folder);
    }

    static FileUtils* files() { return FileUtils::getInstance(); }
    // Ends with a slash, so tests append names to it directly.
    static std::string writable() { return files()->getWritablePath(); }

    std::string _folder;
    std::string _savedRoot;
    std::vector<std::string> _savedSearchPaths;
};

TEST_F(FileUtilsTest, RelativeNamesTrySearchPathsInOrderThenTheRoot) {
    writeFile(_folder + "/res/card.png", "root");
    writeFile(_folder + "/res/hd/card.png", "hd");
    writeFile(_folder + "/res/sd/card.png", "sd");
    writeFile(_folder + "/res/sd/chip.png", "sd chip");
    writeFile(_folder + "/res/table.png", "root table");
    writeFile(_folder + "/elsewhere/chip.png", "absolute chip");

    // One path comes without a slash and one with; both are returned with exactly one. "card.png"
    // exists in both folders and in the root, so the first path wins; "chip.png" is found in the
    // second and "table.png" only in the root.
    files()->setSearchPaths({"hd", "sd/"});
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{"hd/", "sd/"}));
    EXPECT_EQ(files()->getStringFromFile("card.png"), "hd");
    EXPECT_EQ(files()->getStringFromFile("chip.png"), "sd chip");
    EXPECT_EQ(files()->getStringFromFile("table.png"), "root table");
    EXPECT_EQ(files()->fullPathForFilename("table.png"), _folder + "/res/table.png");

    // "card.png" has been looked up before, so a remembered match must not survive a change of the
    // search paths.
    files()->setSearchPaths({"sd", "hd"});
    EXPECT_EQ(files()->getStringFromFile("card.png"), "sd");

    // An absolute search path is not put under the root; an empty one is the root itself.
    files()->setSearchPaths({_folder + "/elsewhere", "", "sd"});
    EXPECT_EQ(files()->getStringFromFile("chip.png"), "absolute chip");
    // The empty path stands before "sd", so the root's copy is chosen although "sd" has one too.
    EXPECT_EQ(files()->getStringFromFile("card.png"), "root");
}

TEST_F(FileUtilsTest, RememberedMatchesNeverHideLaterFiles) {
    files()->setSearchPaths({_folder + "/writable", ""});
    // This lookup fails before the file exists. Remembering the miss would hide the file that is
    // created next.
    EXPECT_FALSE(files()->isFileExist("icon.png"));
    writeFile(_folder + "/res/icon.png", "packaged");
    EXPECT_EQ(files()->getStringFromFile("icon.png"), "packaged");

    // A file written through the engine into an earlier search path takes over at once.
    ASSERT_TRUE(files()->writeStringToFile("downloaded", "icon.png"));
    EXPECT_EQ(files()->getStringFromFile("icon.png"), "downloaded");
    // Removing the file must also drop the remembered match, so that the lookup falls back to the
    // packaged copy.
    ASSERT_TRUE(files()->removeFile("icon.png"));
    EXPECT_EQ(files()->getStringFromFile("icon.png"), "packaged");
}

TEST_F(FileUtilsTest, AbsoluteAndMissingNames) {
    writeFile(_folder + "/res/sd/card.png", "sd");
    files()->setSearchPaths({"sd"});
    const std::string absolute = _folder + "/res/sd/card.png";

    EXPECT_EQ(files()->fullPathForFilename(absolute), absolute);
    EXPECT_TRUE(files()->isFileExist(absolute));
    EXPECT_TRUE(files()->isAbsolutePath(absolute));
    EXPECT_FALSE(files()->isAbsolutePath("sd/card.png"));

    // An empty name and the name of an existing folder count as missing too. Each call then gives
    // an empty result and no error that a caller would have to handle.
    for (const std::string& missing :
         {std::string("nothing.png"), _folder + "/res/nothing.png", std::string(""), std::string("sd")}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(files()->fullPathForFilename(missing), "");
        EXPECT_FALSE(files()->isFileExist(missing));
        EXPECT_EQ(files()->getStringFromFile(missing), "");
        EXPECT_TRUE(files()->getDataFromFile(missing).empty());
    }
}

TEST_F(FileUtilsTest, ReadsEveryByte) {
    // The length is given because the bytes include a zero. The line ending and the values above
    // 127 would expose any conversion of text.
    const std::string bytes("\x89PNG\0\r\n\xff", 8);
    writeFile(_folder + "/res/raw.bin", bytes);
    EXPECT_EQ(files()->getStringFromFile("raw.bin"), bytes);
    EXPECT_EQ(files()->getDataFromFile("raw.bin"), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    // A header read takes only the first bytes, and never more than the file has.
    EXPECT_EQ(files()->getDataFromFile("raw.bin", 4), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4));
    // Asking for 100 bytes of an 8-byte file returns the 8, without padding.
    EXPECT_EQ(files()->getDataFromFile("raw.bin", 100), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

TEST_F(FileUtilsTest, WritableFolderIsCreatedAndEndsWithASlash) {
    // Neither "deep" nor "saves" exists yet, so both levels have to be created.
    files()->setWritablePath(_folder + "/deep/saves");
    EXPECT_EQ(files()->getWritablePath(), _folder + "/deep/saves/");
    EXPECT_TRUE(fs::is_directory(_folder + "/deep/saves"));
}

TEST_F(FileUtilsTest, DefaultWritableFolderFollowsTheUserDataFolder) {
    // An empty path selects the default folder. The environment changes after this call and the
    // path is not set again, so the default has to be worked out when it is asked for.
    files()->setWritablePath("");
    ScopedEnvironment home("HOME", _folder + "/home");
    {
        ScopedEnvironment dataHome("XDG_DATA_HOME", _folder + "/data");
        EXPECT_EQ(files()->getWritablePath(), _folder + "/data/blackjack/");
        EXPECT_TRUE(fs::is_directory(_folder + "/data/blackjack"));
    }
    // An unset XDG_DATA_HOME and a relative one are treated alike: the folder under HOME is used
    // instead.
    for (const std::optional<std::string>& ignored : {std::optional<std::string>(), std::optional<std::string>("rel")}) {
        ScopedEnvironment dataHome("XDG_DATA_HOME", ignored);
        EXPECT_EQ(files()->getWritablePath(), _folder + "/home/.local/share/blackjack/");
    }
}

TEST_F(FileUtilsTest, WritesReplaceTheWholeFileAndLeaveNoTemporary) {
    ASSERT_TRUE(files()->writeStringToFile("a long first version", "save.json"));
    // Shorter than the first version, so overwriting without cutting the file would leave the old
    // tail visible.
    ASSERT_TRUE(files()->writeStringToFile("short", "save.json"));
    EXPECT_EQ(files()->getStringFromFile(writable() + "save.json"), "short");

    const std::vector<uint8_t> data{0, 1, 255, 0};
    ASSERT_TRUE(files()->writeDataToFile(data, writable() + "image.png"));
    EXPECT_EQ(files()->getDataFromFile(writable() + "image.png"), data);

    // Empty content still creates a file and counts as success.
    ASSERT_TRUE(files()->writeStringToFile("", "empty.txt"));
    EXPECT_TRUE(files()->isFileExist(writable() + "empty.txt"));

    EXPECT_EQ(entriesOf(writable()), (std::set<std::string>{"save.json", "image.png", "empty.txt"}));
}

// A stamp stands for the content a file had when it was taken: a rewrite through this class (synced
// or not) and an edit in place by another program both give another one.
TEST_F(FileUtilsTest, ARewriteOrAnEditGivesTheFileAnotherStamp) {
    engine::FileUtils::FileStamp first, again, rewritten, edited;
    EXPECT_FALSE(files()->getFileStamp("save.xml", first)) << "a missing file has no stamp";
    ASSERT_TRUE(files()->writeStringToFile("<ko_rel/>", "save.xml"));
    ASSERT_TRUE(files()->getFileStamp("save.xml", first));
    // A relative name means the file in the writable folder here, so both spellings must give
    // equal stamps.
    ASSERT_TRUE(files()->getFileStamp(writable() + "save.xml", again));
    EXPECT_TRUE(first == again);

    // The content is the same and only the durability differs, so the stamp cannot rest on the
    // bytes alone.
    ASSERT_TRUE(files()->writeStringToFile("<ko_rel/>", "save.xml", engine::FileUtils::Durability::CACHE));
    EXPECT_EQ(files()->getStringFromFile(writable() + "save.xml"), "<ko_rel/>");
    ASSERT_TRUE(files()->getFileStamp("save.xml", rewritten));
    EXPECT_FALSE(rewritten == first) << "the same bytes, but another file";

    // Truncating and writing through a plain stream changes the existing file in place and does
    // not put a new one there, unlike the rewrite above.
    std::ofstream(writable() + "save.xml", std::ios::trunc) << "<ko_rel><a>1</a></ko_rel>";
    ASSERT_TRUE(files()->getFileStamp("save.xml", edited));
    EXPECT_FALSE(edited == rewritten);
}

// A new file follows the umask as anything else the user creates; a rewrite keeps the mode the
// file has, so a file the user made private is not opened up by the next save.
TEST_F(FileUtilsTest, NewFilesFollowTheUmaskAndRewritesKeepTheMode) {
    auto modeOf = [](const std::string& path) { return fs::status(path).permissions() & fs::perms::mask; };
    // The umask belongs to the whole process. The results are only stored until it is restored,
    // because a failing ASSERT here would leave the changed mask to later tests.
    const mode_t saved = ::umask(077);
    const bool privateWritten = files()->writeStringToFile("private", "private.xml");
    ::umask(022);
    const bool sharedWritten = files()->writeStringToFile("shared", "shared.xml");
    ::umask(saved);
    ASSERT_TRUE(privateWritten && sharedWritten);
    // New files start from 0666 less the mask: 077 leaves 0600, and 022 leaves 0644.
    EXPECT_EQ(modeOf(writable() + "private.xml"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(modeOf(writable() + "shared.xml"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

    // 0640 is not what the current file has nor what either mask above gives, so finding it after
    // the rewrite shows that the mode was carried over.
    const auto chosen = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(writable() + "shared.xml", chosen);
    ASSERT_TRUE(files()->writeStringToFile("rewritten", "shared.xml"));
    EXPECT_EQ(modeOf(writable() + "shared.xml"), chosen);
    EXPECT_EQ(files()->getStringFromFile(writable() + "shared.xml"), "rewritten");
    EXPECT_EQ(entriesOf(writable()), (std::set<std::string>{"private.xml", "shared.xml"}));
}

TEST_F(FileUtilsTest, FailedWritesLeaveNothingBehind) {
    // The target name is taken by a folder that is not empty, so it cannot be replaced by a file,
    // and what it holds has to survive the attempt.
    fs::create_directories(writable() + "taken/inside");
    EXPECT_FALSE(files()->writeStringToFile("data", "taken"));
    EXPECT_TRUE(fs::is_directory(writable() + "taken/inside"));

    // Writing does not create parent folders; that is left to createDirectory().
    EXPECT_FALSE(files()->writeStringToFile("data", "no-such-folder/save.json"));
    EXPECT_EQ(entriesOf(writable()), (std::set<std::string>{"taken"}));
}

// A change of several files: when one of them cannot be written, none is replaced and nothing is
// left behind; otherwise all are, in the order given.
TEST_F(FileUtilsTest, FilesWrittenTogetherAreAllReplacedOrNone) {
    using Durability = FileUtils::Durability;
    ASSERT_TRUE(files()->writeStringToFile("old copy", "save.xml.copy"));
    ASSERT_TRUE(files()->writeStringToFile("old save", "save.xml"));
    // The listener is installed after the two preparing writes, so the list holds only what the
    // joint writes report.
    std::vector<std::string> told;
    files()->setWriteListener([&told](const std::string& path) { told.push_back(path); });

    // The entry that cannot be written comes last. Writing one file after another would already
    // have replaced the first two by the time it failed.
    EXPECT_FALSE(files()->writeFilesTogether({{"new copy", "save.xml.copy", Durability::DISK},
                                              {"new save", "save.xml", Durability::CACHE},
                                              {"lost", "no-such-folder/other.xml", Durability::CACHE}}));
    EXPECT_EQ(files()->getStringFromFile(writable() + "save.xml.copy"), "old copy");
    EXPECT_EQ(files()->getStringFromFile(writable() + "save.xml"), "old save");
    EXPECT_EQ(entriesOf(writable()), (std::set<std::string>{"save.xml.copy", "save.xml"}));
    // A listener is told about replaced files only, so a failed group reports nothing.
    EXPECT_TRUE(told.empty());

    EXPECT_TRUE(files()->writeFilesTogether(
        {{"new copy", "save.xml.copy", Durability::DISK}, {"new save", "save.xml", Durability::CACHE}}));
    // The listener refers to a local list and the instance outlives this test, so it is removed
    // before the list goes away.
    files()->setWriteListener(nullptr);
    EXPECT_EQ(files()->getStringFromFile(writable() + "save.xml.copy"), "new copy");
    EXPECT_EQ(files()->getStringFromFile(writable() + "save.xml"), "new save");
    EXPECT_EQ(entriesOf(writable()), (std::set<std::string>{"save.xml.copy", "save.xml"}));
    // The listener gets full paths although the names given were relative, in the order of the
    // request.
    EXPECT_EQ(told, (std::vector<std::string>{writable() + "save.xml.copy", writable() + "save.xml"}));
}

// The file size limit makes the write itself fail part-way, as a full disk would.
TEST_F(FileUtilsTest, WriteFailingPartWayKeepsTheOldFileWhole) {
    const std::string target = writable() + "save.json";
    ASSERT_TRUE(files()->writeStringToFile("old version", target));

    // The limit is set in a child process because it applies to a whole process, and a lowered
    // hard limit cannot be raised again without privileges.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process when the limit is passed. When it is ignored,
        // the write call returns an error instead, which is the case to be tested.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // 65536 bytes against a limit of 4096, so some of the data may be written before the
        // failure.
        bool written = files()->writeStringToFile(std::string(1 << 16, 'n'), target);
        // _exit leaves without running the test framework's and other exit handlers a second time
        // in the child. Status 0 means that the write was refused, as it should be.
        _exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the oversized write should have failed";
    EXPECT_EQ(files()->getStringFromFile(target), "old version");
    EXPECT_EQ(entriesOf(writable()), (std::set<std::string>{"save.json"}));
}

// A writer killed at arbitrary points of a write loop: readers, during and after, only ever see
// one whole version.
TEST_F(FileUtilsTest, KilledWriterLeavesOneWholeVersion) {
    const std::string target = writable() + "state.bin";
    // The versions differ in length and letter, so a cut-off file or a mixture of the two equals
    // neither. Megabytes of data make each write long enough to be interrupted.
    const std::string first(3 << 20, 'a');
    const std::string second(2 << 20, 'b');
    ASSERT_TRUE(files()->writeStringToFile(first, target));
    auto isWhole = [&](const std::string& content) { return content == first || content == second; };

    for (int writesBeforeKill : {1, 2, 4}) {
        // The child sends one byte after each finished write, so the parent can count them without
        // guessing at timing.
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(progress[0]);
            for (int round = 0;; ++round) {
                // The file starts as the first version, so round 0 writes the second and every
                // write changes the content. The loop ends only by the kill or by an error.
                if (!files()->writeStringToFile(round % 2 ? first : second, target)) _exit(1);
                if (write(progress[1], "w", 1) != 1) _exit(1);
            }
        }
        // With the parent's copy of the write end closed, read() returns 0 if the child dies;
        // otherwise the parent would wait for ever.
        close(progress[1]);
        char done;
        for (int i = 0; i < writesBeforeKill; ++i) {
            if (read(progress[0], &done, 1) != 1) {
                // Recorded without leaving the test, so the child is still killed and waited for
                // below.
                ADD_FAILURE() << "writer stopped reporting progress";
                break;
            }
            // The child has gone on to its next write by now, so this read overlaps with a
            // replacement in progress.
            EXPECT_TRUE(isWhole(files()->getStringFromFile(target)));
        }
        // The child does not wait for the parent, so the signal can land at any point of a write.
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(progress[0]);
        // A normal exit would mean that a write failed in the child before the kill, and the check
        // below would then prove nothing.
        EXPECT_TRUE(WIFSIGNALED(status)) << "writer stopped on its own, status " << status;
        EXPECT_TRUE(isWhole(files()->getStringFromFile(target))) << "after " << writesBeforeKill << " writes";
    }
}

TEST_F(FileUtilsTest, CreatesFoldersRecursivelyAndRemovesFiles) {
    EXPECT_TRUE(files()->createDirectory("images/avatars"));
    EXPECT_TRUE(fs::is_directory(writable() + "images/avatars"));
    // A folder that already exists counts as success, so callers need not check first.
    EXPECT_TRUE(files()->createDirectory(writable() + "images/avatars"));

    ASSERT_TRUE(files()->writeStringToFile("x", "images/avatars/me.png"));
    // "me.png" is a file, so nothing can be created below it, and the call reports that.
    EXPECT_FALSE(files()->createDirectory("images/avatars/me.png/sub"));
    EXPECT_TRUE(files()->removeFile("images/avatars/me.png"));
    EXPECT_FALSE(files()->isFileExist(writable() + "images/avatars/me.png"));
    // Removing a file that is already gone reports false, as does a folder, which removeFile()
    // leaves alone.
    EXPECT_FALSE(files()->removeFile("images/avatars/me.png"));
    EXPECT_FALSE(files()->removeFile("images"));
}
