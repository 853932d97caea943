/*
 * Exercises the profile as an in-memory copy of the save file. Setters change memory, setchip and
 * save write the pending changes together, and Load, reset and clear replace what memory holds.
 * Tests that need a later launch call restart, while savedEntries reads the stored text past the
 * profile, so a value can be checked on both sides.
 */
#include <gtest/gtest.h>

#include "game/profile/SaveFileFixture.h"
#include "support/SaveKeys.h"

namespace {

using Entries = std::map<std::string, std::string>;

class UserDataTest : public SaveFileTest {
protected:
    void SetUp() override { profile()->Load(); }

    static UserData* profile() { return UserData::share(); }
    // What the next launch would see.
    static void restart() {
        // The profile object itself is kept, so Load must also discard its unsaved values, such as
        // the 3 wins in the counters test.
        SaveXml::destroyInstance();
        profile()->Load();
    }
    static Entries savedEntries() { return SaveXml::getInstance()->LoadAll(); }
};

TEST_F(UserDataTest, AFirstStartHasNoChipsNoCountsAndAnEmptySaveFile) {
    EXPECT_EQ(profile()->getChip(), 0);
    EXPECT_EQ(profile()->getWonGlobal(), 0);
    EXPECT_EQ(profile()->getLostGlobal(), 0);
    EXPECT_EQ(profile()->getPushedGlobal(), 0);
    EXPECT_EQ(profile()->getWonWithCity("paris"), 0);
    EXPECT_EQ(profile()->getNumWonForAskBuyCoin(), 0);
    EXPECT_EQ(profile()->getMenuPageIndex(), 0);
    // Checked last: the seven reads above must not create entries by returning their defaults.
    EXPECT_TRUE(savedEntries().empty());
}

TEST_F(UserDataTest, CountersReachTheFileOnlyWithTheNextSave) {
    profile()->setWonGlobal(3);
    restart();
    EXPECT_EQ(profile()->getWonGlobal(), 0);

    profile()->setWonGlobal(3);
    // setchip is itself a save and takes the pending win count along.
    profile()->setchip(100);
    restart();
    EXPECT_EQ(profile()->getWonGlobal(), 3);
    EXPECT_EQ(profile()->getChip(), 100);
}

TEST_F(UserDataTest, EveryCounterHasItsOwnKey) {
    // Each value from 1 to 9 is used once, so two counters that shared or swapped a key would show
    // in the comparison of the whole map.
    profile()->setchip(1);
    profile()->setWonGlobal(2);
    profile()->setLostGlobal(3);
    profile()->setPushedGlobal(4);
    profile()->setNumWonForAskBuyCoin(5);
    profile()->setMenuPageIndex(6);
    profile()->setWonWithCity("rio", 7);
    profile()->setLostWithCity("rio", 8);
    profile()->setPushedWithCity("rio", 9);
    profile()->save();
    EXPECT_EQ(savedEntries(), (Entries{{save_keys::CHIPS, "1"},
                                       {save_keys::WON, "2"},
                                       {save_keys::LOST, "3"},
                                       {save_keys::PUSHED, "4"},
                                       {save_keys::WON_FOR_ASK_BUY_COIN, "5"},
                                       {save_keys::MENU_PAGE_INDEX, "6"},
                                       {save_keys::atCasino(save_keys::WON, "rio"), "7"},
                                       {save_keys::atCasino(save_keys::LOST, "rio"), "8"},
                                       {save_keys::atCasino(save_keys::PUSHED, "rio"), "9"}}));
    restart();
    EXPECT_EQ(profile()->getLostWithCity("rio"), 8);
    EXPECT_EQ(profile()->getPushedWithCity("rio"), 9);
}

TEST_F(UserDataTest, ASaveWritesEveryChangedEntryInOneRewrite) {
    CountingSaveXml* store = CountingSaveXml::install();
    profile()->setchip(100);
    // The same balance again changes nothing and costs no write.
    profile()->setchip(100);
    EXPECT_EQ(store->writes, 1);

    profile()->setWonGlobal(1);
    profile()->setWonWithCity("rio", 1);
    // Three entries have changed by now, yet the count goes from 1 to 2, not to 4.
    profile()->setchip(200);
    EXPECT_EQ(store->writes, 2);
    EXPECT_EQ(
        savedEntries(),
        (Entries{{save_keys::CHIPS, "200"}, {save_keys::WON, "1"}, {save_keys::atCasino(save_keys::WON, "rio"), "1"}}));

    profile()->save();
    EXPECT_EQ(store->writes, 2);
}

TEST_F(UserDataTest, PerCityCountsLeaveOtherCitiesAlone) {
    profile()->setWonWithCity("rio", 2);
    profile()->setWonGlobal(2);
    // A city's count and the global count are separate entries, and setting one does not move the
    // other. The test raises both itself: 0 + 1 for oslo, 2 + 1 for the total.
    profile()->setWonWithCity("oslo", profile()->getWonWithCity("oslo") + 1);
    profile()->setWonGlobal(profile()->getWonGlobal() + 1);
    EXPECT_EQ(profile()->getWonWithCity("rio"), 2);
    EXPECT_EQ(profile()->getWonWithCity("oslo"), 1);
    EXPECT_EQ(profile()->getLostWithCity("oslo"), 0);
    EXPECT_EQ(profile()->getWonGlobal(), 3);
}

TEST_F(UserDataTest, IntegerReadsFollowTheTextRules) {
    EXPECT_EQ(profile()->get<int>("x", 7), 7);
    // The default 7 stands in for an absent key only. Text that is present but has no leading
    // digits reads as 0, and digits are read up to the first other character.
    profile()->write_string("x", "abc");
    EXPECT_EQ(profile()->get<int>("x", 7), 0);
    profile()->write_string("x", "");
    EXPECT_EQ(profile()->get<int>("x", 7), 0);
    profile()->write_string("x", "12abc");
    EXPECT_EQ(profile()->get<int>("x", 7), 12);
    EXPECT_EQ(profile()->get_string("never", "d"), "d");
    // The default of an earlier read is not remembered, so this one gets its own.
    EXPECT_EQ(profile()->get_string("never", "e"), "e");
}

TEST_F(UserDataTest, WritesUseTheProfilesTextForms) {
    profile()->write<bool>("on", true);
    profile()->write<bool>("off", false);
    profile()->write<float>("volume", 0.5f);
    profile()->write<int>("count", -4);
    EXPECT_EQ(profile()->get_string("on", ""), "yes");
    EXPECT_EQ(profile()->get_string("off", ""), "no");
    EXPECT_EQ(profile()->get_string("volume", ""), "0.50");
    EXPECT_EQ(profile()->get_string("count", ""), "-4");
}

TEST_F(UserDataTest, EmptyEntriesOfTheFileAreIgnored) {
    writeSaveFile("<ko_rel><dddddddd></dddddddd><ddddddddd>4</ddddddddd></ko_rel>");
    restart();
    // An empty element counts as absent after a load, so the default 55 comes back. An empty
    // string written in memory reads as 0 instead.
    EXPECT_EQ(profile()->get<int>(save_keys::CHIPS, 55), 55);
    EXPECT_EQ(profile()->getWonGlobal(), 4);
}

TEST_F(UserDataTest, ANewEmptyValueIsNeverWritten) {
    CountingSaveXml* store = CountingSaveXml::install();
    profile()->write_string("blank", "");
    profile()->save();
    EXPECT_EQ(store->writes, 0);
    EXPECT_TRUE(savedEntries().empty());
}

TEST_F(UserDataTest, ResetDropsUnsavedChanges) {
    profile()->setWonGlobal(2);
    profile()->save();
    profile()->setWonGlobal(9);
    profile()->write_string("fresh", "1");
    // Goes back to the saved state: the 9 becomes 2 again, and the key that was never saved
    // disappears.
    profile()->reset();
    EXPECT_EQ(profile()->getWonGlobal(), 2);
    EXPECT_EQ(profile()->get_string("fresh", "none"), "none");
}

TEST_F(UserDataTest, ClearDeletesTheProfilesKeysFromTheFile) {
    SaveXml::getInstance()->setStringForKey("foreign", "kept");
    // This load brings "foreign" into the profile, so clear deletes it with the rest. "late" is
    // stored after the load and the last save; the profile does not know it and leaves it alone.
    profile()->Load();
    profile()->setchip(10);
    profile()->setWonGlobal(1);
    profile()->save();
    SaveXml::getInstance()->setStringForKey("late", "kept");
    profile()->clear();
    EXPECT_EQ(profile()->getChip(), 0);
    EXPECT_EQ(savedEntries(), (Entries{{"late", "kept"}}));
}

TEST_F(UserDataTest, WithoutASaveFileTheProfileLivesInMemory) {
    std::string blocked = _folder.path() + "blocked";
    // A plain file takes the path that then becomes the writable folder, so no save file can be
    // created beneath it.
    engine::FileUtils::getInstance()->writeStringToFile("in the way", blocked);
    engine::FileUtils::getInstance()->setWritablePath(blocked);
    restart();
    profile()->setchip(30);
    EXPECT_EQ(profile()->getChip(), 30);
    // With no file to go back to, reset keeps the 30 chips instead of dropping them.
    profile()->reset();
    EXPECT_EQ(profile()->getChip(), 30);
}

TEST_F(UserDataTest, AStakeLeftOnTheTableReturnsToTheBalanceAtTheNextLaunch) {
    profile()->setTableStake(500);
    profile()->setchip(2000);
    restart();
    EXPECT_EQ(profile()->getChip(), 2500);
    EXPECT_EQ(profile()->getTableStake(), 0);
    // The zero must be in the file too, or the next load would add the 500 again and give 3000.
    EXPECT_EQ(savedEntries()[save_keys::TABLE_STAKE], "0");

    // Given back once: a second launch finds nothing more.
    restart();
    EXPECT_EQ(profile()->getChip(), 2500);
}

TEST_F(UserDataTest, TheStakeReachesTheFileOnlyWithTheBalance) {
    profile()->setchip(1000);
    profile()->setTableStake(100);
    // The stake was set after the save, so it is lost here and the balance stays 1000 rather than
    // 1100.
    restart();
    EXPECT_EQ(profile()->getChip(), 1000);

    profile()->setTableStake(100);
    profile()->setchip(900);
    restart();
    EXPECT_EQ(profile()->getChip(), 1000);
}

}  // namespace
