/*
 * Opens the exit dialog over an empty 1280 x 720 scene and inspects the nodes it puts there.
 * ZuUtils::exitAlert() works as a switch: one call opens the dialog, the next closes it. Both ways
 * are animated, so the tests step time before checking final scales and opacities or tapping. Taps
 * go through the engine's event dispatcher, so stacking order and touch swallowing are tested
 * along with the buttons.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "utils/ZuExitDialog.h"
#include "utils/ZuUtils.h"
#include "velmar/utils/PromotedApp.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

// The dialog over an empty running scene, with the library's packaged pictures and font.
class ExitDialogTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set before a dialog is built, since the board loads its pictures and font from this
        // root.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(BLACKJACK_RESOURCES) + "/");
        scene = runEmptyScene();
    }

    // Looked up on each call, because the board leaves the scene when the dialog closes; null then
    // means closed.
    Node* board() const { return scene->getChildByTag(ZuExitDialog::BOARD_TAG); }
    // The backdrop stays in the scene at opacity 0 after closing, so a non-null result does not
    // mean that the dialog is open.
    Node* backdrop() const { return scene->getChildByTag(ZuExitDialog::BACKDROP_TAG); }

    // Looks at direct children only and keeps their order. The cast also accepts classes derived
    // from T. Something deeper, such as the picture inside its frame, needs a second call on that
    // frame.
    template <typename T>
    static std::vector<T*> childrenOf(Node* parent) {
        std::vector<T*> found;
        for (Node* child : parent->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        return found;
    }

    // Presses and releases one finger at the same point with no frame in between, so an animation
    // started by the tap has yet to run when this returns.
    static void tap(const Vec2& at) {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        engine::Touch* touch = engine::Touch::create(0, at);
        dispatcher->dispatchTouchEvent(engine::EventTouch::EventCode::BEGAN, touch);
        dispatcher->dispatchTouchEvent(engine::EventTouch::EventCode::ENDED, touch);
    }

    engine::Scene* scene = nullptr;
};

TEST_F(ExitDialogTest, OpensAtTheWindowCentreWithoutAPromotionPicture) {
    ZuUtils::exitAlert();
    ASSERT_NE(board(), nullptr);
    ASSERT_NE(backdrop(), nullptr);
    EXPECT_EQ(board()->getLocalZOrder(), ZuExitDialog::BOARD_Z_ORDER);
    EXPECT_EQ(backdrop()->getLocalZOrder(), ZuExitDialog::BACKDROP_Z_ORDER);
    // The board is a Scale9Sprite itself, but childrenOf() searches only below it, so the search
    // for picture frames further down can come back empty.
    EXPECT_NE(dynamic_cast<engine::Scale9Sprite*>(board()), nullptr);
    EXPECT_EQ(board()->getPosition(), Vec2(640.f, 360.f));
    EXPECT_EQ(board()->getContentSize(), Size(640.f, 370.f));
    EXPECT_EQ(backdrop()->getContentSize(), Size(1280.f, 720.f));
    EXPECT_EQ(backdrop()->getColor(), engine::Color3B::BLACK);

    // Both grow in: the board from nothing in 0.1 s, the backdrop to its dimming opacity.
    EXPECT_EQ(board()->getScale(), 0.f);
    EXPECT_EQ(backdrop()->getOpacity(), 0);
    // Three frames end inside the 0.1 s of growth, so the scale must lie strictly between 0 and 1.
    stepFrames(3);
    EXPECT_GT(board()->getScale(), 0.f);
    EXPECT_LT(board()->getScale(), 1.f);
    // A further 0.1 s passes the end of the animation, however much of it the three frames used.
    stepSeconds(0.1);
    EXPECT_EQ(board()->getScale(), 1.f);
    EXPECT_EQ(backdrop()->getOpacity(), 150);

    // No picture: no frame for one, only the board's own pictures.
    EXPECT_TRUE(childrenOf<engine::Scale9Sprite>(board()).empty());
    EXPECT_EQ(childrenOf<engine::DrawNode>(board()).size(), 1u);
    std::vector<std::string> texts;
    for (engine::Label* label : childrenOf<engine::Label>(board())) {
        EXPECT_TRUE(label->hasFont()) << label->getFontFile();
        EXPECT_EQ(label->getFontSize(), 45.f);
        texts.push_back(label->getString());
    }
    // The order of the labels is left open, but their text must match to the letter, including the
    // space before each question mark.
    EXPECT_THAT(texts, testing::UnorderedElementsAre("Are you sure ?", "Do you want to quit ?"));
}

TEST_F(ExitDialogTest, ASecondCallClosesItAndTheBackdropIsReused) {
    ZuUtils::exitAlert();
    stepSeconds(0.2);
    Node* firstBackdrop = backdrop();

    ZuUtils::exitAlert();
    // While closing, the board is still in the scene and only shrinking; it is removed once the
    // animation is over.
    stepFrames(3);
    ASSERT_NE(board(), nullptr);
    EXPECT_LT(board()->getScale(), 1.f);
    stepSeconds(0.15);
    EXPECT_EQ(board(), nullptr);
    // The same node is kept and faded out, and the next opening fades it in again.
    EXPECT_EQ(backdrop(), firstBackdrop);
    EXPECT_EQ(backdrop()->getOpacity(), 0);

    ZuUtils::exitAlert();
    stepSeconds(0.2);
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(backdrop(), firstBackdrop);
    EXPECT_EQ(backdrop()->getOpacity(), 150);
    int backdrops = 0;
    // Each comparison adds 0 or 1. Counting shows up a second backdrop, which a lookup by tag
    // would hide by returning a single node.
    for (Node* child : scene->getChildren()) backdrops += child->getTag() == ZuExitDialog::BACKDROP_TAG;
    EXPECT_EQ(backdrops, 1);
}

TEST_F(ExitDialogTest, TouchesUnderTheOpenDialogAreSwallowed) {
    // A full-screen listener behind the dialog, as a screen's buttons would be.
    Node* screen = Node::create();
    screen->setContentSize(Size(1280.f, 720.f));
    scene->addChild(screen);
    int heard = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touch, then returns true to claim it.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++heard, true; };
    // With scene graph priority, nodes in front are asked first, so the dialog's own listeners
    // come before this one.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);

    ZuUtils::exitAlert();
    stepSeconds(0.2);
    // The first tap hits the board, the second only the backdrop, as the board covers x from 320
    // to 960 and y from 175 to 545.
    tap(Vec2(640.f, 360.f));
    tap(Vec2(10.f, 10.f));
    EXPECT_EQ(heard, 0);

    ZuUtils::exitAlert();
    stepSeconds(0.2);
    // The faded backdrop still covers the screen here, yet it must let the same point through.
    tap(Vec2(10.f, 10.f));
    EXPECT_EQ(heard, 1);
}

TEST_F(ExitDialogTest, NoClosesTheDialogAndYesEndsTheApp) {
    ZuUtils::exitAlert();
    stepSeconds(0.2);
    std::vector<std::string> titles;
    for (auto* button : childrenOf<engine::ui::Button>(board())) {
        titles.push_back(button->getTitleText());
        EXPECT_EQ(button->getTitleFontSize(), 45.f);
        EXPECT_EQ(button->getTitleColor(), engine::Color3B(10, 10, 10));
        EXPECT_TRUE(button->isPressedActionEnabled());
    }
    EXPECT_THAT(titles, testing::ElementsAre("No", "Yes"));

    // The board spans (320, 175) to (960, 545): "No" sits at (160, 60) on it, "Yes" at (480, 60).
    tap(Vec2(480.f, 235.f));
    stepSeconds(0.2);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(backdrop()->getOpacity(), 0);
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());

    ZuUtils::exitAlert();
    stepSeconds(0.2);
    // On the window, "Yes" lies at 320 + 480 = 800 and 175 + 60 = 235.
    tap(Vec2(800.f, 235.f));
    // The app is told to end within the tap itself, with no frame stepped, and the board is not
    // closed first.
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
    EXPECT_NE(board(), nullptr);
}

TEST_F(ExitDialogTest, APromotionPictureSitsInAFrameOnATallerBoard) {
    // Must come before exitAlert(), as the board's height depends on whether there is a picture
    // when it is built.
    promoteOneApp(writablePath());
    ZuUtils::exitAlert();
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->getContentSize(), Size(640.f, 700.f));

    auto frames = childrenOf<engine::Scale9Sprite>(board());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->getContentSize(), Size(520.f, 310.f));
    EXPECT_EQ(frames[0]->getPosition(), Vec2(320.f, 320.f));
    auto pictures = childrenOf<engine::Menu>(frames[0]);
    ASSERT_EQ(pictures.size(), 1u);
    // The middle of the 520 x 310 frame, in the frame's own coordinates.
    EXPECT_EQ(pictures[0]->getPosition(), Vec2(260.f, 155.f));
    // The 650 x 390 picture is fitted into 504 x 294, which leaves 8 pixels on each side of the
    // frame: (520 - 504) / 2 and (310 - 294) / 2. The factors, about 0.775 and 0.754, differ, so
    // the proportions change slightly. Both are divided as doubles and then narrowed, because
    // EXPECT_EQ compares the floats exactly.
    EXPECT_EQ(pictures[0]->getScaleX(), static_cast<float>(504.0 / 650.0));
    EXPECT_EQ(pictures[0]->getScaleY(), static_cast<float>(294.0 / 390.0));

    // The picture stands above the board's touch guard: a tap on it opens the promoted app's page.
    std::vector<std::string> opened;
    engine::JniHelper::registerStaticMethod(engine::Application::ANDROID_HELPER_CLASS, "openURL", "(Ljava/lang/String;)Z",
                                            [&](const engine::ValueVector& arguments) {
                                                opened.push_back(arguments.at(0).asString());
                                                return engine::Value(true);
                                            });
    // The board has to reach full size first, or the picture would not yet be where the tap lands.
    stepSeconds(0.2);
    // The 700-pixel board starts at y = 360 - 350 = 10, so the frame's centre is at 10 + 320 = 330
    // on the window, and at 320 + 320 = 640 across.
    tap(Vec2(640.f, 330.f));
    // The lambda writes to the local `opened`, so it must not stay registered after the test.
    engine::JniHelper::unregisterStaticMethod(engine::Application::ANDROID_HELPER_CLASS, "openURL", "(Ljava/lang/String;)Z");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(opened[0], testing::StartsWith("market://details?id=com.example.solitaire"));

    // Once the promoted app is installed there is nothing to promote: the plain board again.
    ZuUtils::exitAlert();
    stepSeconds(0.2);
    // Registered between closing and reopening, so that the new board is built with the app
    // reported as installed.
    engine::JniHelper::registerStaticMethod("com/velmar/lib/ZuUtils", "isAppInstalled", "(Ljava/lang/String;)Z",
                                            [](const engine::ValueVector&) { return engine::Value(true); });
    ZuUtils::exitAlert();
    // Can go at once, since exitAlert() has already built the board when it returns.
    engine::JniHelper::unregisterStaticMethod("com/velmar/lib/ZuUtils", "isAppInstalled", "(Ljava/lang/String;)Z");
    EXPECT_EQ(board()->getContentSize(), Size(640.f, 370.f));
    EXPECT_TRUE(childrenOf<engine::Scale9Sprite>(board()).empty());
}

}  // namespace
