/*
 * Sends touches to points on the screen and checks which node takes them when nodes are rotated,
 * scaled or stacked. Two things decide the outcome together: the dispatcher offers the touch from
 * front to back, and each listener converts the point into its node's own space and claims it only
 * if it lies within the content size. Claimed touches leave their labels in heard, which the tests
 * compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using engine::EventTouch;
using engine::Node;
using engine::Vec2;

// Touches routed by where they land: each listener claims only touches inside its node's
// rectangle, the way widgets hit-test.
class TouchDispatchTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runEmptyScene();
    }

    void listenOnRect(Node* node, const std::string& label, bool swallow) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, node, label](engine::Touch* touch, engine::Event*) {
            // The conversion undoes the position, rotation and scale of the node and its parents.
            // A plain rectangle from (0, 0) to the content size is then enough for the test below,
            // wherever the anchor lies.
            Vec2 local = node->convertToNodeSpace(touch->getLocation());
            const auto& size = node->getContentSize();
            bool inside = engine::Rect(0, 0, size.width, size.height).containsPoint(local);
            if (inside) heard.push_back(label + " began");
            // A touch outside is neither logged nor claimed, so it goes on to the next listener
            // even if this one is set to swallow.
            return inside;
        };
        listener->onTouchEnded = [this, label](engine::Touch*, engine::Event*) { heard.push_back(label + " ended"); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    void tap(const Vec2& at) {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        engine::Touch* touch = engine::Touch::create(0, at);
        dispatcher->dispatchTouchEvent(EventTouch::EventCode::BEGAN, touch);
        dispatcher->dispatchTouchEvent(EventTouch::EventCode::ENDED, touch);
    }

    Node* box(Node* parent, const Vec2& position, float width, float height) {
        Node* node = Node::create();
        node->setContentSize(engine::Size(width, height));
        // With the anchor in the middle, the position is the centre of the box, and an unrotated
        // box reaches half its size to each side.
        node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        node->setPosition(position);
        parent->addChild(node);
        return node;
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TouchDispatchTest, TouchOnARotatedScaledNodeHitsItAndJustOutsideMisses) {
    // A 100x20 bar, doubled inside a parent scaled 1.5x, turned 90 degrees clockwise: on screen it
    // stands upright, 60 wide and 300 tall, centred on (640, 360).
    Node* parent = box(scene, Vec2(640, 360), 0, 0);
    parent->setScale(1.5f);
    Node* bar = box(parent, Vec2(0, 0), 100, 20);
    bar->setScale(2.f);
    bar->setRotation(90.f);
    listenOnRect(bar, "bar", true);

    struct Case {
        Vec2 at;
        bool hits;
    };
    // The scales multiply to 3, so the bar is 300 by 60 and, turned upright, covers x from 610 to
    // 670 and y from 210 to 510. That makes 505 a hit and 515 a miss along y, and 665 a hit and
    // 675 a miss along x. Unrotated it would reach x = 790 and take the last point.
    const Case cases[] = {
        {{640, 360}, true},
        {{640, 505}, true},
        {{640, 215}, true},
        {{665, 500}, true},
        {{640, 515}, false},
        {{640, 205}, false},
        {{675, 360}, false},
        {{605, 360}, false},
        // Where the bar would lie unrotated: along x.
        {{780, 360}, false},
    };
    for (const Case& c : cases) {
        // Without this a hit would carry over and make the next miss look like a hit.
        heard.clear();
        tap(c.at);
        EXPECT_EQ(!heard.empty(), c.hits) << c.at.x << "," << c.at.y;
    }
}

TEST_F(TouchDispatchTest, OfOverlappingButtonsTheFrontOneUnderTheTouchWins) {
    Node* back = box(scene, Vec2(640, 360), 400, 400);
    Node* front = box(scene, Vec2(640, 360), 200, 200);
    Node* behindByZ = box(scene, Vec2(640, 360), 300, 300);
    // This box was added last and would be in front at an equal z order. The -1 puts it behind the
    // other two.
    behindByZ->setLocalZOrder(-1);
    listenOnRect(front, "front", true);
    listenOnRect(back, "back", true);
    listenOnRect(behindByZ, "behindByZ", true);

    tap({640, 360});
    EXPECT_EQ(heard, (std::vector<std::string>{"front began", "front ended"}));

    // Outside the front box the touch falls through to the next one under it, not the one behind.
    heard.clear();
    // A point 130 to the right is past the front box, which reaches 100, but inside both others,
    // which reach 200 and 150. The drawing order has to decide between those two.
    tap({640 + 130, 360});
    EXPECT_EQ(heard, (std::vector<std::string>{"back began", "back ended"}));
}

}  // namespace
