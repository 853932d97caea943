/*
 * Builds one panel with nested widgets and plain nodes, clones it and checks the copy in two ways.
 * The first test compares the copy field by field with the values given to the model. The second
 * puts both in the scene, changes the copy's text and taps its button to see that the two do not
 * affect each other. The builder and the field checks belong together: a changed value in one
 * needs the same change in the other.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Node;
using engine::Size;
using engine::Vec2;
using namespace engine::ui;

// A page of a screen as a scene file would give it: a panel holding a button, an image, a text,
// a plain node with a text inside, a list and a page view.
class CloneTest : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The chip's two pictures differ in size, so the copied button's 80 by 80 can come only
        // from the normal one.
        addPicture("ui/chip.png", 80, 80);
        addPicture("ui/chip_down.png", 70, 70);
        addPicture("ui/panel.png", 10, 10);
        addPicture("ui/badge.png", 40, 30);
    }

    // Returns a panel without a parent. A caller may clone it as it is or add it to the scene; the
    // cloning itself needs no scene.
    Layout* buildPage() {
        Layout* page = Layout::create();
        page->setName("page");
        page->setContentSize(Size(400, 300));
        page->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        page->setBackGroundColor(Color3B(0, 80, 0));
        page->setBackGroundColorOpacity(128);
        page->setBackGroundImage("ui/panel.png", Widget::TextureResType::PLIST);
        page->setClippingEnabled(true);

        Button* play = Button::create("ui/chip.png", "ui/chip_down.png", "", Widget::TextureResType::PLIST);
        play->setName("play_btn");
        play->setTag(7);
        play->setPosition(Vec2(200, 60));
        play->setTitleText("Play");
        play->setTitleFontName("DejaVuSans.ttf");
        play->setTitleFontSize(28.f);
        play->setTitleColor(Color3B(250, 220, 0));
        play->setZoomScale(0.05f);
        play->setPressedActionEnabled(true);
        play->setSwallowTouches(false);
        // The listener captures the fixture and records who sent the click. A copy that takes over
        // the listener writes to the same field, so the sender is what tells model and copy apart.
        play->addClickEventListener([this](engine::Ref* sender) { clickedBy = sender; });
        page->addChild(play);

        // No picture source is given here, and the copy is expected to report LOCAL. Together with
        // the button's PLIST both sources are covered.
        ImageView* badge = ImageView::create("ui/badge.png");
        badge->setName("badge");
        badge->setRotation(15.f);
        badge->setOpacity(200);
        page->addChild(badge, 3);

        Text* title = Text::create("Las Vegas", "DejaVuSans.ttf", 32.f);
        title->setName("city_text");
        title->setTextColor(Color4B(48, 180, 228, 255));
        title->setTextHorizontalAlignment(engine::TextHAlignment::RIGHT);
        page->addChild(title);

        // The holder is looked up in the copy as a LayerColor, so cloning has to keep its class
        // and go on into its children, which are a widget, a sprite and a label.
        Node* holder = engine::LayerColor::create();
        holder->setName("holder");
        holder->setVisible(false);
        Text* inner = Text::create("x10", "DejaVuSans.ttf", 20.f);
        inner->setName("inner");
        // Turned off before the size is set, so that the text keeps 90 by 40 instead of the size
        // of its string.
        inner->ignoreContentAdaptWithSize(false);
        inner->setContentSize(Size(90, 40));
        holder->addChild(inner);
        engine::Sprite* chip = engine::Sprite::createWithSpriteFrameName("ui/chip.png");
        chip->setName("chip");
        chip->setFlippedX(true);
        holder->addChild(chip);
        engine::Label* caption = engine::Label::createWithTTF("Bet", "DejaVuSans.ttf", 18.f);
        caption->setName("caption");
        caption->setTextColor(Color4B(200, 10, 10, 255));
        holder->addChild(caption);
        page->addChild(holder);

        ListView* list = ListView::create();
        list->setName("list");
        list->setContentSize(Size(100, 100));
        list->setItemsMargin(4.f);
        for (const char* name : {"a", "b"}) {
            Layout* item = Layout::create();
            item->setName(name);
            item->setContentSize(Size(100, 30));
            // Items go in through the list's own call and not as ordinary children, so they become
            // list items and end up in its inner container.
            list->pushBackCustomItem(item);
        }
        page->addChild(list);

        PageView* pages = PageView::create();
        pages->setName("pages");
        pages->setContentSize(Size(100, 50));
        pages->setScrollDuration(0.6f);
        pages->setCustomScrollThreshold(30.f);
        for (const char* name : {"p0", "p1"}) {
            Layout* p = Layout::create();
            p->setName(name);
            pages->addPage(p);
        }
        // Set after both pages are in, because index 1 refers to the second one.
        pages->setCurrentPageIndex(1);
        page->addChild(pages);
        return page;
    }

    // Takes the parent as an argument because the tests search both the panel and the holder
    // inside it. A missing name or a wrong class records a failure and returns null, so callers
    // assert the result before reading its fields.
    template <typename T>
    static T* child(const Node* parent, const std::string& name) {
        auto* found = dynamic_cast<T*>(parent->getChildByName(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The sender of the latest click, or null as long as no button was clicked.
    engine::Ref* clickedBy = nullptr;
};

TEST_F(CloneTest, ACloneKeepsNamesPicturesTextsSizesAndChildren) {
    Layout* model = buildPage();
    Widget* copyWidget = model->clone();
    // Cloning returns a plain Widget pointer, so the cast is what proves that the copy is a Layout
    // too.
    auto* copy = dynamic_cast<Layout*>(copyWidget);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, model);
    EXPECT_EQ(copy->getName(), "page");
    EXPECT_EQ(copy->getContentSize(), Size(400, 300));
    EXPECT_EQ(copy->getBackGroundColor(), Color3B(0, 80, 0));
    EXPECT_EQ(copy->getBackGroundColorOpacity(), 128);
    EXPECT_EQ(copy->getBackGroundImageFile().file, "ui/panel.png");
    // The size is that of the registered picture, so the copy has loaded it and not just taken
    // over its name.
    EXPECT_EQ(copy->getBackGroundImageTextureSize(), Size(10, 10));
    EXPECT_TRUE(copy->isClippingEnabled());
    // Compared with the model instead of a fixed number, so the check still holds when the builder
    // gains a child. It notices children that were dropped or doubled.
    ASSERT_EQ(copy->getChildrenCount(), model->getChildrenCount());

    auto* play = child<Button>(copy, "play_btn");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getTag(), 7);
    EXPECT_EQ(play->getPosition(), Vec2(200, 60));
    EXPECT_EQ(play->getContentSize(), Size(80, 80));
    EXPECT_EQ(play->getNormalFile().file, "ui/chip.png");
    EXPECT_EQ(play->getNormalFile().type, Widget::TextureResType::PLIST);
    EXPECT_EQ(play->getPressedFile().file, "ui/chip_down.png");
    // The file name alone could be copied without a picture behind it, so the renderer is checked
    // as well.
    EXPECT_NE(play->getRendererClicked(), nullptr);
    EXPECT_EQ(play->getTitleText(), "Play");
    EXPECT_EQ(play->getTitleFontName(), "DejaVuSans.ttf");
    EXPECT_EQ(play->getTitleFontSize(), 28.f);
    EXPECT_EQ(play->getTitleColor(), Color3B(250, 220, 0));
    EXPECT_FLOAT_EQ(play->getZoomScale(), 0.05f);
    EXPECT_TRUE(play->isPressedActionEnabled());
    EXPECT_TRUE(play->isTouchEnabled());
    EXPECT_FALSE(play->isSwallowTouches());

    auto* badge = child<ImageView>(copy, "badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getRenderFile().file, "ui/badge.png");
    EXPECT_EQ(badge->getRenderFile().type, Widget::TextureResType::LOCAL);
    EXPECT_EQ(badge->getContentSize(), Size(40, 30));
    EXPECT_EQ(badge->getRotation(), 15.f);
    EXPECT_EQ(badge->getOpacity(), 200);
    EXPECT_EQ(badge->getLocalZOrder(), 3);

    auto* title = child<Text>(copy, "city_text");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Las Vegas");
    EXPECT_EQ(title->getFontName(), "DejaVuSans.ttf");
    EXPECT_EQ(title->getFontSize(), 32.f);
    EXPECT_EQ(title->getTextColor(), Color4B(48, 180, 228, 255));
    EXPECT_EQ(title->getTextHorizontalAlignment(), engine::TextHAlignment::RIGHT);
    // The size comes from font measurement, so it is compared with the model's text and not with a
    // fixed value.
    EXPECT_EQ(title->getContentSize(), model->getChildByName("city_text")->getContentSize());

    auto* holder = child<engine::LayerColor>(copy, "holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->isVisible());
    auto* inner = child<Text>(holder, "inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getString(), "x10");
    // A text that still followed its string would have another size here, so the fixed size has to
    // survive the copy.
    EXPECT_EQ(inner->getContentSize(), Size(90, 40));
    // Plain sprites and labels inside a panel keep their picture and text.
    auto* chip = child<engine::Sprite>(holder, "chip");
    ASSERT_NE(chip, nullptr);
    auto* modelChip = dynamic_cast<engine::Sprite*>(model->getChildByName("holder")->getChildByName("chip"));
    // The pointers are equal: both sprites draw from one texture, and cloning does not make a
    // second one.
    EXPECT_EQ(chip->getTexture(), modelChip->getTexture());
    EXPECT_EQ(chip->getTextureRect().size, modelChip->getTextureRect().size);
    EXPECT_EQ(chip->getContentSize(), Size(80, 80));
    EXPECT_TRUE(chip->isFlippedX());
    auto* caption = child<engine::Label>(holder, "caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Bet");
    EXPECT_EQ(caption->getFontSize(), 18.f);
    EXPECT_EQ(caption->getTextColor(), Color4B(200, 10, 10, 255));

    auto* list = child<ListView>(copy, "list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "b");
    EXPECT_EQ(list->getItemsMargin(), 4.f);
    // The items are the copy's own, stacked in its own content.
    EXPECT_NE(list->getItem(0), dynamic_cast<ListView*>(model->getChildByName("list"))->getItem(0));
    EXPECT_EQ(list->getItem(0)->getParent(), list->getInnerContainer());
    // Exactly two children means that the items were not added twice, once as list items and once
    // along with the copied content.
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 2u);

    auto* pages = child<PageView>(copy, "pages");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->getItems().size(), 2u);
    EXPECT_EQ(pages->getItem(0)->getName(), "p0");
    // The model was left on its second page. Restoring that index in the copy needs its pages to
    // be in place first.
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(pages->getScrollDuration(), 0.6f);
    EXPECT_EQ(pages->getCustomScrollThreshold(), 30.f);
}

TEST_F(CloneTest, ACloneIsIndependentAndTakesTouchesOfItsOwn) {
    Layout* model = buildPage();
    Widget* copy = model->clone();
    model->setPosition(Vec2(0, 0));
    // The panels are 400 wide and 600 apart, so they do not overlap and a tap on the copy cannot
    // land on the model.
    copy->setPosition(Vec2(600, 300));
    scene->addChild(model);
    scene->addChild(copy);

    auto* copyTitle = static_cast<Text*>(copy->getChildByName("city_text"));
    // Only the copy is changed. The model keeping its text shows that they do not share one text
    // node.
    copyTitle->setString("Macau");
    EXPECT_EQ(static_cast<Text*>(model->getChildByName("city_text"))->getString(), "Las Vegas");

    // The model's listener came along; the sender is the copy's button.
    Node* copyPlay = copy->getChildByName("play_btn");
    // (40, 40) is the middle of the 80 by 80 button in its own coordinates. Converting it to world
    // space keeps the tap on the button wherever the panel is placed.
    tap(copyPlay->convertToWorldSpace(Vec2(40, 40)));
    EXPECT_EQ(clickedBy, copyPlay);
}

}  // namespace
