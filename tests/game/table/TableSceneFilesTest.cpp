/*
 * Opens the table from the wide and the 4:3 scene files and checks the built node tree: that
 * looked-up nodes sit under the right parents, that controls stay on screen, and that the panel,
 * the result caption and a split hand's place end up where they should. SetUp opens the table and
 * keeps its first child as the root the searches start from. Tests step game time before they read
 * positions, because the panel, the banner and the hands move into place. Positions are compared
 * in world coordinates of a 1280 by 720 area.
 */
#include <gtest/gtest.h>

#include "engine/platform/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/ActionTimeline.h"
#include "game/table/TableFixture.h"
#include "table/WorldGame.h"

namespace {

// Every node the table looks up, by its parent's name ("" for the scene's root), where it is once
// the table is built: the colour, the cloth and the light then lie under the static "background".
const std::vector<std::pair<std::string, std::string>> kTableNodes{
    {"", "wooden_part"},
    {"wooden_part", "chips_text"},
    {"wooden_part", "betNode"},
    {"betNode", "lb_bet"},
    {"wooden_part", "chips_node"},
    {"chips_node", "chip_icon"},
    {"wooden_part", "buychips_btn"},
    {"wooden_part", "more_game"},
    {"", "split_node"},
    {"split_node", "yes_btn"},
    {"split_node", "no_btn"},
    {"", "result_node"},
    {"", "menuBtn"},
    {"", "sabot_bot_node"},
    {"", "sabot_top_node"},
    {"", "card_node"},
    {"background", "Panel_1"},
    {"Panel_1", "pattern_grain_1"},
    {"background", "table_light"},
    {"", "my_card_node"},
    {"", "host_card_node"},
    {"", "start_game_node"},
    {"start_game_node", "max_btn"},
    {"start_game_node", "deal_btn"},
    {"start_game_node", "btn_x10"},
    {"", "in_game_node"},
    {"in_game_node", "stand_btn"},
    {"in_game_node", "hit_btn"},
    {"", "usingx10"},
    {"", "des_point_move_card"},
    // What the table adds to its scene from scene files of its own.
    {"", "table_felt"},
    {"table_felt", "felt_trim"},
    {"table_felt", "bet_circle"},
    {"table_felt", "house_rules"},
    {"", "table_balance"},
    {"table_balance", "table_balance_text"}};

// The controls a finger uses and what must be seen of the table.
const std::vector<std::string> kControls{
    "menuBtn",    "max_btn", "deal_btn", "btn_x10",        "hit_btn",  "stand_btn",           "buychips_btn",
    "chips_text", "yes_btn", "no_btn",   "sabot_bot_node", "usingx10", "table_balance_plate", "house_rules"};

// Depth first, with `node` itself included, so a name that occurs twice yields the first in child
// order. It reaches any depth and returns null when the name is nowhere.
engine::Node* findBelow(engine::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findBelow(child, name)) return found;
    }
    return nullptr;
}

// The world y of the highest row of the sprite's picture that shows anything.
float topOfPrint(engine::Sprite* sprite) {
    // Picture rows count down from the top while a node's y grows upwards. In a picture 100 high
    // whose first visible pixel is in row 30, the print ends at local y 70.
    engine::Image* pixels = sprite->getTexture()->getImage();
    // The sprite may show only a part of its texture, so pixels are read from the rectangle's
    // origin on.
    const engine::Rect& rect = sprite->getTextureRect();
    for (int row = 0; row < static_cast<int>(rect.size.height); ++row) {
        for (int column = 0; column < static_cast<int>(rect.size.width); ++column) {
            const int x = static_cast<int>(rect.origin.x) + column;
            const int y = static_cast<int>(rect.origin.y) + row;
            // Alpha up to 24 counts as empty, so a faint fringe does not raise the top. Rows are
            // read from the top, so the first hit is the highest.
            if (pixels->getPixel(x, y).a > 24) return sprite->convertToWorldSpace({0.f, rect.size.height - row}).y;
        }
    }
    // A picture that shows nothing has its bottom edge as its top.
    return sprite->convertToWorldSpace({0.f, 0.f}).y;
}

// The parameter is true for the 4:3 scene files and false for the wide ones.
class TableSceneFilesTest : public table_testing::TableFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // A failed assertion here leaves SetUp, and the test body is not run, so tests may use
        // `root` without a check.
        ASSERT_NE(openTable({10, 1000, {10, 50, 100, 500, 1000}}, 5000, GetParam()), nullptr);
        root = table->getChildren().front();
    }
    engine::Node* root = nullptr;
};

TEST_P(TableSceneFilesTest, HoldsEveryNodeTheTableLooksUpUnderItsParent) {
    for (const auto& [parent, name] : kTableNodes) {
        // The holder may lie at any depth, but the node is then asked of the holder itself, so a
        // node moved to another parent fails although it is still in the scene.
        engine::Node* holder = parent.empty() ? root : findBelow(root, parent);
        ASSERT_NE(holder, nullptr) << parent;
        EXPECT_NE(holder->getChildByName(name), nullptr) << name << " under " << (parent.empty() ? "root" : parent);
    }
    // The timeline is reached through the root's user object, and its animations are known by
    // name.
    auto* timeline = dynamic_cast<engine::ActionTimeline*>(root->getUserObject());
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->isAnimationInfoExists("show"));
    EXPECT_TRUE(timeline->isAnimationInfoExists("hide"));
}

