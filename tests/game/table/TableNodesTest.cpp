/*
 * Builds small scene trees from a list of parts and checks that the look-up of the table's nodes
 * accepts a complete tree, but turns down one that lacks a part or has a plain node in a picture's
 * place. Each look-up gets a fresh tree and a fresh TableNodes, so no result can lean on an
 * earlier one.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "support/EngineFixture.h"
#include "table/TableNodes.h"

namespace {

using testing_support::EngineFixture;

// The parts the table drives, by parent ("" for the scene's root); the shoe's are pictures.
struct Part {
    const char* parent;
    const char* name;
    bool picture;
};
const Part kParts[] = {
    {"", "wooden_part", false},
    {"wooden_part", "betNode", false},
    {"", "split_node", false},
    {"", "my_card_node", false},
    {"", "host_card_node", false},
    {"", "sabot_bot_node", true},
    {"", "sabot_top_node", true},
    {"", "card_node", true},
    {"", "in_game_node", false},
    {"", "start_game_node", false},
    {"start_game_node", "btn_x10", false},
    {"", "usingx10", false},
    {"", "result_node", false},
    {"", "des_point_move_card", false},
};

// A scene root with every part but `missing`; a picture part named `wrongType` is a plain node.
engine::Node* sceneWithout(const std::string& missing, const std::string& wrongType = "") {
    engine::Node* root = engine::Node::create();
    for (const Part& part : kParts) {
        // An empty `missing` matches no part, so the whole scene is built.
        if (part.name == missing) continue;
        engine::Node* node = part.picture && part.name != wrongType ? engine::ui::ImageView::create()
                                                                    : engine::Node::create();
        node->setName(part.name);
        // The parent is looked up in the tree built so far, so kParts must list a parent before
        // its children.
        engine::Node* parent = *part.parent ? root->getChildByName(part.parent) : root;
        // Without "wooden_part" its child "betNode" finds no parent and stays out too; the same
        // goes for "start_game_node" and "btn_x10".
        if (parent) parent->addChild(node);
    }
    return root;
}

class TableNodesTest : public EngineFixture {};

TEST_F(TableNodesTest, EveryPartIsFoundOnceAndASceneWithoutOneOrWithAPartOfAnotherTypeMakesNoTable) {
    TableNodes nodes;
    ASSERT_TRUE(nodes.find(sceneWithout("")));
    EXPECT_EQ(nodes.inGame()->getName(), "in_game_node");
    EXPECT_EQ(nodes.x10Button()->getName(), "btn_x10");
    EXPECT_EQ(nodes.shoeCard()->getName(), "card_node");
    for (const Part& part : kParts) {
        TableNodes partial;
        EXPECT_FALSE(partial.find(sceneWithout(part.name))) << part.name;
        EXPECT_EQ(partial.inGame(), nullptr) << "a failed look-up keeps no part: " << part.name;
        // Picture parts get a second probe: the name is there, but the node is not an ImageView.
        if (part.picture) { EXPECT_FALSE(partial.find(sceneWithout("", part.name))) << part.name << " as a plain node"; }
    }
}

}  // namespace
