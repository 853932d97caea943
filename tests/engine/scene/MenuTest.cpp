/*
 * Sends touches through the event dispatcher to a menu of two items and checks which item is shown
 * as pressed and which callback runs. SetUp builds the menu in a running scene, and touch() plays
 * one finger from BEGAN to ENDED or CANCELLED. The callbacks made by item() record names and
 * senders, which the tests compare with what they expect. One test adds a listener behind the menu
 * to see which touches get past it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A menu in the middle of the screen with "yes" left of its origin and "no" right of it, each
// 100 x 50 with a normal, a selected and a disabled image.
class MenuTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runEmptyScene();
        yes = item("yes", Vec2(-100.f, 0.f));
        no = item("no", Vec2(100.f, 0.f));
        // The null pointer ends the variable argument list and must stay last.
        menu = Menu::create(yes, no, nullptr);
        scene->addChild(menu);
    }

    MenuItemSprite* item(const std::string& name, const Vec2& position) {
        // Called three times because each state needs a node of its own: the item shows and hides
        // them separately.
        auto image = [] {
            Node* node = Node::create();
            node->setContentSize(Size(100.f, 50.f));
            return node;
        };
        // The name is captured by value, since the callback runs long after the parameter is gone.
        MenuItemSprite* made = MenuItemSprite::create(image(), image(), image(), [this, name](Ref* sender) {
            activated.push_back(name);
            senders.push_back(sender);
        });
        made->setPosition(position);
        return made;
    }

    // Sends one step of a touch. The same Touch object is reused from BEGAN on, so the steps reach
    // the dispatcher as one finger.
    void touch(EventTouch::EventCode code, const Vec2& at) {
        if (!finger) finger = Touch::create(0, at);
        finger->moveTo(at);
        Director::getInstance()->getEventDispatcher()->dispatchTouchEvent(code, finger);
        // The touch is over, so the next BEGAN starts with a new object.
        if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) finger = nullptr;
    }

    // Screen points: the menu's origin is the middle of the 1280 x 720 design area.
    static Vec2 onYes() { return Vec2(540.f, 360.f); }
    // 640 + 100, the position given to "no".
    static Vec2 onNo() { return Vec2(740.f, 360.f); }
    // 140 units from the middle in y, out of reach of items 50 high.
    static Vec2 onNothing() { return Vec2(640.f, 500.f); }

    Scene* scene = nullptr;
    Menu* menu = nullptr;
    MenuItemSprite* yes = nullptr;
    MenuItemSprite* no = nullptr;
    // Null between touches.
    Touch* finger = nullptr;
    // Filled together with senders by the callbacks from item(); a test that sets its own callback
    // must record for itself.
    std::vector<std::string> activated;
    std::vector<Ref*> senders;
};

TEST_F(MenuTest, PressShowsTheSelectedImageAndLiftingInsideActivates) {
    EXPECT_EQ(menu->getPosition(), Vec2(640.f, 360.f));
    EXPECT_EQ(yes->getContentSize(), Size(100.f, 50.f));
    EXPECT_TRUE(yes->getNormalImage()->isVisible());
    EXPECT_FALSE(yes->getSelectedImage()->isVisible());

    touch(EventTouch::EventCode::BEGAN, onYes());
    EXPECT_TRUE(yes->isSelected());
    EXPECT_FALSE(yes->getNormalImage()->isVisible());
    EXPECT_TRUE(yes->getSelectedImage()->isVisible());
    EXPECT_TRUE(activated.empty()) << "activation waits for the touch to end";

    touch(EventTouch::EventCode::ENDED, onYes());
    EXPECT_EQ(activated, std::vector<std::string>{"yes"});
    // The sender is the item, not the menu.
    EXPECT_EQ(senders, std::vector<Ref*>{yes});
    EXPECT_FALSE(yes->isSelected());
    EXPECT_TRUE(yes->getNormalImage()->isVisible());
}

TEST_F(MenuTest, WhereTheTouchEndsDecides) {
    // What happens after a press on "yes" has slid off it: the next point, how the touch ends
    // there and the names expected.
    struct Case {
        const char* what;
        Vec2 movedTo;
        EventTouch::EventCode end;
        std::vector<std::string> activated;
    };
    const Case cases[] = {
        {"lifted outside", onNothing(), EventTouch::EventCode::ENDED, {}},
        {"slid onto the other item", onNo(), EventTouch::EventCode::ENDED, {"no"}},
        {"slid out and back", onYes(), EventTouch::EventCode::ENDED, {"yes"}},
        {"cancelled", onYes(), EventTouch::EventCode::CANCELLED, {}},
    };
    for (const Case& c : cases) {
        // The menu is shared by the cases, so the record has to start empty for each.
        activated.clear();
        touch(EventTouch::EventCode::BEGAN, onYes());
        touch(EventTouch::EventCode::MOVED, onNothing());
        EXPECT_FALSE(yes->isSelected()) << c.what;
        touch(EventTouch::EventCode::MOVED, c.movedTo);
        // The item under the finger at the end counts, not the one first pressed: the second case
        // starts on "yes" and activates "no". CANCELLED activates nothing, even on an item.
        touch(c.end, c.movedTo);
        EXPECT_EQ(activated, c.activated) << c.what;
        EXPECT_FALSE(yes->isSelected() || no->isSelected()) << c.what;
    }
}

TEST_F(MenuTest, TouchesItCannotUseReachTheNodesBehind) {
    int behind = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the touch and claims it: ++behind is above 0 from the first call on.
    listener->onTouchBegan = [&behind](Touch*, Event*) { return ++behind > 0; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    touch(EventTouch::EventCode::BEGAN, onYes());
    touch(EventTouch::EventCode::ENDED, onYes());
    EXPECT_EQ(behind, 0) << "a touch on an item is swallowed";

    no->setEnabled(false);
    EXPECT_TRUE(no->getDisabledImage()->isVisible());
    EXPECT_FALSE(no->getNormalImage()->isVisible());
    touch(EventTouch::EventCode::BEGAN, onNo());
    touch(EventTouch::EventCode::ENDED, onNo());
    touch(EventTouch::EventCode::BEGAN, onNothing());
    touch(EventTouch::EventCode::ENDED, onNothing());
    scene->setVisible(false);
    touch(EventTouch::EventCode::BEGAN, onYes());
    touch(EventTouch::EventCode::ENDED, onYes());
    // One each for the disabled item, the empty spot and the hidden scene. The first touch, on
    // "yes", never got here.
    EXPECT_EQ(behind, 3);
    EXPECT_EQ(activated, std::vector<std::string>{"yes"});
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // Replaces the recording callback, so "yes" is not logged. The push after the removal still
    // uses the captured this, so the item and its callback must stay alive until the call returns.
    yes->setCallback([this](Ref*) {
        menu->removeFromParent();
        activated.push_back("closed");
    });
    touch(EventTouch::EventCode::BEGAN, onYes());
    touch(EventTouch::EventCode::ENDED, onYes());
    // Nothing here retains the menu or its items, so after this frame only the scene is looked at.
    stepFrames(1);
    EXPECT_EQ(activated, std::vector<std::string>{"closed"});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
