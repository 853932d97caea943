#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/profile/SaveFileFixture.h"
#include "support/FullDisk.h"
#include "support/SaveKeys.h"

// Which saves wait for the disk. A kept save (setchip, save) writes the last good copy, whose
// bytes it syncs, and the save file; a stake change (setchipAndTableStake) writes the save file
// alone and leaves the copy holding the last kept save, which a save that lost its bytes to a
// power cut gives way to. The file service's write listener tells which files each save wrote.
namespace {

using Entries = std::map<std::string, std::string>;

class SaveDurabilityTest : public SaveFileTest {
protected:
    void SetUp() override {
        profile()->Load();
        engine::FileUtils::getInstance()->setWriteListener([this](const std::string& path) { written.push_back(path); });
    }
    void TearDown() override { engine::FileUtils::getInstance()->setWriteListener(nullptr); }

    static UserData* profile() { return UserData::share(); }
    static void restart() {
        SaveXml::destroyInstance();
        profile()->Load();
    }
    std::string savePath() const { return _folder.saveFilePath(); }
    std::string copyPath() const { return _folder.saveFilePath() + ".last-good"; }
    // The files written since the last call, in order.
    std::vector<std::string> takeWritten() { return std::exchange(written, {}); }
    static std::string entry(const std::string& path, const char* key) {
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string open = std::string("<") + key + ">";
        const size_t at = text.find(open);
        if (at == std::string::npos) return "";
        return text.substr(at + open.size(), text.find('<', at + open.size()) - at - open.size());
    }

    std::vector<std::string> written;
};

TEST_F(SaveDurabilityTest, AStakeChangeWritesTheSaveAloneAndAKeptSaveWritesTheCopyFirst) {
    profile()->setchip(1000);
    EXPECT_EQ(takeWritten(), (std::vector<std::string>{copyPath(), savePath()}));

    profile()->setchipAndTableStake(900, 100);
    profile()->setchipAndTableStake(800, 200);
    EXPECT_EQ(takeWritten(), (std::vector<std::string>{savePath(), savePath()}));
    EXPECT_EQ(entry(savePath(), save_keys::CHIPS), "800");
    EXPECT_EQ(entry(savePath(), save_keys::TABLE_STAKE), "200");
    EXPECT_EQ(entry(copyPath(), save_keys::CHIPS), "1000") << "the copy holds the last kept save";

    // The next kept save brings the copy level with the save, the stake changes before it too.
    profile()->setWonGlobal(1);
    profile()->save();
    EXPECT_EQ(takeWritten(), (std::vector<std::string>{copyPath(), savePath()}));
    EXPECT_EQ(entry(copyPath(), save_keys::TABLE_STAKE), "200");
    EXPECT_EQ(entry(copyPath(), save_keys::WON), "1");
}

// A power cut before the system wrote out a stake change's bytes leaves a save that no longer
// parses: the launch takes the copy, the balance before the stake, so no chip is lost.
TEST_F(SaveDurabilityTest, AStakeChangeLostToAPowerCutGivesTheChipsBack) {
    // An empty file, or one of the right length that reads as zeros.
    for (const std::string& lost : {std::string(), std::string(150, '\0')}) {
        profile()->setchip(1000);
        profile()->setchipAndTableStake(900, 100);
        std::ofstream(savePath(), std::ios::binary | std::ios::trunc) << lost;
        testing::internal::CaptureStderr();
        restart();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("the last good copy is used"), std::string::npos);
        EXPECT_EQ(profile()->getChip(), 1000);
        EXPECT_EQ(profile()->getTableStake(), 0);
    }
}

TEST_F(SaveDurabilityTest, ASaveThatChangesNoTextWritesNothing) {
    profile()->setchip(500);
    takeWritten();
    SaveXml* store = SaveXml::getInstance();
    ASSERT_TRUE(store->setStringsForKeys({{save_keys::CHIPS, "500"}}));
    ASSERT_TRUE(store->setStringsForKeysWithoutSync({{save_keys::CHIPS, "500"}}));
    EXPECT_TRUE(takeWritten().empty());

    // Text written without a sync is written again by a kept save of the same text, so that the
    // copy holds it too.
    ASSERT_TRUE(store->setStringsForKeysWithoutSync({{save_keys::CHIPS, "400"}}));
    EXPECT_EQ(takeWritten(), (std::vector<std::string>{savePath()}));
    ASSERT_TRUE(store->setStringsForKeysWithoutSync({{save_keys::CHIPS, "400"}}));
    EXPECT_TRUE(takeWritten().empty());
    ASSERT_TRUE(store->setStringsForKeys({{save_keys::CHIPS, "400"}}));
    EXPECT_EQ(takeWritten(), (std::vector<std::string>{copyPath(), savePath()}));
    EXPECT_EQ(entry(copyPath(), save_keys::CHIPS), "400");
}

// Text is left unwritten only while the file is the one that holds it: a save that must start
// anew after both files were damaged is written, though its text is the text of the last write.
TEST_F(SaveDurabilityTest, ANewSaveIsWrittenWhenTheFileThatHeldItsTextIsGone) {
    SaveXml* store = SaveXml::getInstance();
    ASSERT_TRUE(store->LoadAll().empty());
    std::ofstream(savePath(), std::ios::binary | std::ios::trunc) << "damaged";
    std::ofstream(copyPath(), std::ios::binary | std::ios::trunc) << "damaged";
    testing::internal::CaptureStderr();
    EXPECT_TRUE(store->LoadAll().empty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("a new save starts"), std::string::npos);
    EXPECT_EQ(takeWritten(), (std::vector<std::string>{copyPath(), savePath()}));
    EXPECT_EQ(entry(savePath(), save_keys::CHIPS), "");
    EXPECT_TRUE(store->setStringsForKeys({{save_keys::CHIPS, "5"}}));
    EXPECT_EQ(entry(savePath(), save_keys::CHIPS), "5");
}

// Changes a failed kept save left pending may hold a payout: the first save that works keeps them
// on disk, even a stake change's.
TEST_F(SaveDurabilityTest, AfterAFailedSaveTheFirstThatWorksWaitsForTheDisk) {
    profile()->setchip(100);
    {
        testing::internal::CaptureStderr();
        testing_support::FullDisk disk;
        profile()->setchip(300);
        EXPECT_FALSE(profile()->lastSaveSucceeded());
        disk.end();
        testing::internal::GetCapturedStderr();
    }
    takeWritten();
    profile()->setchipAndTableStake(200, 100);
    EXPECT_TRUE(profile()->lastSaveSucceeded());
    EXPECT_EQ(takeWritten(), (std::vector<std::string>{copyPath(), savePath()}));
    EXPECT_EQ(entry(copyPath(), save_keys::CHIPS), "200");

    profile()->setchipAndTableStake(100, 200);
    EXPECT_EQ(takeWritten(), (std::vector<std::string>{savePath()}));
}

}  // namespace
