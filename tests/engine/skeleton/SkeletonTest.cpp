/*
 * Loads a skeleton from a JSON file and a text atlas, then checks its bone positions, slot
 * attachments, rejection of bad input and animation clock. SetUp sets the resource root first,
 * because dealer() names its two files relative to it. The loading tests go through those files,
 * while the malformed cases pass short inline texts straight to the atlas and skeleton parsers.
 * The last test steps frames by hand and reads the clock, so it also has to keep the node alive
 * while no scene holds it.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/EngineFixture.h"

namespace {

using engine::Atlas;
using engine::SkeletonData;
using engine::SkeletonRenderer;
using engine::Vec2;

// One page with the single region "body", so a slot can attach "body" but not "hat".
const std::string ATLAS = "dealer.png\nbody\n  xy: 0, 0\n  size: 32, 48\n";

class SkeletonTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(BLACKJACK_TEST_DATA) + "/engine/skeleton/");
    }
    static SkeletonRenderer* dealer() { return SkeletonRenderer::createWithFile("spine/dealer.json", "spine/dealer.atlas"); }
};

TEST_F(SkeletonTest, LoadsBonesSlotsAndRegionsAndPosesTheBones) {
    SkeletonRenderer* renderer = dealer();
    ASSERT_NE(renderer, nullptr);
    SkeletonData* data = renderer->getSkeletonData();
    EXPECT_EQ(data->getBones().size(), 3u);
    EXPECT_EQ(data->getSlots().size(), 2u);
    ASSERT_EQ(data->getAtlas()->getRegionCount(), 3u);
    const Atlas::Region* hand = data->getAtlas()->findRegion("hand_open");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->page, "dealer.png");
    EXPECT_EQ(hand->rect, engine::Rect(32, 0, 16, 16));

    // The tolerance absorbs rounding from the rotation: a 10 point offset turned a quarter goes
    // from (10, 0) to (0, 10), which lifts the hand from y 50 to 60.
    EXPECT_TRUE(renderer->getBoneWorldPosition("arm").fuzzyEquals(Vec2(120, 50), 1e-4f));
    // The arm is turned a quarter counter-clockwise, so the hand's offset along it points up.
    EXPECT_TRUE(renderer->getBoneWorldPosition("hand").fuzzyEquals(Vec2(120, 60), 1e-4f));
    EXPECT_EQ(renderer->getBoneWorldPosition("tail"), Vec2::ZERO);
}

TEST_F(SkeletonTest, SetupPoseRestoresTheSlots) {
    SkeletonRenderer* renderer = dealer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->getAttachment("hand"), "hand_open");
    renderer->setAttachment("hand", "hand_closed");
    EXPECT_EQ(renderer->getAttachment("hand"), "hand_closed");
    renderer->setSlotsToSetupPose();
    EXPECT_EQ(renderer->getAttachment("hand"), "hand_open");
    EXPECT_EQ(renderer->getAttachment("nothing"), "");
}

TEST_F(SkeletonTest, MissingOrInvalidFilesGiveNothing) {
    EXPECT_EQ(SkeletonRenderer::createWithFile("spine/nobody.json", "spine/dealer.atlas"), nullptr);
    EXPECT_EQ(SkeletonRenderer::createWithFile("spine/dealer.json", "spine/nobody.atlas"), nullptr);

    EXPECT_EQ(Atlas::createFromText(""), nullptr);
    EXPECT_EQ(Atlas::createFromText("dealer.png\nbody\n  xy: 0, 0\n"), nullptr) << "region without size";
    EXPECT_EQ(Atlas::createFromText("dealer.png\nbody\n  xy: 0\n  size: 1, 1\n"), nullptr) << "place of one number";

    // This atlas must be valid, so that each null in the loop below comes from the skeleton text
    // alone.
    Atlas* atlas = Atlas::createFromText(ATLAS);
    ASSERT_NE(atlas, nullptr);
    // In order: unparsable text, no bones, an undefined parent, a repeated bone name, a number
    // given as a string, a slot on an undefined bone, and an attachment the atlas lacks.
    const char* skeletons[] = {
        "not json",
        R"({"bones": []})",
        R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})",
        R"({"bones": [{"name": "a"}, {"name": "a"}]})",
        R"({"bones": [{"name": "a", "x": "1"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "hat"}]})",
    };
    for (const char* skeleton : skeletons) EXPECT_EQ(SkeletonData::create(skeleton, atlas, 1.f), nullptr) << skeleton;
    // Differs from the last rejected text only in naming "body", which shows that the missing
    // region caused that failure.
    EXPECT_NE(SkeletonData::create(
                  R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "body"}]})", atlas, 1.f),
              nullptr);
}

TEST_F(SkeletonTest, AnAnimationUpdatesWhileInARunningSceneAndAgainAfterReturning) {
    engine::Scene* scene = runEmptyScene();
    auto* animation = engine::SkeletonAnimation::createWithData(dealer()->getSkeletonData());
    ASSERT_NE(animation, nullptr);
    // Without a parent, nothing else is sure to hold the animation once stepped frames drain the
    // autorelease pool.
    animation->retain();
    stepFrames(3);
    EXPECT_EQ(animation->getTime(), 0.f);

    scene->addChild(animation);
    animation->release();
    stepFrames(30);
    // 30 frames make 0.5 seconds, so a frame is 1/60 second; the 3 frames before addChild added
    // nothing.
    EXPECT_NEAR(animation->getTime(), 0.5f, 1e-4f);

    // Taken before removal, since removeFromParent gives up the scene's reference.
    animation->retain();
    animation->removeFromParent();
    stepFrames(30);
    scene->addChild(animation);
    animation->release();
    stepFrames(30);
    // Two runs of 30 frames in the scene give 1 second; counting the 30 spent outside would give
    // 1.5.
    EXPECT_NEAR(animation->getTime(), 1.f, 1e-4f);
}

}  // namespace
