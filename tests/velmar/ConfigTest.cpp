/*
 * Checks the settings held in Config: their compiled-in values, changing one by name, and loading
 * several from a text file. The settings are static and shared by the whole process, so the
 * fixture restores the defaults after each test. An override reports success as a bool, while a
 * file load returns a list of problem texts and still applies its good lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Config.h"
#include "support/EngineFixture.h"

namespace {

class ConfigTest : public ::testing::Test {
protected:
    void TearDown() override { Config::restoreDefaults(); }
};

TEST_F(ConfigTest, CompiledInValuesAreInPlaceFromTheStart) {
    EXPECT_EQ(Config::ADS_BANNER_POSITION, "Bottom");
    EXPECT_EQ(Config::APP_NAME, "");
    EXPECT_EQ(Config::MOPUB_REWARD_AD_ID, "");
    EXPECT_FALSE(Config::GAME_PACKAGE_NAME.empty());
    EXPECT_FALSE(Config::ADMOB_BANNER_ID.empty());
    EXPECT_TRUE(Config::SHOW_LOG);
    // Secrets come from a deployment's settings only.
    EXPECT_EQ(Config::FACEBOOK_APP_SECRET, "");
    EXPECT_EQ(Config::USER_DATA_API_KEY, "");
    // "getapi/" is seven characters long, so just the end of the address is compared.
    EXPECT_EQ(Config::USER_DATA_URL.substr(Config::USER_DATA_URL.size() - 7), "getapi/");
}

TEST_F(ConfigTest, AnOverrideSetsOneSettingByName) {
    EXPECT_TRUE(Config::applyOverride("APP_NAME", "Blackjack"));
    EXPECT_TRUE(Config::applyOverride("SHOW_LOG", "false"));
    EXPECT_EQ(Config::APP_NAME, "Blackjack");
    EXPECT_FALSE(Config::SHOW_LOG);
    EXPECT_TRUE(Config::applyOverride("SHOW_LOG", "1"));
    EXPECT_TRUE(Config::SHOW_LOG);

    // A refused override leaves the setting as it was. Names are case-sensitive: had "show_log"
    // matched, SHOW_LOG would now be false.
    EXPECT_FALSE(Config::applyOverride("SHOW_LOG", "yes"));
    EXPECT_FALSE(Config::applyOverride("show_log", "false"));
    EXPECT_TRUE(Config::SHOW_LOG);

    Config::restoreDefaults();
    EXPECT_EQ(Config::APP_NAME, "");
}

TEST_F(ConfigTest, ASettingsFileAppliesEveryGoodLineAndNamesTheBadOnes) {
    std::string folder = testing_support::makeTempFolder();
    // The unnamed stream is closed at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(folder + "settings.txt") << "# deployment\n"
                                              "ADMOB_BANNER_ID = unit/1 \n"
                                              "\n"
                                              "ADMOB_BANER_ID=secret-value\n"
                                              "SHOW_LOG=maybe\n"
                                              "MOPUB_BANNER_ID\n"
                                              "APP_NAME=a=b\n"
                                              "FACEBOOK_APP_SECRET secret-value=x\n"
                                              "secret-value\t= 1\n";
    auto problems = Config::applyOverridesFromFile(folder + "settings.txt");
    testing_support::removeFolder(folder);

    // Spaces around the name and the value are trimmed. In APP_NAME=a=b the first "=" splits the
    // line, and the rest belongs to the value.
    EXPECT_EQ(Config::ADMOB_BANNER_ID, "unit/1");
    EXPECT_EQ(Config::APP_NAME, "a=b");
    EXPECT_TRUE(Config::SHOW_LOG);
    EXPECT_THAT(problems,
                testing::ElementsAre("line 4: not a known setting; ADMOB_BANNER_ID?", "line 5: SHOW_LOG takes true or false",
                                     "line 6: no \"=\"", "line 8: not a known setting; FACEBOOK_APP_SECRET?",
                                     "line 9: not a known setting"));
    // Reports name settings, never their values.
    for (const std::string& problem : problems) EXPECT_THAT(problem, testing::Not(testing::HasSubstr("secret")));

    // A file that cannot be read is reported as one problem.
    EXPECT_THAT(Config::applyOverridesFromFile(folder + "missing.txt"), testing::SizeIs(1));
}

}  // namespace
