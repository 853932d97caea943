/*
 * Drives touch-enabled widgets with a simulated finger and compares what their listeners report
 * with an exact list of strings. Each test places widgets through button(), which also has the
 * fixture record their touch phases under a label, then presses, moves and lifts the finger and
 * reads the shared list heard. Because heard keeps growing within a test, loops and later steps
 * clear it before the next gesture. Order matters as much as content, since the whole list is
 * compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Widget;
using Heard = std::vector<std::string>;

class WidgetTouchTest : public ui_testing::UiFixture {
protected:
    // A touch-enabled 200 x 100 widget centred on the middle of the screen.
    Widget* button(const std::string& label, engine::Node* parent = nullptr) {
        Widget* widget = place(Widget::create(), parent ? parent : scene, centre, Size(200, 100));
        widget->setTouchEnabled(true);
        record(widget, label);
        return widget;
    }

    const Vec2 centre{640, 360};
};

TEST_F(WidgetTouchTest, EveryPhaseReachesTheListenerInOrderAndAClickFollowsAnEndInside) {
    button("b");
    press(centre);
    stepFrames(1);
    moveTo(centre + Vec2(30, 10));
    stepFrames(1);
    moveTo(centre + Vec2(60, 20));
    lift();
    EXPECT_EQ(heard, (Heard{"b began", "b moved", "b moved", "b ended", "b click"}));
}

// The widget is 200 wide, so its right edge lies 100 from the centre: 150 is well outside and 101
// is one unit past. Leaving does not end the touch; where the finger is at the lift decides
// between ended with a click and canceled.
TEST_F(WidgetTouchTest, OnlyAFingerLiftedInsideClicks) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // where the finger goes after touching down at the centre
        Heard expected;
    };
    const Vec2 outside = centre + Vec2(150, 0);
    const Case cases[] = {
        {"lifted outside", {outside}, {"b began", "b moved", "b canceled"}},
        {"out and back in", {outside, centre}, {"b began", "b moved", "b moved", "b ended", "b click"}},
        {"lifted just past the edge", {centre + Vec2(101, 0)}, {"b began", "b moved", "b canceled"}},
    };
    // One widget serves all the cases, so a highlight or touch left over from one case would show
    // in the next.
    Widget* widget = button("b");
    for (const Case& c : cases) {
        heard.clear();
        press(centre);
        for (const Vec2& at : c.path) moveTo(at);
        // Comparing with the centre stands in for "inside", because the other end points in the
        // table lie outside; a new case ending elsewhere inside would need a different test here.
        // The empty check keeps back() from being called on a path without moves.
        EXPECT_TRUE(c.path.empty() || widget->isHighlighted() == (c.path.back() == centre)) << c.name;
        lift();
        EXPECT_EQ(heard, c.expected) << c.name;
        EXPECT_FALSE(widget->isHighlighted()) << c.name;
    }
}

TEST_F(WidgetTouchTest, ATouchThePlatformCancelsNeverClicks) {
    button("b");
    press(centre);
    // The cancel goes straight to the dispatcher with the fixture's finger, which still rests on
    // the centre. Position alone would therefore allow a click, and only the event code rules it
    // out.
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouchEvent(engine::EventTouch::EventCode::CANCELLED,
                                                                              finger);
    EXPECT_EQ(heard, (Heard{"b began", "b canceled"}));
}

TEST_F(WidgetTouchTest, HitTestUsesTheWidgetsOwnRectangleWhereverItIsDrawn) {
    // 200 x 100, doubled and turned a quarter: on screen 200 wide and 400 tall about the centre.
    Widget* widget = button("b");
    widget->setScale(2.f);
    widget->setRotation(90.f);
    // The half extents on screen are 100 across and 200 up, so 95 and 195 hit while 105 and 205
    // miss. The point 190 to the right would hit if the scale were applied without the turn, and
    // 195 up would miss.
    const std::pair<Vec2, bool> cases[] = {
        {centre + Vec2(95, 0), true},   {centre + Vec2(0, 195), true},  {centre + Vec2(-95, -195), true},
        {centre + Vec2(105, 0), false}, {centre + Vec2(0, 205), false}, {centre + Vec2(190, 0), false},
    };
    for (const auto& [at, hits] : cases) {
        heard.clear();
        tap(at);
        EXPECT_EQ(!heard.empty(), hits) << at.x << "," << at.y;
    }
}

TEST_F(WidgetTouchTest, AWidgetThatCannotTakeTheTouchLetsItThroughToTheOneBehind) {
    const std::pair<const char*, std::function<void(Widget * front, Widget * holder)>> cases[] = {
        {"hidden", [](Widget* front, Widget*) { front->setVisible(false); }},
        {"inside a hidden panel", [](Widget*, Widget* holder) { holder->setVisible(false); }},
        {"disabled", [](Widget* front, Widget*) { front->setEnabled(false); }},
        {"inside a disabled panel", [](Widget*, Widget* holder) { holder->setEnabled(false); }},
        {"touch disabled", [](Widget* front, Widget*) { front->setTouchEnabled(false); }},
    };
    for (const auto& [name, disable] : cases) {
        // Each case changes the visibility or touch state of its widgets, so the scene is emptied
        // and built anew. The back button is added before the holder, which puts it behind.
        scene->removeAllChildren();
        button("back");
        Widget* holder = place(engine::ui::Layout::create(), scene, Vec2(0, 0), Size(1280, 720));
        Widget* front = button("front", holder);
        // The front button's position counts in the holder's space, so the screen centre is
        // converted to lay it exactly over the back one.
        front->setPosition(holder->convertToNodeSpace(centre));
        disable(front, holder);
        heard.clear();
        tap(centre);
        EXPECT_EQ(heard, (Heard{"back began", "back ended", "back click"})) << name;
    }
}

TEST_F(WidgetTouchTest, ASwallowingWidgetKeepsTheTouchFromTheOneBehind) {
    button("back");
    Widget* front = button("front");
    tap(centre);
    EXPECT_EQ(heard, (Heard{"front began", "front ended", "front click"}));

    // Without swallowing, both widgets hear the touch, the front one first in each phase. The
    // click belongs to the end, so the front's click comes before the back hears its end.
    front->setSwallowTouches(false);
    heard.clear();
    tap(centre);
    EXPECT_EQ(heard, (Heard{"front began", "back began", "front ended", "front click", "back ended", "back click"}));
}

TEST_F(WidgetTouchTest, AHandlerMayRemoveItsWidgetFromTheScreen) {
    // An overlay closes itself when its background is touched.
    Widget* widget = button("b");
    // The widget leaves its parent while its own touch end is still being delivered, so the
    // dispatch has to survive losing it midway.
    widget->addTouchEventListener([](engine::Ref* sender, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) static_cast<Widget*>(sender)->removeFromParent();
    });
    tap(centre);
    stepFrames(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // A widget removed while the finger is still down hears nothing more, and nothing breaks.
    heard.clear();
    Widget* other = button("other");
    press(centre);
    // After this the pointer may dangle once frames have run, so the test does not use it again.
    // The lift must yield neither an end, a cancel nor a click.
    other->removeFromParent();
    stepFrames(2);
    lift();
    EXPECT_EQ(heard, (Heard{"other began"}));
}

}  // namespace
