/*
 * Checks that settings come back after a restart, which the tests imitate by destroying the
 * UserDefault instance and asking for it again. Each test works in a new temporary folder set as
 * the FileUtils writable path, since the store's file lives there. Some tests write that file by
 * hand before the store opens, to see how it reads older, damaged or leftover content.
 */
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include <tinyxml2.h>

#include "engine/platform/FileUtils.h"

namespace fs = std::filesystem;
using engine::FileUtils;
using engine::UserDefault;

// The store and the writable path are shared by the whole process, so SetUp and TearDown must both
// reset them or one test's settings would reach the next.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Under the system's temporary folder (TMPDIR), so the run's check for leftovers sees it.
        std::string pattern = (std::filesystem::temp_directory_path() / "userdefault-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        useFolder(_folder + "/first");
    }

    void TearDown() override {
        UserDefault::destroyInstance();
        // Back to the user's data folder, as a run starts.
        FileUtils::getInstance()->setWritablePath("");
        fs::remove_all(_folder);
    }

    // Dropping the instance makes the next getInstance open the store of the new folder; without
    // that, the old folder's values would stay in use.
    void useFolder(const std::string& folder) {
        FileUtils::getInstance()->setWritablePath(folder);
        UserDefault::destroyInstance();
    }

    // Pointers taken from getInstance earlier must not be used after this call.
    static UserDefault* reloaded() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    static void writeSettingsFile(const std::string& content) {
        // The stream is a temporary, closed at the end of the statement, so the content is in the
        // file before a store opens it.
        std::ofstream(UserDefault::getFilePath(), std::ios::binary) << content;
    }

    std::string _folder;
};

TEST_F(UserDefaultTest, EveryTypeSurvivesARestart) {
    // Holds outer spaces, markup characters, two-byte UTF-8 and a line break. The literal &amp;
    // must come back as those five characters, not as a single ampersand.
    const std::string awkward = "  <b>&amp; \"quotes\" 'and' caf\xc3\xa9\nnext line  ";
    auto* settings = UserDefault::getInstance();
    settings->setBoolForKey("sound", true);
    settings->setBoolForKey("music", false);
    settings->setIntegerForKey("coins", INT_MAX);
    settings->setIntegerForKey("debt", INT_MIN);
    settings->setFloatForKey("volume", 0.1f);
    // The smallest positive float turns into 0 if it is written with too few decimals.
    settings->setFloatForKey("tiny", std::numeric_limits<float>::denorm_min());
    // A third has no exact decimal form, so it comes back equal only if enough digits are written,
    // up to 17.
    settings->setDoubleForKey("ratio", 1.0 / 3.0);
    settings->setDoubleForKey("huge", std::numeric_limits<double>::max());
    settings->setStringForKey("name", awkward);
    settings->setStringForKey("empty", "");

    auto expectAllValues = [&](UserDefault* store) {
        EXPECT_TRUE(store->getBoolForKey("sound"));
        // The default is the opposite of the stored value, so a lost key would show.
        EXPECT_FALSE(store->getBoolForKey("music", true));
        EXPECT_EQ(store->getIntegerForKey("coins"), INT_MAX);
        EXPECT_EQ(store->getIntegerForKey("debt"), INT_MIN);
        EXPECT_EQ(store->getFloatForKey("volume"), 0.1f);
        EXPECT_EQ(store->getFloatForKey("tiny"), std::numeric_limits<float>::denorm_min());
        EXPECT_EQ(store->getDoubleForKey("ratio"), 1.0 / 3.0);
        EXPECT_EQ(store->getDoubleForKey("huge"), std::numeric_limits<double>::max());
        EXPECT_EQ(store->getStringForKey("name"), awkward);
        // A stored empty string counts as a value; the default is for missing keys only.
        EXPECT_EQ(store->getStringForKey("empty", "default"), "");
    };
    expectAllValues(settings);
    // The first pass reads from the live instance, this one from what reached the file.
    expectAllValues(reloaded());
}

TEST_F(UserDefaultTest, MissingKeysReadTheirDefaultsWithoutWriting) {
    auto* settings = UserDefault::getInstance();
    EXPECT_TRUE(settings->getBoolForKey("sound", true));
    EXPECT_EQ(settings->getIntegerForKey("coins", 500), 500);
    EXPECT_EQ(settings->getFloatForKey("volume", 0.7f), 0.7f);
    EXPECT_EQ(settings->getDoubleForKey("ratio", 2.5), 2.5);
    EXPECT_EQ(settings->getStringForKey("name", "Player"), "Player");
    // The 500 given as default above was not remembered.
    EXPECT_EQ(settings->getIntegerForKey("coins"), 0);
    EXPECT_FALSE(fs::exists(UserDefault::getFilePath()));
}

