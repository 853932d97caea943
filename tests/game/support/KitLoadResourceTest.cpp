/*
 * Loads the sprite sheets named in a JSON list through Kit::loadResource and looks for their
 * frames in the shared sprite frame cache. The checks count the frames of the whole cache, so it
 * is emptied before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/EngineFixture.h"
#include "support/Kit.h"

namespace {

class KitLoadResourceTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list and the sheets it names are all found relative to this folder.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(BLACKJACK_TEST_DATA);
        frames()->removeSpriteFrames();
    }
    void TearDown() override {
        frames()->removeSpriteFrames();
        EngineFixture::TearDown();
    }
    static engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }
};

TEST_F(KitLoadResourceTest, AddsEverySheetOfThePlishList) {
    Kit::loadResource("game/loading.json");
    EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded("game/sheets/hearts.plist"));
    EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded("game/sheets/spades.plist"));
    EXPECT_NE(frames()->getSpriteFrameByName("ace_hearts.png"), nullptr);
    EXPECT_NE(frames()->getSpriteFrameByName("ace_spades.png"), nullptr);
    // Only a member named exactly "plish" lists sheets.
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("game/sheets/ignored.plist"));
    // The two aces make up the whole total, which leaves no room for a frame from the ignored
    // sheet.
    EXPECT_EQ(frames()->getSpriteFrameCount(), 2u);
}

TEST_F(KitLoadResourceTest, AnUnusableListPreloadsNothing) {
    // The lists range from a missing file to JSON of the wrong shape. The cache is not cleared
    // between them, so a frame added by one would make the later ones fail too.
    for (const char* list : {"game/missing.json", "game/empty.xml", "game/not_xml.txt", "game/array.json",
                             "game/plish_not_array.json", "game/no_plish.json"}) {
        SCOPED_TRACE(list);
        Kit::loadResource(list);
        EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
    }
}

}  // namespace
