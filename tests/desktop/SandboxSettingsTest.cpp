/*
 * Checks how SandboxSettings turns key=value entries into typed values and where a bad entry ends
 * the parse; no engine is started.
 */
#include <gtest/gtest.h>

#include "platform/desktop/SandboxSettings.h"

namespace {

using desktop::SandboxSettings;

TEST(SandboxSettingsTest, ALaterValueWinsAndEachKindReadsItsOwnWay) {
    SandboxSettings settings;
    std::string error;
    ASSERT_TRUE(settings.parse(
        {"video=skip", "video=watch", "network=off", "fill-delay=2.5", "installed=com.a,,com.b", "device-id=phone 7"},
        error))
        << error;
    EXPECT_EQ(settings.text("video"), "watch");
    // The fallback is the opposite of the entry, so a lookup that ignored the entry would fail;
    // fill-delay is checked the same way, 2.5 against 1.0.
    EXPECT_FALSE(settings.flag("network", true));
    EXPECT_TRUE(settings.flag("video-ready", true)) << "an unset key reads its fallback";
    EXPECT_DOUBLE_EQ(settings.number("fill-delay", 1.0), 2.5);
    // The empty piece between the two commas is dropped.
    EXPECT_EQ(settings.list("installed"), (std::vector<std::string>{"com.a", "com.b"}));
    EXPECT_EQ(settings.text("device-id"), "phone 7");
    EXPECT_TRUE(settings.list("nothing").empty());
}

TEST(SandboxSettingsTest, TheFirstEntryThatCannotBeUsedStopsTheParse) {
    SandboxSettings settings;
    std::string error;
    EXPECT_FALSE(settings.parse({"video=watch", "inters-ready=maybe", "network=off"}, error));
    EXPECT_EQ(error, "sandbox key inters-ready takes yes|no: inters-ready=maybe");
    // network comes after the bad entry, so it is never stored.
    EXPECT_FALSE(settings.has("network"));
}

}  // namespace
