/*
 * Checks which source of a deployment setting wins: the compiled-in value, a settings.cfg among
 * the resources, one in the writable folder, or a command-line flag. The tests write such files
 * into fresh temporary folders, call apply() and read the result from the static fields of Config.
 * Those fields outlive a test, so TearDown puts the defaults back. The string that apply() returns
 * is what went to standard error, so the warnings can be checked as well.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/desktop/DeploymentSettings.h"
#include "support/EngineFixture.h"
#include "velmar/Classes/Config.h"

namespace {

class DeploymentSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources = testing_support::makeTempFolder();
        writable = testing_support::makeTempFolder();
        ASSERT_FALSE(resources.empty() || writable.empty());
    }
    void TearDown() override {
        Config::restoreDefaults();
        testing_support::removeFolder(resources);
        testing_support::removeFolder(writable);
    }

    // Applies the settings and returns what was printed about them.
    std::string apply(const std::string& serverFlag, bool windowed = false, std::optional<bool> navigation = std::nullopt) {
        // Every capture has to be closed by GetCapturedStderr(), because gtest allows only one
        // capture of this stream at a time.
        testing::internal::CaptureStderr();
        desktop::applyDeploymentSettings(resources, writable, serverFlag, windowed, navigation);
        return testing::internal::GetCapturedStderr();
    }

    std::string resources, writable;
};

TEST_F(DeploymentSettingsTest, TheWritableFileOverridesThePackagedOneAndTheFlagOverridesBoth) {
    // The folder and the file name are joined without a slash, so this relies on the folder's path
    // ending in one.
    std::ofstream(resources + "settings.cfg") << "SERVER_URL=https://packaged.example\nAPP_NAME=Packaged\n";
    std::ofstream(writable + "settings.cfg") << "# this machine\nSERVER_URL=https://local.example\n"
                                                "ADMOB_BANER_ID=ca-app-secret-1\nSHOW_LOG=secret-2\n";
    const std::string printed = apply("");
    EXPECT_EQ(Config::SERVER_URL, "https://local.example");
    EXPECT_EQ(Config::APP_NAME, "Packaged");
    EXPECT_NE(printed.find("settings.cfg: line 3: not a known setting; ADMOB_BANNER_ID?"), std::string::npos) << printed;
    EXPECT_NE(printed.find("settings.cfg: line 4: SHOW_LOG"), std::string::npos) << printed;
    // Both rejected lines hold a value with "secret" in it, so the word turning up in the output
    // would mean that a warning quotes values.
    EXPECT_EQ(printed.find("secret"), std::string::npos) << "a value was printed: " << printed;

    apply("http://127.0.0.1:8080");
    // The flag was given without a final slash; the stored address has one, and the user data
    // address is built on it.
    EXPECT_EQ(Config::SERVER_URL, "http://127.0.0.1:8080/");
    EXPECT_EQ(Config::USER_DATA_URL, "http://127.0.0.1:8080/getapi/");
    EXPECT_EQ(Config::FACEBOOK_CHECK_URL, "http://127.0.0.1:8080/");
}

TEST_F(DeploymentSettingsTest, KeyNavigationIsOnInAWindowOffHeadlessTheFilesDecideNextAndTheFlagLast) {
    EXPECT_FALSE(Config::KEY_NAVIGATION) << "the game's own default";
    apply("");
    EXPECT_FALSE(Config::KEY_NAVIGATION) << "headless";
    apply("", true);
    EXPECT_TRUE(Config::KEY_NAVIGATION) << "in a window";

    std::ofstream(writable + "settings.cfg") << "KEY_NAVIGATION=off\n";
    // The empty output also shows that "off" is accepted without a warning.
    EXPECT_EQ(apply("", true), "");
    EXPECT_FALSE(Config::KEY_NAVIGATION) << "a machine's file turns it off in a window";
    apply("", true, true);
    EXPECT_TRUE(Config::KEY_NAVIGATION) << "--navigation on";

    // Opening the stream empties the file first, so "on" replaces "off" instead of following it.
    std::ofstream(writable + "settings.cfg") << "KEY_NAVIGATION=on\n";
    apply("");
    EXPECT_TRUE(Config::KEY_NAVIGATION) << "a file turns it on headless";
    apply("", false, false);
    EXPECT_FALSE(Config::KEY_NAVIGATION) << "--navigation off";
}

TEST_F(DeploymentSettingsTest, TheServerFlagTakesTheUserDataKeyTheServerWasStartedWith) {
    std::ofstream(writable + "settings.cfg") << "USER_DATA_API_KEY=from-the-file\n";
    ::setenv("PUBLISHER_API_KEY", "from-the-server", 1);
    apply("");
    EXPECT_EQ(Config::USER_DATA_API_KEY, "from-the-file") << "no --server: the deployment's key";
    apply("http://127.0.0.1:8080/");
    EXPECT_EQ(Config::USER_DATA_API_KEY, "from-the-server");
    ::unsetenv("PUBLISHER_API_KEY");
    // The flag is the same as before, but with the variable unset the key from the file applies
    // again.
    apply("http://127.0.0.1:8080/");
    EXPECT_EQ(Config::USER_DATA_API_KEY, "from-the-file") << "a server started without a key";
}

TEST_F(DeploymentSettingsTest, WithoutFilesNothingChangesAndNothingIsPrinted) {
    // Read before apply() runs, so the test holds whatever address is compiled in.
    const std::string compiledIn = Config::SERVER_URL;
    EXPECT_EQ(apply(""), "");
    EXPECT_EQ(Config::SERVER_URL, compiledIn);
}

}  // namespace
