/*
 * Checks the overlay that covers or uncovers the screen. goOut and goIn return the length of their
 * animation, and when it has run the overlay calls back, if a callback was given, and removes
 * itself. Small scene files from test folders give known lengths, and the last test uses the
 * packaged file.
 */
#include <gtest/gtest.h>

#include "engine/actions/ActionInstant.h"
#include "game/shell/ShellFixture.h"
#include "game/support/GameTestData.h"
#include "shell/TranScene.h"
#include "support/Factory.h"

namespace {

class TranSceneTest : public ShellFixture {
protected:
    // The factory keeps a file's bytes for the process: the packaged file comes back afterwards.
    void TearDown() override {
        Factory::_dataCSB.erase(TranScene::SCENE_FILE);
        ShellFixture::TearDown();
    }

    // An overlay of the scene file under that test folder, on the running scene.
    TranScene* overlayOf(const std::string& folder) {
        // Bytes kept from an earlier overlay would otherwise be used instead of the folder chosen
        // here.
        Factory::_dataCSB.erase(TranScene::SCENE_FILE);
        useResources({}, gameTestData("shell/" + folder));
        TranScene* overlay = TranScene::create();
        scene->addChild(overlay);
        return overlay;
    }
    engine::CallFunc* counting() {
        return engine::CallFunc::create([this] { ++calls; });
    }
    bool onScene(const TranScene* overlay) const { return overlay->getParent() == scene; }

    int calls = 0;
};

TEST_F(TranSceneTest, AThirtyFrameCoverWaitsHalfASecondThenCallsBackAndGoes) {
    TranScene* overlay = overlayOf("thirty");
    const float wait = overlay->goOut(counting());
    EXPECT_FLOAT_EQ(wait, 0.5f);
    // Half a second is 30 frames at 60 per second: after 29 nothing has happened, and by 31 it is
    // over.
    stepFrames(29);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(onScene(overlay));
    stepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TranSceneTest, TheRevealWithoutACallbackOnlyRemovesItselfAfterTheWaitItReturned) {
    TranScene* overlay = overlayOf("thirty");
    const float wait = overlay->goIn();
    EXPECT_FLOAT_EQ(wait, 0.5f);
    // Stops two frames before the end; the three frames below go one past it.
    stepSeconds(wait - 1.f / 30.f);
    EXPECT_TRUE(onScene(overlay));
    stepFrames(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TranSceneTest, AMissingAnimationOrSceneFileCallsBackAtOnceAndLeavesNothingCovering) {
    for (const char* folder : {"cover_only", "no_such_folder"}) {
        SCOPED_TRACE(folder);
        // The counter is shared by both passes.
        calls = 0;
        TranScene* overlay = overlayOf(folder);
        // A wait of 0 tells the caller that nothing will play.
        EXPECT_EQ(overlay->goIn(counting()), 0.f);
        stepFrames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

TEST_F(TranSceneTest, ThePackagedOverlayCoversAndUncoversTheScreen) {
    TranScene* cover = TranScene::create();
    scene->addChild(cover);
    const float coverWait = cover->goOut(counting());
    EXPECT_GT(coverWait, 0.2f);
    EXPECT_LT(coverWait, 0.7f);
    // The extra 0.05 s is three frames of margin.
    stepSeconds(coverWait + 0.05);
    EXPECT_EQ(calls, 1);

    TranScene* reveal = TranScene::create();
    scene->addChild(reveal);
    EXPECT_FLOAT_EQ(reveal->goIn(), coverWait);
}

}  // namespace
