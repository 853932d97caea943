/*
 * Plays the table with key presses alone and checks which button is selected, what the shortcuts
 * do in each phase and where the back key leads. Presses go to the table through ControllTivi, and
 * the result is read from the focus ring, the chip stacks, the balance and the running scene.
 * Navigation has to be switched on before the table opens, and keys have to be forwarded to each
 * new table, which openKeyedTable does. Most waits here are for animations: a key pressed too soon
 * would meet a different phase.
 */
#include <gtest/gtest.h>

#include "Config.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "game/support/KeyPresses.h"
#include "game/table/SettleFixture.h"
#include "profile/SaveXml.h"
#include "support/ControllTivi.h"
#include "support/FocusRing.h"
#include "support/SaveKeys.h"
#include "table/CardGroup.h"
#include "table/WorldGame.h"

namespace {

using KeyCode = engine::EventKeyboard::KeyCode;
using table_testing::SettleFixture;

// The table played with keys, heard as the game-play layer hears them in the game.
class WorldGameKeysTest : public SettleFixture {
protected:
    void SetUp() override {
        SettleFixture::SetUp();
        // Set before a test opens its table; the last test turns it off again to check the
        // opposite.
        Config::KEY_NAVIGATION = true;
    }
    void TearDown() override {
        SettleFixture::TearDown();
        // Comes after the table's own teardown, so the table is taken down under the settings it
        // ran with.
        Config::restoreDefaults();
    }

    WorldGame* openKeyedTable(int balance = 5000) {
        WorldGame* opened = openFreshTable(balance);
        if (opened) ControllTivi::forwardKeysOf(opened);
        // The wooden panel slides in with the tray.
        stepSeconds(0.5);
        return opened;
    }
    void key(KeyCode code) {
        game_testing::pressKey(code);
        // Gives the table a frame to act on the press and move the selection before the test
        // looks.
        stepFrames(1);
    }
    // The name of the selected button, with the focus ring on it.
    static std::string selected() {
        engine::ui::Widget* button = game_testing::ringedButton();
        return button ? button->getName() : "";
    }
    // D deals; steps until the deal is over and the player may act.
    bool dealByKey() {
        // Waits in two stages. When the round starts, the up-card has not begun to turn, so a
        // frame is stepped first; otherwise the second wait could end before the reveal had
        // started. The last two frames let the selection move to the buttons of the turn.
        key(KeyCode::KEY_D);
        if (!stepUntil([this] { return isStarted() && table->canDistributeTheCard(); })) return false;
        stepFrames(1);
        if (!stepUntil([this] { return mayAct(); })) return false;
        stepFrames(2);
        return true;
    }
    // Compares pointers only: once back has left the table, the table may already be destroyed.
    bool onTheTable() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return false;
        const engine::Node* tableNode = table;
        for (engine::Node* child : scene->getChildren())
            if (child == tableNode) return true;
        return false;
    }
};

