/*
 * Damages the save file, its ".last-good" copy or both behind the store's back, then checks what
 * the next launch or write makes of them. A sound copy restores the save, a damaged file is kept
 * under a numbered name, and with no sound copy an empty save starts. Tests change files directly
 * on disk and call restart() to have them read again; the log tells which path was taken. The last
 * two tests cover leftover temporary files and entries the store did not write itself.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "game/profile/SaveFileFixture.h"
#include "support/SaveKeys.h"

namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string>;

// Ways a save file is found damaged: cut off, emptied, overwritten by a sync tool, edited by hand.
const char* const kDamagedTexts[] = {
    "",
    "not xml at all",
    "<?xml version=\"1.0\"?>",
    "<?xml version=\"1.0\"?>\n<ko_rel>\n    <dddddddd>90",
    "<ko_rel><dddddddd>1</ko_rel>",
};

// There is no SetUp that loads the profile, so each test decides what lies in the folder before
// the store first opens.
class SaveFileRecoveryTest : public SaveFileTest {
protected:
    static UserData* profile() { return UserData::share(); }
    static void restart() {
        // Dropping the store makes the next use open the file afresh; Load alone would go on with
        // the open one.
        SaveXml::destroyInstance();
        profile()->Load();
    }
    std::string lastGoodPath() const { return _folder.saveFilePath() + ".last-good"; }
    std::string asidePath(int number) const { return _folder.saveFilePath() + ".damaged-" + std::to_string(number); }
    static std::string contentOf(const std::string& path) {
        // A file that cannot be opened reads as empty text.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void overwrite(const std::string& path, const std::string& text) {
        // Writes past the store and the file service, so the last good copy stays as it was.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    static bool parses(const std::string& path) {
        tinyxml2::XMLDocument document;
        // The root is checked as well because a file with nothing but an XML declaration loads
        // without an error.
        return document.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS && document.RootElement();
    }
    // Saves 500 chips and 3 wins (which the last good copy then holds), puts `damaged` in the
    // save's place and relaunches, expecting the profile back from the copy and the damaged file
    // kept; the relaunch's log.
    std::string relaunchOnDamagedSave(const std::string& damaged) {
        // Frees the name ".damaged-1" for this round, as numbers in use are not taken again;
        // removing a file that is not there is no error.
        fs::remove(asidePath(1));
        restart();
        profile()->setchip(500);
        profile()->setWonGlobal(3);
        // setchip has already written the 500 chips; this save brings the 3 wins to the file and
        // the copy before the damage.
        profile()->save();
        overwrite(_folder.saveFilePath(), damaged);

        testing::internal::CaptureStderr();
        restart();
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(profile()->getChip(), 500);
        EXPECT_EQ(profile()->getWonGlobal(), 3);
        // Compared byte for byte: the damaged file is moved aside as it was found, not repaired or
        // rewritten.
        EXPECT_EQ(contentOf(asidePath(1)), damaged) << "the damaged file must be kept";
        EXPECT_NE(log.find("kept as com_ko_rel.xml.damaged-1; the last good copy is used"), std::string::npos) << log;
        return log;
    }
    std::set<std::string> filesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder.path())) names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(SaveFileRecoveryTest, EveryWriteLeavesTheSameWholeCopyBesideTheSave) {
    profile()->Load();
    profile()->setchip(120);
    // Right after a kept save the two files are identical, so either can stand in for the other.
    EXPECT_EQ(contentOf(lastGoodPath()), contentOf(_folder.saveFilePath()));
    EXPECT_NE(contentOf(lastGoodPath()).find("<dddddddd>120</dddddddd>"), std::string::npos);
}

TEST_F(SaveFileRecoveryTest, ADamagedSaveWithAGoodCopyLoadsTheLastGoodBalance) {
    for (const char* damaged : kDamagedTexts) {
        SCOPED_TRACE(damaged);
        relaunchOnDamagedSave(damaged);
        // Recovery also puts a readable save back in place, beyond loading the values into memory.
        EXPECT_TRUE(parses(_folder.saveFilePath()));
    }
}

// A save that parses but holds counts no game could have written is damaged as well.
TEST_F(SaveFileRecoveryTest, ASaveHoldingValuesOutOfRangeGivesWayToASoundCopy) {
    // Each row parses as XML but fails as a count: negative, not a number, not whole, or too
    // large, as 99999999999 is for a 32-bit int with its limit of 2147483647.
    const std::pair<const char*, const char*> kNonsense[] = {
        {save_keys::CHIPS, "-1"},
        {save_keys::CHIPS, "lots"},
        {save_keys::CHIPS, "99999999999"},
        {save_keys::TABLE_STAKE, "-50"},
        {save_keys::WON, "-3"},
        {"dddddddddd1", "x"},  // a casino's lost rounds
        {save_keys::MENU_PAGE_INDEX, "-2"},
        {save_keys::WON_FOR_ASK_BUY_COIN, "1.5"},
    };
    for (const auto& [key, value] : kNonsense) {
        SCOPED_TRACE(std::string(key) + "=" + value);
        // The first entry of a key is the one read.
        const std::string log = relaunchOnDamagedSave("<ko_rel><" + std::string(key) + ">" + value + "</" + key +
                                                      "><dddddddd>9</dddddddd></ko_rel>");
        // The pattern stops before the value, so it fits every row while still naming the entry at
        // fault.
        EXPECT_NE(log.find("holds a value out of its range (" + std::string(key) + " is"), std::string::npos) << log;
    }

    // A copy that holds nonsense too is kept aside as well, and a new save starts.
    overwrite(_folder.saveFilePath(), "<ko_rel><dddddddd>-1</dddddddd></ko_rel>");
    // With the copy out of range too there is nothing left to restore from, so the balance below
    // is 0 and not 500.
    overwrite(lastGoodPath(), "<ko_rel><dddddddd>-7</dddddddd></ko_rel>");
    testing::internal::CaptureStderr();
    restart();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(profile()->getChip(), 0);
    // The last round of the loop left a ".damaged-1" of the save, so this one becomes number 2.
    // The copy's files are numbered separately and start at 1.
    EXPECT_EQ(contentOf(asidePath(2)), "<ko_rel><dddddddd>-1</dddddddd></ko_rel>");
    EXPECT_EQ(contentOf(lastGoodPath() + ".damaged-1"), "<ko_rel><dddddddd>-7</dddddddd></ko_rel>");
    EXPECT_NE(log.find("the last good copy holds a value out of its range (dddddddd is \"-7\")"), std::string::npos) << log;
    EXPECT_NE(log.find("a new save starts"), std::string::npos) << log;
}

TEST_F(SaveFileRecoveryTest, WithBothCopiesDamagedTheFilesAreKeptAsideAndANewSaveStarts) {
    profile()->Load();
    profile()->setchip(500);
    overwrite(_folder.saveFilePath(), "damaged save");
    // Both files must be damaged while the profile is idle: a kept save in between would write a
    // good copy again.
    overwrite(lastGoodPath(), "damaged copy");

    testing::internal::CaptureStderr();
    restart();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(profile()->getChip(), 0);
    // The new save is a real file with a root and no entries, not a missing one.
    EXPECT_TRUE(SaveXml::getInstance()->LoadAll().empty());
    EXPECT_TRUE(parses(_folder.saveFilePath()));
    EXPECT_EQ(contentOf(asidePath(1)), "damaged save");
    EXPECT_EQ(contentOf(lastGoodPath() + ".damaged-1"), "damaged copy");
    EXPECT_NE(log.find("a new save starts"), std::string::npos) << log;

    // The new save works like any other, and a later damage gets a name of its own.
    profile()->setchip(40);
    overwrite(_folder.saveFilePath(), "damaged again");
    // The copy written by setchip(40) is sound, so this launch recovers where the one before had
    // to start anew.
    restart();
    EXPECT_EQ(profile()->getChip(), 40);
    EXPECT_EQ(contentOf(asidePath(1)), "damaged save");
    EXPECT_EQ(contentOf(asidePath(2)), "damaged again");
}

TEST_F(SaveFileRecoveryTest, ASaveDamagedWhileTheGameRunsIsRecoveredBeforeTheNextWrite) {
    profile()->Load();
    profile()->setWonGlobal(7);
    profile()->setchip(100);
    // No restart follows: the open store has to notice by itself that the file on disk has
    // changed.
    overwrite(_folder.saveFilePath(), "<ko_rel><dddd");
    profile()->setchip(200);
    EXPECT_TRUE(profile()->lastSaveSucceeded());
    // The 7 wins were saved before the damage and must survive it, although the write that follows
    // is about chips.
    EXPECT_EQ(SaveXml::getInstance()->LoadAll(), (Entries{{save_keys::CHIPS, "200"}, {save_keys::WON, "7"}}));
    EXPECT_EQ(contentOf(asidePath(1)), "<ko_rel><dddd");
}

TEST_F(SaveFileRecoveryTest, AMissingSaveComesBackFromItsCopy) {
    profile()->Load();
    profile()->setchip(75);
    // Only the save goes; the copy beside it still holds the 75 chips.
    fs::remove(_folder.saveFilePath());
    restart();
    EXPECT_EQ(profile()->getChip(), 75);
}

TEST_F(SaveFileRecoveryTest, TemporaryFilesOfInterruptedWritesAreRemovedWhenTheStoreOpens) {
    // Near misses that must stay: no leading dot, another file's name, and an ending of eight
    // characters where the temporary files have six.
    const std::set<std::string> kept = {"com_ko_rel.xml.damaged-1", ".other.xml.AbC123", ".com_ko_rel.xml.toolong1"};
    for (const std::string& name : kept) overwrite(_folder.path() + name, "x");
    for (const char* name : {".com_ko_rel.xml.AbC123", ".com_ko_rel.xml.zz9ZZ9", ".com_ko_rel.xml.last-good.q1w2e3"}) {
        overwrite(_folder.path() + name, "<ko_rel>");
    }
    // The clean-up happens as the store opens, so the files above are planted before this first
    // use.
    ASSERT_NE(SaveXml::getInstance(), nullptr);
    std::set<std::string> expected = kept;
    expected.insert({"com_ko_rel.xml", "com_ko_rel.xml.last-good"});
    // Comparing the whole set catches both a leftover and a file removed by mistake. The save and
    // its copy are in it because opening creates them.
    EXPECT_EQ(filesInFolder(), expected);
}

// Files the store did not write itself: whatever they hold around the entries, a write of one key
// leaves every other entry's text as it was and the file still parses.
TEST_F(SaveFileRecoveryTest, AWriteOfOneKeyKeepsEveryOtherEntryAndAFileThatParses) {
    // Between them the files hold comments, a CDATA section, character references, an empty entry,
    // a key present twice, non-ASCII text and even an element after the root.
    const char* const files[] = {
        "<!-- by hand --><ko_rel><a>x &amp; y</a><b>  spaced  </b></ko_rel><extra/>",
        "<?xml version=\"1.0\"?><ko_rel><a>&#x41;&lt;</a><b><![CDATA[<raw>]]></b><c/></ko_rel>",
        "<ko_rel><a>1<!-- c -->2</a><b>\xc3\xa9t\xc3\xa9</b></ko_rel>\n<!-- after -->",
        "<ko_rel><a>tab\there</a><b>first</b><b>second</b></ko_rel>",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        writeSaveFile(file);
        // Lets the next getInstance open the file just planted.
        SaveXml::destroyInstance();
        // What the reader makes of the file is the yardstick, so the test sets no rule of its own
        // for split or repeated text.
        Entries before = SaveXml::getInstance()->LoadAll();
        ASSERT_FALSE(before.empty());
        ASSERT_TRUE(SaveXml::getInstance()->setStringsForKeys({{"zz", "1"}}));
        EXPECT_TRUE(parses(_folder.saveFilePath()));
        Entries after = SaveXml::getInstance()->LoadAll();
        EXPECT_EQ(after["zz"], "1");
        // With the new key taken out, the rest must equal the first reading exactly.
        after.erase("zz");
        EXPECT_EQ(after, before);
    }
}

}  // namespace
