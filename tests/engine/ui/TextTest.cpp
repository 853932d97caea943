#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/ui/Text.h"

namespace {

using engine::Size;
using engine::ui::Text;

using TextTest = ui_testing::UiFixture;

TEST_F(TextTest, FollowsItsTextUntilGivenASizeAndIsReadAndWrittenAsALabel) {
    Text* text = Text::create("$ 1,500", "DejaVuSans.ttf", 24.f);
    scene->addChild(text);
    const Size oneLine = text->getContentSize();
    ASSERT_GT(oneLine.width, 0.f);
    EXPECT_FALSE(text->isTouchEnabled());

    // Tools that read a screen see it as a label, and writing through that face resizes it.
    auto* asLabel = dynamic_cast<engine::LabelProtocol*>(static_cast<engine::Node*>(text));
    ASSERT_NE(asLabel, nullptr);
    asLabel->setString("$ 1,500,000");
    EXPECT_EQ(text->getString(), "$ 1,500,000");
    EXPECT_GT(text->getContentSize().width, oneLine.width);

    text->setFontSize(48.f);
    EXPECT_GT(text->getContentSize().height, oneLine.height * 1.5f);

    // A size of its own: the text wraps in that box and the widget keeps the size.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(Size(60, 200));
    text->setString("Do you want to quit ?");
    EXPECT_EQ(text->getContentSize(), Size(60, 200));
    EXPECT_GT(text->getVirtualRenderer()->getLineCount(), 1);
}

}  // namespace