TEST_F(UserDefaultTest, FileHoldsOneElementPerKeyUnderTheRoot) {
    auto* settings = UserDefault::getInstance();
    settings->setBoolForKey("sound", false);
    settings->setIntegerForKey("coins", 250);
    settings->setFloatForKey("volume", 0.5f);

    EXPECT_EQ(UserDefault::getFilePath(), FileUtils::getInstance()->getWritablePath() + "UserDefault.xml");
    tinyxml2::XMLDocument document;
    // No save is asked for, so the setters themselves must have brought the file up to date.
    ASSERT_EQ(document.LoadFile(UserDefault::getFilePath().c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* root = document.RootElement();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Name(), "userDefaultRoot");
    EXPECT_STREQ(root->FirstChildElement("sound")->GetText(), "false");
    EXPECT_STREQ(root->FirstChildElement("coins")->GetText(), "250");
    EXPECT_STREQ(root->FirstChildElement("volume")->GetText(), "0.5");
}

TEST_F(UserDefaultTest, ReadsAFileWrittenBefore) {
    // Values need not be in the form the store writes: 0 reads as false, yes as true, and 7th as
    // the number it starts with.
    writeSettingsFile(
        "<?xml version=\"1.0\"?>\n<userDefaultRoot><coins>1200</coins><sound>0</sound>"
        "<music>yes</music><level>7th</level><volume>0.25</volume></userDefaultRoot>");
    auto* settings = UserDefault::getInstance();
    EXPECT_EQ(settings->getIntegerForKey("coins"), 1200);
    EXPECT_FALSE(settings->getBoolForKey("sound", true));
    EXPECT_TRUE(settings->getBoolForKey("music"));
    EXPECT_EQ(settings->getIntegerForKey("level"), 7);
    EXPECT_EQ(settings->getFloatForKey("volume"), 0.25f);
}

TEST_F(UserDefaultTest, DamagedFileReadsAsAnEmptyStore) {
    for (const char* damaged :
         {"", "not xml at all", "<userDefaultRoot><coins>5</coins>", "<otherRoot><coins>5</coins></otherRoot>"}) {
        SCOPED_TRACE(damaged);
        writeSettingsFile(damaged);
        auto* settings = reloaded();
        // Two of the contents do show a coins value of 5, but an unclosed or differently named
        // root makes the whole file count as empty.
        EXPECT_EQ(settings->getIntegerForKey("coins", -1), -1);

        // The first write must leave a readable file in place of the damaged one, without bringing
        // back the old coins.
        settings->setIntegerForKey("wins", 3);
        EXPECT_EQ(reloaded()->getIntegerForKey("wins"), 3);
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coins", -1), -1);
    }
}

TEST_F(UserDefaultTest, DeletedKeysStayDeleted) {
    auto* settings = UserDefault::getInstance();
    settings->setIntegerForKey("coins", 10);
    settings->setIntegerForKey("wins", 2);
    settings->deleteValueForKey("coins");
    // Deleting a key that was never set must do no harm to the others.
    settings->deleteValueForKey("never-set");
    EXPECT_EQ(settings->getIntegerForKey("coins", -1), -1);
    EXPECT_EQ(reloaded()->getIntegerForKey("coins", -1), -1);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("wins"), 2);
}

// A key that cannot be an element name would make the whole file unreadable next start.
TEST_F(UserDefaultTest, KeysThatCannotBeElementNamesAreRefused) {
    auto* settings = UserDefault::getInstance();
    settings->setIntegerForKey("coins", 10);
    // A space inside, a leading digit, no characters at all, a markup character and a leading
    // hyphen each rule out an element name.
    for (const char* bad : {"high score", "1st", "", "a<b", "-x"}) {
        settings->setIntegerForKey(bad, 5);
        EXPECT_EQ(settings->getIntegerForKey(bad, -1), -1) << bad;
    }
    // Digits, dots and hyphens are fine after the first letter.
    settings->setIntegerForKey("level_2.best-score", 9);
    auto* restarted = reloaded();
    EXPECT_EQ(restarted->getIntegerForKey("coins"), 10);
    EXPECT_EQ(restarted->getIntegerForKey("level_2.best-score"), 9);
}

TEST_F(UserDefaultTest, EachWritableFolderHasItsOwnStore) {
    UserDefault::getInstance()->setStringForKey("name", "first");
    useFolder(_folder + "/second");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("name", "none"), "none");
    UserDefault::getInstance()->setStringForKey("name", "second");
    useFolder(_folder + "/first");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("name"), "first");
}

TEST_F(UserDefaultTest, TemporaryFilesOfInterruptedWritesAreRemovedWhenTheStoreOpens) {
    UserDefault::getInstance()->setIntegerForKey("wins", 1);
    fs::path folder = fs::path(UserDefault::getFilePath()).parent_path();
    // Named as a hidden file: the store's file name between dots, then six characters. The next
    // one has the same form but belongs to notes.txt, so clearing must match the store's name and
    // not just the pattern.
    std::ofstream(folder / ".UserDefault.xml.Ab12Cd") << "<userDefaultRoot>";
    std::ofstream(folder / ".notes.txt.Ab12Cd") << "someone else's";
    EXPECT_EQ(reloaded()->getIntegerForKey("wins"), 1);
    EXPECT_FALSE(fs::exists(folder / ".UserDefault.xml.Ab12Cd"));
    EXPECT_TRUE(fs::exists(folder / ".notes.txt.Ab12Cd"));
}
