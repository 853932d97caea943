#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ListView.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::ListView;
using engine::ui::Widget;

// A list 200 wide and 100 tall whose bottom-left corner is at (540, 310): two 50-point rows show.
class ListViewTest : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        list = place(ListView::create(), scene, Vec2(540, 310), Size(200, 100));
    }

    Widget* row(const std::string& name) {
        Widget* item = Widget::create();
        item->setContentSize(Size(200, 50));
        item->setName(name);
        return item;
    }

    std::string order() const {
        std::string names;
        for (const Widget* item : list->getItems()) names += item->getName();
        return names;
    }

    // Where the row's centre is on screen.
    Vec2 onScreen(const Widget* item) const { return item->convertToWorldSpace(Vec2(100, 25)); }

    ListView* list = nullptr;
};

TEST_F(ListViewTest, ItemsKeepTheOrderTheyAreInsertedInAndStackFromTheTop) {
    list->pushBackCustomItem(row("a"));
    list->pushBackCustomItem(row("c"));
    list->insertCustomItem(row("b"), 1);
    list->insertCustomItem(row("0"), 0);
    list->insertCustomItem(row("z"), 99);
    EXPECT_EQ(order(), "0abcz");
    EXPECT_EQ(list->getItem(2)->getName(), "b");
    EXPECT_EQ(list->getItem(5), nullptr);
    EXPECT_EQ(list->getIndex(list->getItem(3)), 3);

    // The first item fills the top row of the list, the second the row below.
    EXPECT_EQ(onScreen(list->getItem(0)), Vec2(640, 385));
    EXPECT_EQ(onScreen(list->getItem(1)), Vec2(640, 335));

    list->removeItem(1);
    list->removeLastItem();
    EXPECT_EQ(order(), "0bc");
    EXPECT_EQ(onScreen(list->getItem(1)), Vec2(640, 335));

    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
    // The list still works after being emptied, as a shop refills it from a template.
    list->pushBackCustomItem(row("x"));
    EXPECT_EQ(order(), "x");
}

TEST_F(ListViewTest, AnItemTakenOffByAnotherRouteStaysSafeToReach) {
    list->pushBackCustomItem(row("a"));
    list->pushBackCustomItem(row("b"));
    list->getItem(0)->removeFromParent();
    stepFrames(1);  // the frame's autorelease pool drains
    EXPECT_EQ(order(), "ab");
    list->refreshView();
    list->removeItem(0);
    EXPECT_EQ(order(), "b");
}

TEST_F(ListViewTest, TheFingerScrollsTheListAndADragOverAButtonDoesNotClickIt) {
    for (const char* name : {"r0", "r1", "r2", "r3", "r4"}) {
        Widget* item = row(name);
        item->setTouchEnabled(true);
        record(item, name);
        list->pushBackCustomItem(item);
    }
    // Dragging up by 100 points, starting on the second row, brings rows 2 and 3 into view.
    drag(Vec2(640, 330), Vec2(640, 430));
    EXPECT_EQ(heard, (std::vector<std::string>{"r1 began", "r1 moved", "r1 moved", "r1 moved", "r1 moved", "r1 moved",
                                               "r1 moved", "r1 moved", "r1 moved", "r1 moved", "r1 moved", "r1 canceled"}));
    EXPECT_EQ(onScreen(list->getItem(2)), Vec2(640, 385));
    EXPECT_EQ(onScreen(list->getItem(3)), Vec2(640, 335));

    heard.clear();
    tap(Vec2(640, 385));
    // Row 0 now lies above the list's frame: a touch there does not reach it.
    tap(onScreen(list->getItem(0)));
    EXPECT_EQ(heard, (std::vector<std::string>{"r2 began", "r2 ended", "r2 click"}));

    // The content stops at its ends however far the finger goes.
    drag(Vec2(640, 330), Vec2(640, 700));
    EXPECT_EQ(onScreen(list->getItem(4)), Vec2(640, 335));
    drag(Vec2(640, 400), Vec2(640, 0));
    EXPECT_EQ(onScreen(list->getItem(0)), Vec2(640, 385));
}

}  // namespace