TEST_P(TableSceneFilesTest, KeepsEveryControlInsideTheVisibleArea) {
    // At a height of 720 a 4:3 screen is 960 wide. Centred in 1280 that leaves 160 off on each
    // side, so x from 160 to 1120 is visible.
    const float left = GetParam() ? 160.f : 0.f;
    const float right = GetParam() ? 1120.f : 1280.f;
    stepSeconds(0.5);  // the panel has slid in
    for (const std::string& name : kControls) {
        engine::Node* node = findBelow(root, name);
        ASSERT_NE(node, nullptr) << name;
        const engine::Size& size = node->getContentSize();
        engine::Vec2 low = node->convertToWorldSpace({0.f, 0.f});
        engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
        // A flipped node has its corners swapped, hence the smaller and the larger of the two.
        EXPECT_GE(std::min(low.x, high.x), left) << name;
        EXPECT_LE(std::max(low.x, high.x), right) << name;
        EXPECT_GE(std::min(low.y, high.y), 0.f) << name;
        EXPECT_LE(std::max(low.y, high.y), 720.f) << name;
    }
    // The smallest and the largest chip stand for the whole row, as the others lie between them.
    for (const char* chip : {"chip_10", "chip_1000"}) {
        engine::Node* node = findBelow(root, chip);
        ASSERT_NE(node, nullptr) << chip;
        engine::Vec2 centre = node->convertToWorldSpace({0.f, 0.f});
        EXPECT_GE(centre.x, left) << chip;
        EXPECT_LE(centre.x + node->getContentSize().width, right) << chip;
    }
}

TEST_P(TableSceneFilesTest, ThePanelSlidesAwayForTheRoundAndBack) {
    engine::Node* wooden = root->getChildByName("wooden_part");
    stepSeconds(0.5);
    // Kept so that the way back can be checked to end exactly where it began.
    float restingY = wooden->getPositionY();
    table->hideWoodenPart();
    // Two frames in, the panel is still on its way out, and the separate balance plate must wait
    // until it has gone.
    stepFrames(2);
    EXPECT_FALSE(root->getChildByName("table_balance")->isVisible()) << "one balance plate while the panel leaves";
    stepSeconds(0.5);
    EXPECT_FALSE(wooden->isVisible());
    EXPECT_LT(wooden->getPositionY(), restingY);
    EXPECT_TRUE(root->getChildByName("table_balance")->isVisible()) << "the balance stays on screen";
    EXPECT_EQ(textOf("table_balance/table_balance_text"), "5,000");
    table->showWoodenPart();
    stepSeconds(0.5);
    EXPECT_TRUE(wooden->isVisible());
    EXPECT_FLOAT_EQ(wooden->getPositionY(), restingY);
    EXPECT_FALSE(root->getChildByName("table_balance")->isVisible()) << "the panel shows the balance again";
}

TEST_P(TableSceneFilesTest, TheResultCaptionLeavesTheFeltsPrintInSight) {
    // Cards go out in turn, the player first: 10 + 9 is 19 against the dealer's 10 + 8. The dealer
    // stands on 18 at any roll, so the win does not hang on the die.
    stackShoe({"10_heart", "10_spade", "9_heart", "8_spade"});
    ASSERT_TRUE(stakeAndDeal({100}));
    tap("stand_btn");
    ASSERT_TRUE(stepUntil([this] { return find("caption_plate") != nullptr; }, 20.0));
    stepSeconds(0.5);  // the banner has come in
    auto* plate = dynamic_cast<engine::Sprite*>(find("caption_plate"));
    auto* print = dynamic_cast<engine::Sprite*>(findBelow(root, "felt_logo"));
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(print, nullptr);
    // Half covered, the print's letters peek out from under the plate as if cut off.
    EXPECT_GT(plate->convertToWorldSpace({0.f, 0.f}).y, topOfPrint(print));
}

TEST_P(TableSceneFilesTest, AfterASplitThePlaceOfTheHandInPlayLeavesTheFeltsPrintInSight) {
    // The player gets 8 and 8, a pair to split. An 8 with the 3 or the 2 makes only 11 or 10, so
    // the turn does not pass on by itself before the places are measured.
    stackShoe({"8_heart", "10_spade", "8_spade", "9_spade", "3_heart", "2_club"});
    ASSERT_TRUE(stakeAndDeal({100}));
    tap("split_node/yes_btn");
    ASSERT_TRUE(stepUntil([this] { return shown("hand_active"); }));
    stepSeconds(1.0);  // the hands have moved to their places
    const float left = GetParam() ? 160.f : 0.f;
    const float right = GetParam() ? 1120.f : 1280.f;
    auto* print = dynamic_cast<engine::Sprite*>(findBelow(root, "felt_logo"));
    ASSERT_NE(print, nullptr);
    // The plate and its text are taken from one parent, so both belong to the same hand.
    engine::Node* place = find("hand_active")->getParent();
    for (engine::Node* part : {place->getChildByName("hand_active"), place->getChildByName("hand_place_text")}) {
        SCOPED_TRACE(part->getName());
        const engine::Size& size = part->getContentSize();
        const engine::Vec2 low = part->convertToWorldSpace({0.f, 0.f});
        const engine::Vec2 high = part->convertToWorldSpace({size.width, size.height});
        EXPECT_GE(low.x, left);
        EXPECT_LE(high.x, right);
        EXPECT_GT(low.y, topOfPrint(print)) << "on the print, its letters peek out around the plate";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TableSceneFilesTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "FourByThree" : "Wide"; });

}  // namespace
