/*
 * Follows the change to the table. newGame takes a casino's data, replaceScene puts the layer into
 * a physics scene, and one frame later the table lies below the reveal overlay. The overlay
 * removes itself when its animation ends, leaving the table as the only child.
 */
#include <gtest/gtest.h>

#include "game/shell/ShellFixture.h"
#include "game/support/GameTestData.h"
#include "shell/LayerGamePlay.h"
#include "shell/TranScene.h"
#include "table/WorldGame.h"

namespace {

class LayerGamePlayTest : public ShellFixture {};

TEST_F(LayerGamePlayTest, TheTableComesUnderTheRevealInAPhysicsSceneNamedGameLayer) {
    CasinoManager::share()->loadData(gameTestData("lobby/three_casinos.xml"));
    UserData::share()->setchip(5000);
    LayerGamePlay* game = LayerGamePlay::create();
    ASSERT_NE(game, nullptr);
    game->newGame(CasinoManager::share()->getDataAtIndex(1));
    game->replaceScene();
    stepFrames(1);

    auto* director = engine::Director::getInstance();
    EXPECT_TRUE(director->getRunningScene()->hasPhysicsWorld());
    ASSERT_EQ(onScreen<LayerGamePlay>(LayerGamePlay::LAYER_NAME), game);
    TranScene* reveal = nullptr;
    WorldGame* table = nullptr;
    // Found by type, so the order of the children does not matter; the z orders checked below
    // decide what covers what.
    for (engine::Node* child : game->getChildren()) {
        if (auto* overlay = dynamic_cast<TranScene*>(child)) reveal = overlay;
        if (auto* world = dynamic_cast<WorldGame*>(child)) table = world;
    }
    ASSERT_NE(reveal, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(reveal->getLocalZOrder(), LayerGamePlay::REVEAL_Z_ORDER);
    EXPECT_EQ(table->getLocalZOrder(), 0);

    // Long enough for the packaged reveal to finish.
    stepSeconds(0.6);
    ASSERT_EQ(game->getChildrenCount(), 1u) << "the reveal is over";
    EXPECT_EQ(game->getChildren().at(0), table);
}

}  // namespace
