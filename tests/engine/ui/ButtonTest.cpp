/*
 * Drives a button with a simulated finger and checks which state picture it draws, how it zooms
 * while pressed and where its size comes from. SetUp registers one picture per state, and shown()
 * puts a button under the point the tests press. After each touch step, face() reads the visible
 * renderers back as a word. Zoom checks must also step time, because the scale is reached over a
 * duration.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Widget;

class ButtonTest : public ui_testing::UiFixture {
protected:
    // The three sizes differ, so a content size or stretch factor reveals which picture it was
    // taken from.
    void SetUp() override {
        UiFixture::SetUp();
        addPicture("ui/btn_normal.png", 120, 60);
        addPicture("ui/btn_pressed.png", 110, 50);
        addPicture("ui/btn_disabled.png", 100, 40);
    }

    Button* shown(Button* button) {
        button->setPosition(centre);
        scene->addChild(button);
        return button;
    }

    // Which state's picture is drawn: "normal", "pressed" or "disabled".
    static std::string face(const Button* b) {
        // A renderer can be null, as when its picture was not found, so that is tested before
        // visibility.
        auto drawn = [](engine::Sprite* s) { return s && s->isVisible(); };
        // Names are appended rather than returned at the first match, so two pictures drawn at
        // once give "normalpressed" and fail the comparison.
        std::string shown;
        if (drawn(b->getRendererNormal())) shown += "normal";
        if (drawn(b->getRendererClicked())) shown += "pressed";
        if (drawn(b->getRendererDisabled())) shown += "disabled";
        return shown;
    }

    const Vec2 centre{640, 360};
};

TEST_F(ButtonTest, EachStateShowsItsOwnPictureFromFramesOrFiles) {
    // addPicture registers each name both as a sprite frame and as a texture, so the same names
    // work for both types.
    for (auto type : {Widget::TextureResType::PLIST, Widget::TextureResType::LOCAL}) {
        Button* button = shown(Button::create("ui/btn_normal.png", "ui/btn_pressed.png", "ui/btn_disabled.png", type));
        EXPECT_TRUE(button->isTouchEnabled());
        EXPECT_EQ(button->getContentSize(), Size(120, 60));
        EXPECT_EQ(face(button), "normal");
        press(centre);
        EXPECT_EQ(face(button), "pressed");
        // The button is 120 wide and reaches 60 points either side of the centre, so 100 to the
        // right is off it while the finger is still down.
        moveTo(centre + Vec2(100, 0));
        EXPECT_EQ(face(button), "normal");
        lift();
        button->setEnabled(false);
        EXPECT_EQ(face(button), "disabled");
        // Leaves the centre free for the button of the next pass.
        button->removeFromParent();
    }
}

TEST_F(ButtonTest, AStateWithoutAPictureOfItsOwnShowsTheNormalOne) {
    Button* button = shown(Button::create("ui/btn_normal.png"));
    press(centre);
    EXPECT_EQ(face(button), "normal");
    lift();
    button->setEnabled(false);
    EXPECT_EQ(face(button), "normal");

    // A picture that cannot be found shows nothing and keeps its name for copies.
    Button* broken = shown(Button::create("ui/none.png", "", "", Widget::TextureResType::PLIST));
    EXPECT_EQ(broken->getRendererNormal(), nullptr);
    EXPECT_EQ(broken->getNormalFile().file, "ui/none.png");
}

TEST_F(ButtonTest, WithThePressedActionTheFaceGrowsByTheZoomScaleWhilePressed) {
    Button* button = shown(Button::create("ui/btn_normal.png"));
    button->setTitleText("Deal");
    button->setTitleFontName("DejaVuSans.ttf");
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.05f);
    press(centre);
    // Stepping the whole duration lets the zoom finish, so the scale can be compared with its end
    // value, 1 + 0.05.
    stepSeconds(Button::ZOOM_DURATION);
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getScale(), 1.05f);
    EXPECT_FLOAT_EQ(button->getTitleRenderer()->getScale(), 1.05f);
    // The touch area stays the button's own.
    EXPECT_EQ(button->getContentSize(), Size(120, 60));
    lift();
    stepSeconds(Button::ZOOM_DURATION);
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getScale(), 1.f);

    // The zoom scale is still 0.05 here, so an unchanged face shows that the switch alone decides.
    button->setPressedActionEnabled(false);
    press(centre);
    stepSeconds(Button::ZOOM_DURATION);
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getScale(), 1.f);
}

TEST_F(ButtonTest, ATitleOnlyButtonTakesItsTitlesSizeAndAGivenSizeStretchesThePictures) {
    Button* words = shown(Button::create());
    words->setTitleText("Yes");
    words->setTitleFontName("DejaVuSans.ttf");
    words->setTitleFontSize(45.f);
    words->setTitleColor(engine::Color3B(10, 10, 10));
    EXPECT_GT(words->getContentSize().width, 0.f);
    EXPECT_EQ(words->getContentSize(), words->getTitleRenderer()->getContentSize());
    EXPECT_EQ(words->getTitleColor(), engine::Color3B(10, 10, 10));
    // With no picture at all, the touch area comes from the title's size, and a press there still
    // counts.
    press(centre);
    EXPECT_TRUE(words->isHighlighted());
    lift();

    Button* wide = Button::create("ui/btn_normal.png", "ui/btn_pressed.png");
    // Needed for the given size to hold instead of the size of the normal picture.
    wide->ignoreContentAdaptWithSize(false);
    wide->setContentSize(Size(240, 90));
    EXPECT_EQ(wide->getContentSize(), Size(240, 90));
    // Each picture stretches from its own size: 240 / 120 = 2 across for the normal one, 90 / 50 =
    // 1.8 down for the pressed one.
    EXPECT_FLOAT_EQ(wide->getRendererNormal()->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(wide->getRendererClicked()->getScaleY(), 90.f / 50.f);
}

}  // namespace
