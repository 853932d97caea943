#include <gtest/gtest.h>

#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/render/OffscreenFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StaticLayer.h"

using namespace engine;

namespace {

// A static layer's frame against the same subtree drawn as any other, pixel for pixel: a
// translucent picture over part of the screen (the rest shows the clear colour), and a sprite
// above the layer that moves every frame.
class StaticLayerTest : public testing_support::OffscreenFixture {
protected:
    struct Table {
        Node* bottom = nullptr;
        Sprite* cloth = nullptr;
        Sprite* card = nullptr;
    };
    Table build(Node* bottom) {
        scene->removeAllChildren();
        Table table{bottom, Sprite::createWithTexture(quarters("quarters", 40)),
                    Sprite::createWithTexture(quarters("card", 8))};
        table.cloth->setPosition(60.f, 50.f);
        table.cloth->setOpacity(160);
        bottom->addChild(table.cloth);
        scene->addChild(bottom);
        scene->addChild(table.card);
        return table;
    }
    // The frames of a short play: the card moves each frame, the cloth moves once halfway.
    std::vector<std::vector<uint8_t>> play(const Table& table) {
        std::vector<std::vector<uint8_t>> frames;
        for (int step = 0; step < 6; ++step) {
            table.card->setPosition(20.f + 7.f * step, 30.f);
            if (step == 3) table.cloth->setPosition(75.f, 55.f);
            frames.push_back(frame()->getData());
        }
        return frames;
    }
};

TEST_F(StaticLayerTest, DrawsWhatItsChildrenWouldAndComposesOnlyWhenTheyChange) {
    const std::vector<std::vector<uint8_t>> drawn = play(build(Node::create()));
    StaticLayer* layer = StaticLayer::create();
    const std::vector<std::vector<uint8_t>> composed = play(build(layer));
    ASSERT_EQ(composed.size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_TRUE(composed[i] == drawn[i]) << "frame " << i;
    EXPECT_EQ(layer->getCompositionCount(), 2) << "once at first, once when the cloth moved";
}

TEST_F(StaticLayerTest, AComingSceneIsComposedInTheFrameThatAskedForItWhenFramesAreDrawn) {
    for (const bool drawsEveryFrame : {true, false}) {
        Director::getInstance()->setDrawsEveryFrame(drawsEveryFrame);
        StaticLayer* layer = StaticLayer::create();
        layer->addChild(Sprite::createWithTexture(quarters("quarters", 40)));
        Scene* next = Scene::create();
        next->addChild(layer);
        // Asked for in a frame, as a screen's callback does: that frame still draws the scene before.
        Director::getInstance()->getRunningScene()->runAction(
            CallFunc::create([next] { Director::getInstance()->replaceScene(next); }));
        stepFrames(1);
        EXPECT_EQ(layer->getCompositionCount(), drawsEveryFrame ? 1 : 0)
            << "ahead only where frames are drawn (drawing every frame: " << drawsEveryFrame << ")";
        if (!drawsEveryFrame) continue;
        frame();
        EXPECT_EQ(layer->getCompositionCount(), 1) << "its first frame shows the picture composed ahead";
    }
}

}  // namespace
