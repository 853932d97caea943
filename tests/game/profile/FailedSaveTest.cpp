/*
 * Checks what the profile does when its save cannot be written: on a full disk, and with a key
 * that XML does not allow. Failed changes stay in memory and go out with the next save that works,
 * while the file keeps its last good content. The log goes through a pipe so that repeated reports
 * can be counted.
 */
#include <cstdio>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "game/profile/SaveFileFixture.h"
#include "support/FullDisk.h"
#include "support/SaveKeys.h"

namespace {

using Entries = std::map<std::string, std::string>;

using testing_support::FullDisk;

// The standard error stream sent into a pipe, which a file size limit does not touch (a captured
// file would be cut short by it).
class ErrorStreamPipe {
public:
    ErrorStreamPipe() {
        // Text still buffered belongs to the old stream, so it is flushed before the descriptor
        // changes.
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        if (::pipe(_pipe) == 0) ::dup2(_pipe[1], STDERR_FILENO);
    }
    ~ErrorStreamPipe() { text(); }
    // Everything written so far; the stream goes back to where it was.
    std::string text() {
        // After the first call _saved is -1, so later calls, the destructor's among them, return
        // the stored text.
        if (_saved < 0) return _text;
        // Both write ends, descriptor 2 and _pipe[1], must be gone before the loop below, or read
        // would wait for ever instead of reporting the end. Nothing drains the pipe earlier, so
        // the log has to fit its buffer.
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
        ::close(_pipe[1]);
        _saved = -1;
        char buffer[4096];
        for (ssize_t got; (got = ::read(_pipe[0], buffer, sizeof buffer)) > 0;) _text.append(buffer, got);
        ::close(_pipe[0]);
        return _text;
    }

private:
    int _saved = -1;
    int _pipe[2] = {-1, -1};
    std::string _text;
};

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // Moves on by one character, so overlapping matches count too: "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class FailedSaveTest : public SaveFileTest {
protected:
    void SetUp() override { profile()->Load(); }
    static UserData* profile() { return UserData::share(); }
    static Entries savedEntries() { return SaveXml::getInstance()->LoadAll(); }
};

TEST_F(FailedSaveTest, ChipsWonWhileTheDiskIsFullReachItWithTheFirstWriteThatWorks) {
    profile()->setchip(100);
    ASSERT_TRUE(profile()->lastSaveSucceeded());

    ErrorStreamPipe errors;
    FullDisk disk;
    for (int round = 1; round <= 5; ++round) {
        profile()->setWonGlobal(round);
        // The last round leaves 150 chips and 5 wins in memory, the values expected on disk later.
        profile()->setchip(100 + round * 10);
        EXPECT_FALSE(profile()->lastSaveSucceeded());
    }
    EXPECT_EQ(savedEntries(), (Entries{{save_keys::CHIPS, "100"}}));

    disk.end();
    profile()->setMenuPageIndex(2);
    profile()->save();
    // Read only after the successful save, so that its report is in the text as well.
    std::string log = errors.text();

    EXPECT_TRUE(profile()->lastSaveSucceeded());
    EXPECT_EQ(savedEntries(),
              (Entries{{save_keys::CHIPS, "150"}, {save_keys::WON, "5"}, {save_keys::MENU_PAGE_INDEX, "2"}}));
    // Five failing saves make one report of the profile and one of the file service.
    EXPECT_EQ(occurrences(log, "the save file cannot be written"), 1) << log;
    EXPECT_EQ(occurrences(log, "FileUtils: cannot write"), 1) << log;
    EXPECT_EQ(occurrences(log, "the save file is written again"), 1) << log;
}

TEST_F(FailedSaveTest, AKeyThatIsNoElementNameIsAFailedWriteThatBreaksNothing) {
    profile()->setchip(5);
    for (const char* key : {"two words", "1st", "a<b", ""}) {
        SCOPED_TRACE(key);
        // One bad key refuses the whole batch: the valid chips entry beside it stays at 5 and does
        // not become 9.
        EXPECT_FALSE(SaveXml::getInstance()->setStringsForKeys({{key, "1"}, {save_keys::CHIPS, "9"}}));
        EXPECT_EQ(savedEntries(), (Entries{{save_keys::CHIPS, "5"}}));
    }
}

}  // namespace
