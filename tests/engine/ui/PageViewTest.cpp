#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Layout;
using engine::ui::PageView;

// Three pages 400 wide in a view whose bottom-left corner is at (440, 210), centred on (640, 360).
class PageViewTest : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = place(PageView::create(), scene, Vec2(440, 210), Size(400, 300));
        for (const char* name : {"p0", "p1", "p2"}) view->addPage(page(name));
        view->addEventListener([this](engine::Ref* sender, PageView::EventType) {
            turns.push_back(static_cast<PageView*>(sender)->getCurrentPageIndex());
        });
    }

    static Layout* page(const std::string& name) {
        Layout* layout = Layout::create();
        layout->setName(name);
        return layout;
    }

    // Which page's left edge is at the view's left edge, or -1 when the view is between pages.
    int pageInPlace() const {
        for (size_t i = 0; i < view->getItems().size(); ++i)
            if (view->getItem(i)->convertToWorldSpace(Vec2(0, 0)).x == 440.f) return static_cast<int>(i);
        return -1;
    }

    void settle() { stepSeconds(view->getScrollDuration() + 0.1); }

    PageView* view = nullptr;
    std::vector<int> turns;  // the current page at each page-turn event
};

TEST_F(PageViewTest, SwipesLeftAndRightPastTheThresholdTurnOnePageEach) {
    drag(Vec2(740, 360), Vec2(500, 360));
    settle();
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(pageInPlace(), 1);
    drag(Vec2(700, 360), Vec2(200, 360));
    settle();
    EXPECT_EQ(pageInPlace(), 2);
    // Past the last page there is nowhere to go.
    drag(Vec2(740, 360), Vec2(460, 360));
    settle();
    EXPECT_EQ(pageInPlace(), 2);
    drag(Vec2(500, 360), Vec2(740, 360));
    settle();
    EXPECT_EQ(pageInPlace(), 1);
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 1}));
}

TEST_F(PageViewTest, ASwipeThatStartsOnAPagesButtonTurnsThePageWithoutClickingIt) {
    auto* play = engine::ui::Button::create();
    play->ignoreContentAdaptWithSize(false);
    place(play, view->getItem(0), Vec2(200, 150), Size(300, 200));
    record(play, "play");
    drag(Vec2(740, 360), Vec2(500, 360));
    settle();
    EXPECT_EQ(pageInPlace(), 1);
    EXPECT_EQ(turns, (std::vector<int>{1}));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "play began");
    EXPECT_EQ(heard.back(), "play canceled");

    // A tap on it still clicks, and leaves the view where it is.
    view->setCurrentPageIndex(0);
    heard.clear();
    tap(Vec2(640, 360));
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"play began", "play ended", "play click"}));
    EXPECT_EQ(pageInPlace(), 0);
    EXPECT_EQ(turns, (std::vector<int>{1}));
}

TEST_F(PageViewTest, ASwipeShorterThanTheThresholdSpringsBackWithoutATurn) {
    drag(Vec2(740, 360), Vec2(560, 360));  // 180 of the default 200 (half the width)
    EXPECT_EQ(pageInPlace(), -1);
    settle();
    EXPECT_EQ(pageInPlace(), 0);
    EXPECT_TRUE(turns.empty());

    view->setCustomScrollThreshold(100.f);
    drag(Vec2(740, 360), Vec2(620, 360));
    settle();
    EXPECT_EQ(pageInPlace(), 1);
    EXPECT_EQ(turns, (std::vector<int>{1}));
}

TEST_F(PageViewTest, AnAnimatedScrollTakesTheSetDurationAndTurnsOnceAtRest) {
    view->setScrollDuration(0.5f);
    view->scrollToPage(2);
    // The page is read where the view is now: an arrow handler relies on that.
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    stepFrames(29);
    EXPECT_TRUE(view->isScrolling());
    EXPECT_EQ(pageInPlace(), -1);
    EXPECT_TRUE(turns.empty());
    stepFrames(1);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(pageInPlace(), 2);
    stepFrames(30);
    EXPECT_EQ(turns, (std::vector<int>{2}));
}

TEST_F(PageViewTest, AScrollThatComesBackToTheSamePageIsNoTurn) {
    view->scrollToPage(1);
    stepFrames(5);
    view->scrollToPage(0);
    settle();
    EXPECT_EQ(pageInPlace(), 0);

    // A swipe that turns, caught by the finger before it rests and dragged back.
    drag(Vec2(740, 360), Vec2(500, 360));
    stepFrames(3);
    drag(Vec2(500, 360), Vec2(740, 360));
    settle();
    EXPECT_EQ(pageInPlace(), 0);
    EXPECT_TRUE(turns.empty());
}

TEST_F(PageViewTest, SetCurrentPageJumpsAtOnceWithoutAnEvent) {
    view->scrollToPage(1);
    stepFrames(3);
    view->setCurrentPageIndex(2);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(pageInPlace(), 2);
    settle();
    EXPECT_EQ(pageInPlace(), 2);
    // The jump counts as where the view rests: scrolling to it is no turn, leaving it is.
    view->scrollToPage(2);
    settle();
    view->scrollToPage(1);
    settle();
    EXPECT_EQ(turns, (std::vector<int>{1}));
}

TEST_F(PageViewTest, PagesInsertedAndRemovedKeepTheirOrder) {
    view->insertPage(page("a"), 1);
    view->insertPage(page("z"), 99);
    view->removePageAtIndex(0);
    view->removePage(view->getItem(2));
    std::string names;
    for (const auto* p : view->getItems()) names += p->getName() + " ";
    EXPECT_EQ(names, "a p1 z ");
    // Each page is laid out in its place, one view width apart.
    view->setCurrentPageIndex(2);
    EXPECT_EQ(view->getItem(2)->getName(), "z");
    EXPECT_EQ(pageInPlace(), 2);

    view->removeAllPages();
    EXPECT_EQ(view->getCurrentPageIndex(), -1);
    EXPECT_TRUE(turns.empty());
}

}  // namespace