TEST_F(WorldGameKeysTest, TheSelectionStartsOnTheSmallestChipThenStandThenDealForTheSameStakeAgain) {
    ASSERT_NE(openKeyedTable(), nullptr);
    EXPECT_EQ(selected(), "chip_10");
    key(KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(selected(), "chip_50") << "the next chip of the tray";
    key(KeyCode::KEY_ENTER);
    // The map goes from chip value to number of chips, so this is a single 50.
    EXPECT_EQ(stacks(), (std::map<int, int>{{50, 1}})) << "Enter stakes the selected chip as a touch does";
    EXPECT_EQ(selected(), "chip_50") << "a second chip of the same is one more Enter away";
    key(KeyCode::KEY_1);
    EXPECT_EQ(stacks(), (std::map<int, int>{{10, 1}, {50, 1}}));
    EXPECT_EQ(balance(), 4940);

    // The player has 17 and the dealer 17, so S is accepted, and neither side draws.
    stackShoe({"10_heart", "9_spade", "7_club", "8_spade"});
    ASSERT_TRUE(dealByKey());
    EXPECT_EQ(selected(), "stand_btn");
    key(KeyCode::KEY_S);
    EXPECT_TRUE(finishRound());
    EXPECT_EQ(results.size(), 1u) << "S stood";
    stepSeconds(0.5);
    // The reset has staked the same 60 again, which is why the selection goes straight to the deal
    // button.
    EXPECT_EQ(stacks(), (std::map<int, int>{{10, 1}, {50, 1}})) << "the same stake again";
    EXPECT_EQ(selected(), "deal_btn");
}

TEST_F(WorldGameKeysTest, AShortcutDoesNothingWhileItsButtonIsHiddenOrOutOfItsPhase) {
    ASSERT_NE(openKeyedTable(), nullptr);
    // Betting: no turn, no split offer, and no video ready for x10.
    for (KeyCode code :
         {KeyCode::KEY_H, KeyCode::KEY_S, KeyCode::KEY_Y, KeyCode::KEY_N, KeyCode::KEY_V, KeyCode::KEY_5, KeyCode::KEY_9}) {
        key(code);
        EXPECT_TRUE(stacks().empty());
        EXPECT_EQ(balance(), 5000);
        EXPECT_FALSE(isStarted());
    }
    key(KeyCode::KEY_X);
    // Max bet takes 1000 in one press, which leaves 4000 of the 5000.
    EXPECT_EQ(balance(), 4000) << "max bet: the casino's maximum";
    key(KeyCode::KEY_BACKSPACE);
    ASSERT_TRUE(stepUntil([this] { return !onTheTable(); }, 3.0)) << "back leaves between rounds";
}

TEST_F(WorldGameKeysTest, DuringTheTurnTheBettingKeysAndBackDoNothing) {
    ASSERT_NE(openKeyedTable(), nullptr);
    // 10 and 7 are no pair, so there is no split offer for Y and N to answer.
    stackShoe({"10_heart", "9_spade", "7_club", "8_spade"});
    key(KeyCode::KEY_3);
    ASSERT_TRUE(dealByKey());
    for (KeyCode code : {KeyCode::KEY_D, KeyCode::KEY_X, KeyCode::KEY_1, KeyCode::KEY_4, KeyCode::KEY_Y, KeyCode::KEY_N,
                         KeyCode::KEY_BACK, KeyCode::KEY_BACKSPACE}) {
        SCOPED_TRACE(static_cast<int>(code));
        key(code);
        // Half a second lets a delayed effect show, such as a stand passing the turn or the table
        // starting to leave.
        stepSeconds(0.5);
        EXPECT_TRUE(onTheTable());
        EXPECT_TRUE(mayAct()) << "still the player's turn";
        EXPECT_EQ(balance(), 4900);
        EXPECT_EQ(stacks(), (std::map<int, int>{{100, 1}}));
    }
}

TEST_F(WorldGameKeysTest, BackAnswersTheSplitOfferNoAndThenDoesNothingMidRound) {
    ASSERT_NE(openKeyedTable(), nullptr);
    // The player gets 8 and 8, the pair that brings up the split offer.
    stackShoe({"8_heart", "10_spade", "8_spade", "9_spade"});
    key(KeyCode::KEY_1);
    ASSERT_TRUE(dealByKey());
    ASSERT_TRUE(shown("split_node/yes_btn"));
    EXPECT_EQ(selected(), "yes_btn") << "the offer takes the selection";
    key(KeyCode::KEY_BACK);
    stepSeconds(0.5);
    EXPECT_FALSE(shown("split_node/yes_btn"));
    // The hand remembers that it has had its offer, although the answer was no.
    EXPECT_TRUE(playerHand()->getWasShowSplit());
    EXPECT_EQ(playerHand(1), nullptr) << "no split";
    EXPECT_EQ(selected(), "stand_btn");
    // With the offer gone, the same key has nothing left to answer, and the round keeps the player
    // at the table.
    key(KeyCode::KEY_BACK);
    stepSeconds(1.0);
    EXPECT_TRUE(onTheTable());
    EXPECT_TRUE(mayAct());
}

TEST_F(WorldGameKeysTest, BackBetweenRoundsLeavesForTheLobbyWithTheStakeGivenBack) {
    ASSERT_NE(openKeyedTable(), nullptr);
    key(KeyCode::KEY_1);
    key(KeyCode::KEY_2);
    ASSERT_EQ(savedBalance(), 4940);
    key(KeyCode::KEY_BACK);
    // The 10 and the 50 are back in the saved balance one frame after the press, well before the
    // scene changes. The saved stake is cleared with them, so the 60 cannot count twice.
    EXPECT_EQ(savedBalance(), 5000);
    EXPECT_EQ(SaveXml::getInstance()->getIntegerForKey(save_keys::TABLE_STAKE, -1), 0);
    ASSERT_TRUE(stepUntil([this] { return !onTheTable(); }, 3.0));
    EXPECT_NE(engine::Director::getInstance()->getRunningScene()->getChildByName("LayerMenu"), nullptr);
}

TEST_F(WorldGameKeysTest, WithNavigationOffEveryKeyIsIgnored) {
    // Has to come before the table opens, since SetUp has turned navigation on.
    Config::KEY_NAVIGATION = false;
    ASSERT_NE(openKeyedTable(), nullptr);
    // Goes through the key codes by number, from KEY_NONE to KEY_Z, so the test needs no list of
    // shortcuts to keep up to date.
    for (int code = static_cast<int>(KeyCode::KEY_NONE); code <= static_cast<int>(KeyCode::KEY_Z); ++code) {
        key(static_cast<KeyCode>(code));
        stepSeconds(0.2);
    }
    EXPECT_TRUE(onTheTable());
    EXPECT_TRUE(stacks().empty());
    EXPECT_EQ(balance(), 5000);
    EXPECT_FALSE(isStarted());
    EXPECT_EQ(ControllTivi::share()->getCurrentButton(), nullptr);
    EXPECT_FALSE(shown("focus_ring"));
}

}  // namespace
