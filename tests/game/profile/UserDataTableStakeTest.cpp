/*
 * Checks that chips staked at the table survive a restart. The restart is made by destroying the
 * SaveXml instance and loading the profile again, so only what reached the file counts. At load a
 * saved stake is added to the balance and then zeroed.
 */
#include <gtest/gtest.h>

#include "game/profile/SaveFileFixture.h"

namespace {

class UserDataTableStakeTest : public SaveFileTest {
protected:
    void SetUp() override { profile()->Load(); }
    static UserData* profile() { return UserData::share(); }
    static void restart() {
        SaveXml::destroyInstance();
        profile()->Load();
    }
};

TEST_F(UserDataTableStakeTest, AStakeLeftOnTheTableReturnsToTheBalanceAtTheNextLaunch) {
    profile()->setTableStake(500);
    profile()->setchip(2000);
    restart();
    EXPECT_EQ(profile()->getChip(), 2500);
    EXPECT_EQ(profile()->getTableStake(), 0);
    EXPECT_EQ(SaveXml::getInstance()->getStringForKey("table_stake"), "0");

    // Given back once: a second launch finds nothing more.
    restart();
    EXPECT_EQ(profile()->getChip(), 2500);
}

TEST_F(UserDataTableStakeTest, TheStakeReachesTheFileOnlyWithTheBalance) {
    profile()->setchip(1000);
    profile()->setTableStake(100);
    restart();
    EXPECT_EQ(profile()->getChip(), 1000);

    // Set before setchip, so both are saved: 900 + 100 loads as 1000.
    profile()->setTableStake(100);
    profile()->setchip(900);
    restart();
    EXPECT_EQ(profile()->getChip(), 1000);
}

}  // namespace
