/*
 * Checks how a text label measures, rasterises and draws itself. Some tests only create a label
 * and read its size and line count, which needs no scene; others add it to the running scene and
 * step frames, then count texture builds or draw calls. Together they fix the rule that a texture
 * is rebuilt in a frame only after a change that alters its pixels. They measure with a real font,
 * so sizes are compared with bounds or with another label.
 */
#include <gtest/gtest.h>

#include <string>

#include "../render/RenderTestData.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class LabelTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The font is asked for by its bare name, so the root must be the test data folder before
        // any label is made.
        FileUtils::getInstance()->setDefaultResourceRootPath(engineTestData(""));
        _scene = runEmptyScene();
    }

    // Adds the label to the scene, without which stepping frames would neither build its texture
    // nor draw it.
    Label* shown(Label* label) {
        _scene->addChild(label);
        return label;
    }

    Scene* _scene = nullptr;
};

TEST_F(LabelTest, FontResolvedThroughSearchPathsSizesTheLabel) {
    Label* one = Label::createWithTTF("Deal", "DejaVuSans.ttf", 32.f);
    Label* two = Label::createWithTTF("Deal\nDeal", "DejaVuSans.ttf", 32.f);
    ASSERT_TRUE(one->hasFont());
    EXPECT_GT(one->getContentSize().width, 40.f);
    EXPECT_GT(one->getContentSize().height, 30.f);
    EXPECT_LT(one->getContentSize().height, 50.f);
    EXPECT_EQ(two->getLineCount(), 2);
    // Both lines read "Deal", so the width must not change while the height nearly doubles.
    EXPECT_FLOAT_EQ(two->getContentSize().width, one->getContentSize().width);
    EXPECT_GT(two->getContentSize().height, 1.8f * one->getContentSize().height);
    EXPECT_EQ(one->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
}

TEST_F(LabelTest, TextureRebuiltOnlyWhenTextOrStyleChanges) {
    Label* label = shown(Label::createWithTTF("$ 1,500", "DejaVuSans.ttf", 24.f));
    stepFrames(3);
    EXPECT_EQ(label->getTextureBuildCount(), 1);

    label->setString("$ 1,500");
    // The colour can change without a rebuild, so it is not part of the rasterised picture.
    label->setTextColor(Color4B(255, 0, 0, 255));
    label->setVerticalAlignment(TextVAlignment::BOTTOM);
    label->setPosition(10.f, 10.f);
    stepFrames(2);
    EXPECT_EQ(label->getTextureBuildCount(), 1) << "same text, colour or placement must not re-rasterise";

    label->setString("$ 3,000");
    label->setFontSize(30.f);  // two changes in one frame make one rebuild
    stepFrames(2);
    EXPECT_EQ(label->getTextureBuildCount(), 2);

    // Horizontal alignment shifts lines against each other inside the picture, so it costs a
    // rebuild, unlike the vertical alignment above.
    label->setHorizontalAlignment(TextHAlignment::RIGHT);
    stepFrames(1);
    EXPECT_EQ(label->getTextureBuildCount(), 3);
}

TEST_F(LabelTest, DimensionsWrapWordsAndFixTheContentSize) {
    // A height of 0 leaves the height free: the text wraps at 120 and grows downwards.
    Label* label = Label::createWithTTF("Do you want to quit the game now ?", "DejaVuSans.ttf", 20.f, Size(120.f, 0.f),
                                        TextHAlignment::CENTER);
    const float oneLine = Label::createWithTTF("Do", "DejaVuSans.ttf", 20.f)->getContentSize().height;
    EXPECT_GE(label->getLineCount(), 3);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 120.f);
    EXPECT_GT(label->getContentSize().height, 2.5f * oneLine);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_LE(label->getTexture()->getPixelsWide(), 120);

    // At 640 the sentence fits on one line, yet the content size is the given box and not the size
    // of the text.
    label->setDimensions(640.f, 100.f);
    EXPECT_EQ(label->getLineCount(), 1);
    EXPECT_EQ(label->getContentSize(), Size(640.f, 100.f));
}

TEST_F(LabelTest, MissingFontGivesAnEmptyLabelThatKeepsItsText) {
    Label* label = shown(Label::createWithTTF("Yes", "fonts/none.ttf", 45.f));
    stepFrames(2);
    EXPECT_FALSE(label->hasFont());
    EXPECT_EQ(label->getString(), "Yes");
    // Without a font there is nothing to measure, so the size is zero although the text is kept.
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    EXPECT_EQ(renderer().drawCalls(), 0);

    // A font given later brings the text up.
    label->setFontFile("DejaVuSans.ttf");
    stepFrames(1);
    EXPECT_TRUE(label->hasFont());
    EXPECT_EQ(renderer().drawCalls(), 1);
}

TEST_F(LabelTest, EmptyTextDrawsNothing) {
    Label* label = shown(Label::createWithTTF("", "DejaVuSans.ttf", 20.f));
    stepFrames(1);
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(renderer().drawCalls(), 0);
}

}  // namespace
