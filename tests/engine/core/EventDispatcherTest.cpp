/*
 * Checks which listeners hear touches and keys, and in what order. The listeners append to a list,
 * the tests dispatch events straight to the dispatcher, and the whole list is compared, so an
 * extra, missing or misplaced call fails alike. Touches go to negative fixed priorities first,
 * then to the overlay, then through the scene from front to back, and last to positive ones. A
 * listener claims a touch by returning true when it begins, and only then hears the later phases.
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

using namespace engine;

namespace {

class EventDispatcherTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runEmptyScene();
    }

    // A node with a touch listener that logs each phase under the node's name.
    Node* listeningNode(const std::string& name, int z, bool swallow, bool claim = true) {
        Node* node = Node::create();
        node->setName(name);
        scene->addChild(node, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name and the claim are captured by value because the callback runs after this
        // function has returned.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + " began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    // Sends one whole touch through its three phases with the same Touch object, so a test can
    // follow who stays with it after the start. The move shifts it by 2 along x.
    void tap() {
        Touch* touch = Touch::create(0, Vec2(10.f, 10.f));
        dispatcher()->dispatchTouchEvent(EventTouch::EventCode::BEGAN, touch);
        touch->moveTo(Vec2(12.f, 10.f));
        dispatcher()->dispatchTouchEvent(EventTouch::EventCode::MOVED, touch);
        dispatcher()->dispatchTouchEvent(EventTouch::EventCode::ENDED, touch);
    }

    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, FrontMostSwallowingListenerWins) {
    // Both listeners would claim the touch, but the front one swallows it, so the back one does
    // not even hear it begin.
    listeningNode("back", 0, true);
    listeningNode("front", 5, true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "front moved", "front ended"}));
}

TEST_F(EventDispatcherTest, NonSwallowingListenersAllHearFrontToBack) {
    // Both listeners claim without swallowing and so both follow the touch. The log alternates
    // between them because tap() dispatches one phase after the other.
    listeningNode("back", 0, false);
    listeningNode("front", 0, false);  // equal z: added later, drawn later, in front
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "back began", "front moved", "back moved", "front ended",
                                             "back ended"}));
}

TEST_F(EventDispatcherTest, UnclaimedTouchFallsThroughAndOnlyClaimersFollow) {
    listeningNode("back", 0, true);
    // Swallowing takes effect only with a claim. This listener returns false, so it logs the start
    // alone and the touch goes on to the one behind.
    listeningNode("front", 5, true, /*claim=*/false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "back began", "back moved", "back ended"}));
}

TEST_F(EventDispatcherTest, OverlayAndFixedPrioritiesOrder) {
    listeningNode("scene", 100, false);
    Node* overlay = Node::create();
    // The overlay is held by the director and not by the scene, so even the z order of 100 above
    // does not put the scene's node in front of it.
    Director::getInstance()->setNotificationNode(overlay);
    auto* overlayListener = EventListenerTouchOneByOne::create();
    overlayListener->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("overlay began");
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(overlayListener, overlay);
    auto* early = EventListenerTouchOneByOne::create();
    early->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("fixed -1 began");
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(early, -1);
    auto* late = EventListenerTouchOneByOne::create();
    late->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("fixed 1 began");
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(late, 1);

    // Only the start is sent. Three listeners decline it and the scene's claims it without
    // swallowing, so it reaches all four and the log shows the full order.
    dispatcher()->dispatchTouchEvent(EventTouch::EventCode::BEGAN, Touch::create(0, Vec2::ZERO));
    EXPECT_EQ(log, (std::vector<std::string>{"fixed -1 began", "overlay began", "scene began", "fixed 1 began"}));
}

TEST_F(EventDispatcherTest, ListenerOfARemovedNodeHearsNothingMore) {
    Node* front = listeningNode("front", 5, false);
    listeningNode("back", 0, false);
    auto* remover = EventListenerTouchOneByOne::create();
    // The priority of -1 makes this run before the listeners in the scene, so the node is removed
    // while the same touch is still being dispatched. Its listener was in place when the dispatch
    // began and must be passed over all the same.
    remover->onTouchBegan = [front](Touch*, Event*) {
        front->removeFromParent();
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(remover, -1);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"back began", "back moved", "back ended"}));
}

TEST_F(EventDispatcherTest, KeysReachRunningListenersUntilStopped) {
    std::vector<EventKeyboard::KeyCode> heard;
    Node* node = Node::create();
    scene->addChild(node);
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&heard](EventKeyboard::KeyCode code, Event* event) {
        heard.push_back(code);
        // Without this call the second listener would add KEY_NONE to the list, which is how the
        // test would notice that the event went on.
        event->stopPropagation();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    auto* behind = EventListenerKeyboard::create();
    behind->onKeyPressed = [&heard](EventKeyboard::KeyCode, Event*) { heard.push_back(EventKeyboard::KeyCode::KEY_NONE); };
    dispatcher()->addEventListenerWithFixedPriority(behind, 1);

    dispatcher()->dispatchKeyEvent(EventKeyboard::KeyCode::KEY_BACK, true);
    // This is the release of the key. Neither listener handles releases, so the list must still
    // hold the one press.
    dispatcher()->dispatchKeyEvent(EventKeyboard::KeyCode::KEY_BACK, false);
    EXPECT_EQ(heard, (std::vector<EventKeyboard::KeyCode>{EventKeyboard::KeyCode::KEY_BACK}));
}

}  // namespace
