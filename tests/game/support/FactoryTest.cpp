/*
 * Checks how scene files become node trees and how skeletons are loaded, cached and handed out
 * again. The first group goes through the shared Factory: a file's bytes are read once into the
 * static _dataCSB, a request builds a tree from them, and a tree given to addToStore comes back at
 * the next getNodeCSB for its name. That state outlives a test, so the fixture empties it before
 * use. The second group gives each test its own skeleton cache and follows a node from its
 * creation through pushSkeletonAnimation to the next request.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ActionTimeline.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/support/GameTestData.h"
#include "support/EngineFixture.h"
#include "support/Factory.h"
#include "support/SkeletonRendererCache.h"

namespace {

using engine::ActionTimeline;
using engine::Node;

const char* const TRANSCENE = "cos/transcene.csb";

// The packaged resources are a copy of the fixture scenes in the test's own folder, so a test
// can take a file away after its first read.
class FactoryTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::copy(gameTestData("scenes"), writablePath(), std::filesystem::copy_options::recursive);
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(writablePath());
        // The byte cache is static and remembers failed reads too, so an entry left by another
        // test would hide this test's files.
        Factory::_dataCSB.clear();
        Factory::share()->clear();
        scene = runEmptyScene();
    }
    // The store is emptied first, while the engine its nodes belong to is still up.
    void TearDown() override {
        Factory::share()->clear();
        EngineFixture::TearDown();
    }

    // The timeline travels with the tree as the root's user object; the result is null if there is
    // none or it has another type.
    static ActionTimeline* timelineOf(Node* root) { return dynamic_cast<ActionTimeline*>(root->getUserObject()); }

    engine::Scene* scene = nullptr;
};

TEST_F(FactoryTest, EachRequestBuildsItsOwnTreeWithARunningTimelineFromOneRead) {
    Node* first = Factory::share()->getNodeCSB(TRANSCENE);
    ASSERT_NE(first, nullptr);
    // With the file gone, the second tree can only come from the bytes kept in memory.
    std::filesystem::remove(writablePath() + TRANSCENE);
    Node* second = Factory::share()->getNodeCSB(TRANSCENE);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);

    ActionTimeline* firstTimeline = timelineOf(first);
    ActionTimeline* secondTimeline = timelineOf(second);
    ASSERT_TRUE(firstTimeline && secondTimeline);
    EXPECT_NE(firstTimeline, secondTimeline);
    // The animation ends at index 30, which is why the 30 frames stepped below bring the cover to
    // full opacity.
    EXPECT_EQ(firstTimeline->getAnimationInfo("fadeIn").endIndex, 30);
    // Started on its own root: playing moves that tree only.
    EXPECT_EQ(firstTimeline->getTarget(), first);
    EXPECT_EQ(secondTimeline->getTarget(), second);
    scene->addChild(first);
    scene->addChild(second);
    firstTimeline->play("fadeIn", false);
    stepFrames(30);
    EXPECT_EQ(first->getChildByName("cover")->getOpacity(), 255);
    EXPECT_EQ(second->getChildByName("cover")->getOpacity(), 0);

    // Looking up an absent name with [] inserts an empty string, so two empty results would
    // compare equal; the next check rules that out.
    EXPECT_EQ(Factory::share()->getDataCSB(TRANSCENE), Factory::_dataCSB[TRANSCENE]);
    EXPECT_FALSE(Factory::_dataCSB[TRANSCENE].empty());
}

TEST_F(FactoryTest, AMissingFileGivesNoTreeNowOrLater) {
    EXPECT_EQ(Factory::share()->getNodeCSB("cos/nothing.csb"), nullptr);
    // Even once it appears: the failed read is remembered for the process.
    std::filesystem::copy_file(writablePath() + TRANSCENE, writablePath() + "cos/nothing.csb");
    EXPECT_EQ(Factory::share()->getNodeCSB("cos/nothing.csb"), nullptr);
    // A remembered failure is an empty byte string, while addDataCSB reports a failed read as
    // false.
    EXPECT_TRUE(Factory::share()->getDataCSB("cos/nothing.csb").empty());
    EXPECT_FALSE(Factory::share()->addDataCSB("cos/missing_too.csb"));
}

// The file can be read and its text is well-formed JSON, so the null comes from building the tree
// and not from a failed read.
TEST_F(FactoryTest, AFileThatIsNotASceneFileGivesNoTree) {
    engine::FileUtils::getInstance()->writeStringToFile(
        "{\"version\": 1, \"root\": {\"type\": \"Node\"}, "
        "\"timeline\": {\"animations\": 3}}",
        writablePath() + "cos/broken.csb");
    EXPECT_EQ(Factory::share()->getNodeCSB("cos/broken.csb"), nullptr);
}

TEST_F(FactoryTest, AStoredTreeComesBackVisibleAndLeavesTheStore) {
    Node* stored = Factory::share()->getNodeCSB(TRANSCENE);
    ASSERT_NE(stored, nullptr);
    // Storing hides the tree and getNodeCSB shows it again, so neither caller has to touch its
    // visibility.
    Factory::share()->addToStore(TRANSCENE, stored);
    EXPECT_FALSE(stored->isVisible());
    // The store keeps it alive past the end of the frame that made it.
    stepFrames(1);

    Node* again = Factory::share()->getNodeCSB(TRANSCENE);
    EXPECT_EQ(again, stored);
    EXPECT_TRUE(again->isVisible());
    // The one stored tree is out, so the last request of this test finds nothing to reuse and
    // builds a new tree.
    EXPECT_TRUE(Factory::_totalNodes[TRANSCENE].empty());
    scene->addChild(again);
    stepFrames(1);
    EXPECT_NE(Factory::share()->getNodeCSB(TRANSCENE), stored);
}

TEST_F(FactoryTest, ATreeStoredAfterLeavingItsScreenStillPlaysItsAnimations) {
    Node* tree = Factory::share()->getNodeCSB(TRANSCENE);
    ASSERT_NE(tree, nullptr);
    scene->addChild(tree);
    stepFrames(1);
    // Taken off the screen the usual way, which stops its actions, then handed back.
    tree->retain();
    // The scene drops its reference here. The retain above bridges the gap until the store holds
    // the tree, and the release after it evens out the count.
    tree->removeFromParent();
    Factory::share()->addToStore(TRANSCENE, tree);
    tree->release();
    stepFrames(1);

    Node* again = Factory::share()->getNodeCSB(TRANSCENE);
    ASSERT_EQ(again, tree);
    scene->addChild(again);
    timelineOf(again)->play("fadeIn", false);
    stepFrames(30);
    EXPECT_EQ(again->getChildByName("cover")->getOpacity(), 255);
}

// A cache of its own for each test, over the skeleton fixtures.
class SkeletonCacheTest : public testing_support::EngineFixture {
protected:
    // Deriving gives the fixture a type it can hold by value, so loaded data and pushed nodes last
    // no longer than one test.
    struct Cache : SkeletonRendererCache {};

    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(BLACKJACK_TEST_DATA) + "/engine/skeleton/");
    }
    Cache cache;
};

TEST_F(SkeletonCacheTest, TheListFilesPrefixAppliesToNamesListedBeforeIt) {
    cache.loadAllSkeletonData("skeletons.json");
    EXPECT_EQ(cache.getPath(), "spine/");
    // The full path is the prefix followed by the name, without an extension.
    EXPECT_EQ(cache.getFullPath("dealer"), "spine/dealer");
    engine::SkeletonData* data = cache.getSkeletonData("dealer");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getBones().size(), 3u);
    // Loaded once: the same data on every request.
    EXPECT_EQ(cache.getSkeletonData("dealer"), data);
    EXPECT_EQ(cache.getSkeletonData("nobody"), nullptr);
    EXPECT_EQ(cache.getSkeletonAnimation("nobody"), nullptr);
}

TEST_F(SkeletonCacheTest, OnlyAMemberNamedExactlyFolderSpineSetsThePrefix) {
    const std::string list = writablePath() + "list.json";
    // The second key holds an escaped NUL right after "folder_spine". A comparison that stops at
    // the NUL, as C strings do, would take it for the prefix and turn "spine/" into "old/".
    engine::FileUtils::getInstance()->writeStringToFile(
        R"({"folder_spine": "spine/", "folder_spine\u0000old": "old/", "table": ["dealer"]})", list);
    cache.loadAllSkeletonData(list);
    EXPECT_EQ(cache.getPath(), "spine/");
    EXPECT_NE(cache.getSkeletonData("dealer"), nullptr);
}

TEST_F(SkeletonCacheTest, APushedNodeIsHandedOutAgain) {
    engine::Scene* scene = runEmptyScene();
    // No list is loaded here: the path alone is enough for "dealer" to be found.
    cache.setPath("spine/");
    // The request returns an owning reference. Passing it to the autorelease pool keeps the raw
    // pointer good until the scene takes the node below.
    engine::SkeletonAnimation* node = cache.getSkeletonAnimation("dealer").autorelease();
    ASSERT_NE(node, nullptr);
    // Posed before its first frame.
    EXPECT_TRUE(node->getBoneWorldPosition("hand").fuzzyEquals(engine::Vec2(120, 60), 1e-4f));
    scene->addChild(node);
    node->setVisible(false);

    // Pushing detaches the node and undoes the hiding above, so it comes back ready for use; the
    // cache keeps it alive through the next frame.
    cache.pushSkeletonAnimation("dealer", node);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_TRUE(node->isVisible());
    stepFrames(1);

    const engine::RefPtr<engine::SkeletonAnimation> again = cache.getSkeletonAnimation("dealer");
    EXPECT_EQ(again.get(), node);
    // One node was pushed and `again` has taken it, so this request has to build another.
    const engine::RefPtr<engine::SkeletonAnimation> fresh = cache.getSkeletonAnimation("dealer");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh.get(), node);
}

}  // namespace
