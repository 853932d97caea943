/*
 * Checks a single card over a two-faced node: when it counts as being at its place, how a flip
 * runs over time and what hiding does. The tests step the engine by frames or seconds, read the
 * card's state between steps, and count flip sounds in the recording audio backend.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/table/TableFixture.h"
#include "support/RecordingAudioBackend.h"
#include "table/Card.h"

namespace {

// A card node as the table builds it: both faces at the origin, face-down.
class CardTest : public table_testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        engine::Scene* scene = runEmptyScene();
        node = engine::Node::create();
        for (const char* face : {"front", "back"}) {
            engine::Sprite* sprite = engine::Sprite::create();
            sprite->setName(face);
            node->addChild(sprite);
        }
        scene->addChild(node);
        card = Card::create(node, CardInfo{"card_7_club.png", {7}});
        card->hide();
    }
    void TearDown() override {
        // The card is let go while the engine is still up, before the base fixture takes it down.
        card = nullptr;
        TableFixture::TearDown();
    }
    int flipSounds() {
        int count = 0;
        for (const auto& entry : audio().plays()) {
            if (entry.second.filePath.find("card_flip") != std::string::npos) ++count;
        }
        return count;
    }

    engine::Node* node = nullptr;
    engine::RefPtr<Card> card;
};

TEST_F(CardTest, RestsWithinHalfAPointOfItsPlace) {
    card->setReadPosition({100.f, 0.f});
    node->setPosition(100.4f, 0.f);
    EXPECT_TRUE(card->isReadShow());
    // The limit is exclusive: 0.4 off still counts as in place, 0.5 does not.
    node->setPosition(100.5f, 0.f);
    EXPECT_FALSE(card->isReadShow());
}

TEST_F(CardTest, AFlipIsAPauseThenTwoSqueezesAndSoundsOncePerCard) {
    card->show();
    stepFrames(2);  // inside the 0.05 s pause: still in place and face-down
    EXPECT_TRUE(card->isReadShow());
    EXPECT_FALSE(card->wasShow());
    // About 0.13 s in, the pause is over and the card is moving, yet it does not count as shown
    // until the flip ends.
    stepSeconds(0.1);
    EXPECT_FALSE(card->isReadShow());
    EXPECT_FALSE(card->wasShow());
    stepSeconds(0.25);
    EXPECT_TRUE(card->isReadShow());
    EXPECT_TRUE(card->wasShow());

    // Showing a card that is already face-up must not add a second sound.
    card->show();
    stepSeconds(0.4);
    EXPECT_TRUE(card->wasShow());
    EXPECT_EQ(flipSounds(), 1);
}

TEST_F(CardTest, HideTurnsTheCardFaceDownAtOnce) {
    card->show();
    stepSeconds(0.4);
    card->hide();
    EXPECT_FALSE(card->wasShow());
    EXPECT_TRUE(node->getChildByName("back")->isVisible());
}

}  // namespace
