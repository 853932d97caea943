#include <gtest/gtest.h>

#include "E2eRun.h"
#include "support/SaveKeys.h"

// A 4:3 screen (a tablet): the game takes its 4:3 screens, and every control of the lobby and the
// table stays inside the part of the design area that such a screen shows.
namespace {

using e2e::E2eRun;

// 1024x768 shows the middle 960x720 of the 1280x720 design area.
constexpr float kVisibleLeft = 160.f, kVisibleRight = 1120.f;

float positionX(const engine::Value& dump, const std::string& name) {
    const engine::ValueMap* node = E2eRun::findNode(dump, name);
    return node ? node->at("position").asValueVector()[0].asFloat() : -1.f;
}

TEST(ScreenShapeTest, AFourToThreeRunPlaysOnItsOwnScreensWithEveryControlInSight) {
    const char* const scenario =
        "until buy_btn 10\n"
        "tap buy_btn\n"
        "wait 1\n"
        "dump lobby.json\n"
        "tap play_btn\n"
        "until deal_btn 10\n"
        "wait 0.5\n"
        "dump table.json\n"
        "tap chips_node/chip_100\n"
        "wait 0.3\n"
        "tap deal_btn\n"
        "until hit_btn 10\n"
        "quit\n";
    E2eRun tablet, phone;
    tablet.flags({"--size", "1024x768"});
    const e2e::E2eOutcome played = tablet.launch(scenario);
    ASSERT_TRUE(played.exitedWith(0)) << played.err;
    ASSERT_TRUE(phone.launch(scenario).exitedWith(0));
    EXPECT_EQ(tablet.saved(save_keys::CHIPS), "2400") << "the stake of the dealt round left the balance";

    const engine::Value lobby = tablet.dump("lobby.json");
    const engine::Value table = tablet.dump("table.json");
    for (const char* name : {"buy_chips_btn", "optionsBtn", "play_btn", "right_btn"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(positionX(lobby, name), kVisibleLeft);
        EXPECT_LT(positionX(lobby, name), kVisibleRight);
    }
    for (const char* name : {"deal_btn", "max_btn", "buychips_btn", "menuBtn", "chip_10", "chip_250", "btn_x10"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(positionX(table, name), kVisibleLeft);
        EXPECT_LT(positionX(table, name), kVisibleRight);
    }
    EXPECT_NE(positionX(table, "deal_btn"), positionX(phone.dump("table.json"), "deal_btn"))
        << "the 16:9 table is laid out for its wider screen";
}

}  // namespace
