/*
 * Reads the win, lost and pushed banner files of both resource folders straight from disk and
 * checks that each builds a node and a timeline.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "engine/scenefile/ActionTimeline.h"
#include "engine/scenefile/SceneFile.h"
#include "support/EngineFixture.h"

namespace {

class ResultSceneFilesTest : public testing_support::EngineFixture {
protected:
    // A file that cannot be opened gives an empty vector and no error, so the caller has to check
    // what it builds from the bytes.
    static std::vector<uint8_t> bytesOf(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
};

// Each result is a banner that the table adds to "result_node"; only a win plays its "in".
TEST_F(ResultSceneFilesTest, EveryResultHasItsBannerInBothResourceFolders) {
    for (const char* folder : {"cos", "cos_ipad"}) {
        for (const char* result : {"win", "lost", "pushed"}) {
            const std::string path = std::string(BLACKJACK_RESOURCES) + "/" + folder + "/" + result + ".csb";
            SCOPED_TRACE(path);
            engine::SceneFile file(bytesOf(path));
            ASSERT_TRUE(file.isValid());
            engine::Node* root = file.createNode();
            ASSERT_NE(root, nullptr);
            // The cast gives null both for a missing child and for one that is not a sprite, so
            // one check covers both.
            EXPECT_NE(dynamic_cast<engine::Sprite*>(root->getChildByName("banner")), nullptr);
            engine::ActionTimeline* timeline = file.createTimeline();
            ASSERT_NE(timeline, nullptr);
            // The check works both ways: "in" must exist for the win and must be absent from the
            // other two.
            EXPECT_EQ(timeline->isAnimationInfoExists("in"), std::string(result) == "win");
        }
    }
}

}  // namespace
