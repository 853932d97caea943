#include "support/ControllTivi.h"

#include <cstdlib>

#include "engine/base/Singletons.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/platform/PlatformLog.h"
#include "support/TextConversions.h"

namespace {

// The centre of the 1280 x 720 design area, and how far from it a gesture must end to point.
constexpr float kCentreX = 640.f;
constexpr float kCentreY = 360.f;
constexpr int kThreshold = 100;

void logTouch(const char* phase, const engine::Touch& touch) {
    engine::Vec2 location = touch.getLocation();
    engine::PlatformLog::write(engine::PlatformLog::Level::Debug, "ControllTivi",
                               formatText("%s x=%f, y=%f", phase, static_cast<double>(location.x),
                                          static_cast<double>(location.y)));
}

}  // namespace

ControllTivi* ControllTivi::share() {
    static ControllTivi* instance = nullptr;
    return engine::Singletons::instance(instance);
}

void ControllTivi::forwardKeysOf(engine::Node* node) {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        share()->onKeyPressed(code, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, node);
}

bool ControllTivi::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    logTouch("begin", *touch);
    return true;
}

void ControllTivi::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) { logTouch("move", *touch); }

void ControllTivi::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    logTouch("end", *touch);
    engine::Vec2 location = touch->getLocation();
    // y grows upward, so a positive dy points to the top of the screen.
    int dx = static_cast<int>(location.x - kCentreX);
    int dy = static_cast<int>(location.y - kCentreY);
    if (std::abs(dx) > std::abs(dy) && std::abs(dx) > kThreshold) {
        if (dx < 0) {
            selectButtonLeft();
        } else {
            selectButtonRight();
        }
    } else if (std::abs(dy) > kThreshold) {
        if (dy > 0) {
            selectButtonTop();
        } else {
            selectButtonBot();
        }
    } else {
        runCallBack();
    }
}
