/*
 * Checks that bindTouch ties a handler to one touch phase of a widget and returns that widget, or
 * null when there is nothing to bind. A simulated finger taps a button on a running scene, and the
 * tests look at what the handler heard.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "platform/desktop/NodeFinder.h"
#include "platform/desktop/SingleTouch.h"
#include "support/EngineFixture.h"
#include "support/TouchBinding.h"

namespace {

class TouchBindingTest : public testing_support::EngineFixture {
protected:
    // A touchable button of 100 x 100 named "button" on an otherwise empty scene.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Scene* scene = runEmptyScene();
        button = engine::ui::Widget::create();
        button->setName("button");
        button->setContentSize({100.f, 100.f});
        button->setPosition({300.f, 300.f});
        button->setTouchEnabled(true);
        scene->addChild(button);
    }
    // Down and up at the same point make one complete tap, so the button passes through both BEGAN
    // and ENDED.
    void tap() {
        const engine::Vec2 where = desktop::centreInWorld(button);
        desktop::SingleTouch finger;
        finger.down(where);
        finger.up(where);
    }
    engine::ui::Widget* button = nullptr;
};

TEST_F(TouchBindingTest, TheHandlerHearsOnlyItsPhaseAndALaterBindingTakesThePlaceOfTheFirst) {
    std::vector<TouchPhase> heard;
    const auto record = [&](engine::Ref* sender, TouchPhase phase) {
        EXPECT_EQ(sender, button);
        heard.push_back(phase);
    };
    EXPECT_EQ(bindTouch(button->getParent(), "button", TouchPhase::BEGAN, record), button);
    tap();
    EXPECT_EQ(heard, std::vector<TouchPhase>{TouchPhase::BEGAN});

    heard.clear();
    // If the first binding were still in place, the next tap would record BEGAN as well as ENDED.
    EXPECT_EQ(bindTouch(button, TouchPhase::ENDED, record), button);
    tap();
    EXPECT_EQ(heard, std::vector<TouchPhase>{TouchPhase::ENDED});
}

TEST_F(TouchBindingTest, AMissingOrNonWidgetChildIsLeftAlone) {
    engine::Node* plain = engine::Node::create();
    plain->setName("plain");
    button->getParent()->addChild(plain);
    bool called = false;
    const auto handler = [&](engine::Ref*, TouchPhase) { called = true; };
    // Three ways to have no widget: no child of that name, a child of another type, and a null
    // widget.
    EXPECT_EQ(bindTouch(button->getParent(), "no_such_button", TouchPhase::ENDED, handler), nullptr);
    EXPECT_EQ(bindTouch(button->getParent(), "plain", TouchPhase::ENDED, handler), nullptr);
    EXPECT_EQ(bindTouch(static_cast<engine::ui::Widget*>(nullptr), TouchPhase::ENDED, handler), nullptr);
    // The tap shows that none of the failed bindings ended up on the button instead.
    tap();
    EXPECT_FALSE(called);
}

}  // namespace
