#include "support/ControllTivi.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "Config.h"
#include "engine/base/Singletons.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"
#include "engine/platform/PlatformLog.h"
#include "engine/ui/ScrollView.h"
#include "support/FocusRing.h"
#include "support/TextConversions.h"
#include "support/VisibleRect.h"

using KeyCode = engine::EventKeyboard::KeyCode;
using engine::ui::Widget;

namespace {

// The centre of the 1280 x 720 design area, and how far from it a gesture must end to point.
constexpr float kCentreX = 640.f;
constexpr float kCentreY = 360.f;
constexpr int kThreshold = 100;

// The touch a key press makes; a finger or the mouse has ids from 0 up.
constexpr int kKeyTouchId = -1;
// How much a button off to the side counts against it, beside its distance ahead.
constexpr float kSidewaysWeight = 2.f;
constexpr const char* kFollowKey = "ControllTivi.follow";
// Room left beside a button a list scrolls to.
constexpr float kScrollMargin = 20.f;

void logTouch(const char* phase, const engine::Touch& touch) {
    engine::Vec2 location = touch.getLocation();
    engine::PlatformLog::write(
        engine::PlatformLog::Level::Debug, "ControllTivi",
        formatText("%s x=%f, y=%f", phase, static_cast<double>(location.x), static_cast<double>(location.y)));
}

int keyOf(KeyCode code) { return static_cast<int>(code); }

engine::Vec2 centreOf(const Widget* button) {
    const engine::Size size = button->getContentSize();
    return button->convertToWorldSpace({size.width / 2, size.height / 2});
}

// Whether a touch at the button's centre would reach it: on the stage, shown, enabled, inside
// every clipping panel around it and on the screen.
bool isShown(const Widget* button) {
    if (!button || !button->isRunning() || !button->isTouchEnabled()) return false;
    const engine::Vec2 centre = centreOf(button);
    const engine::Vec2 low = VisibleRect::leftBottom(), high = VisibleRect::rightTop();
    if (centre.x < low.x || centre.x > high.x || centre.y < low.y || centre.y > high.y) return false;
    return button->isTouchableAt(centre);
}

// The scrolling list the button sits in, if any.
engine::ui::ScrollView* scrollerOf(const Widget* button) {
    for (engine::Node* node = button->getParent(); node; node = node->getParent())
        if (auto* scroller = dynamic_cast<engine::ui::ScrollView*>(node)) return scroller;
    return nullptr;
}

// Whether the button would be shown once the list around it scrolls to it: the list is shown,
// and the button and everything between it and the list are visible and enabled.
bool isReachable(const Widget* button) {
    if (isShown(button)) return true;
    engine::ui::ScrollView* scroller = button ? scrollerOf(button) : nullptr;
    if (!scroller || !button->isRunning() || !button->isTouchEnabled() || !isShown(scroller)) return false;
    for (const engine::Node* node = button; node != scroller; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->isEnabled()) return false;
    }
    return true;
}

// Scrolls the list around the button, if any, just far enough to show the whole button.
void scrollIntoView(const Widget* button) {
    engine::ui::ScrollView* scroller = scrollerOf(button);
    if (!scroller) return;
    const engine::Size size = button->getContentSize();
    const engine::Vec2 low = scroller->convertToNodeSpace(button->convertToWorldSpace({0.f, 0.f}));
    const engine::Vec2 high = scroller->convertToNodeSpace(button->convertToWorldSpace({size.width, size.height}));
    const bool across = scroller->getDirection() == engine::ui::ScrollView::Direction::HORIZONTAL;
    const float start = across ? low.x : low.y, end = across ? high.x : high.y;
    const float length = across ? scroller->getContentSize().width : scroller->getContentSize().height;
    float offset = scroller->getScrollOffset();
    if (start < 0.f) {
        offset -= start - kScrollMargin;
    } else if (end > length) {
        offset -= end - length + kScrollMargin;
    }
    scroller->setScrollOffset(offset);
}

// A touch at the button's centre, begun and lifted, through the same dispatcher as a finger.
void touchCentreOf(const Widget* button) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::Touch* touch = engine::Touch::create(kKeyTouchId, centreOf(button));
    engine::RefPtr<engine::Touch> keep(touch);
    dispatcher->dispatchTouchEvent(engine::EventTouch::EventCode::BEGAN, touch);
    dispatcher->dispatchTouchEvent(engine::EventTouch::EventCode::ENDED, touch);
}

void press(const ControllTivi::ButtonEntry& entry) {
    Widget* button = entry.first.get();
    if (!entry.second) {
        touchCentreOf(button);
        return;
    }
    entry.second(button, Widget::TouchEventType::BEGAN);
    entry.second(button, Widget::TouchEventType::ENDED);
}

}  // namespace

// Sits on a group's owner, drawing nothing, to close the group when the owner leaves the stage
// (or is destroyed without ever reaching it).
class ControllTivi::GroupOwnerMark : public engine::Node {
public:
    static GroupOwnerMark* create() { return engine::createAutoreleased<GroupOwnerMark>(); }
    ~GroupOwnerMark() override { closeGroup(); }
    void onExit() override {
        engine::Node::onExit();
        closeGroup();
    }

protected:
    friend struct engine::Create;
    GroupOwnerMark() = default;

private:
    void closeGroup() {
        if (ControllTivi::_instance) ControllTivi::_instance->closeGroupOf(this);
    }
};

ControllTivi* ControllTivi::_instance = nullptr;

ControllTivi* ControllTivi::share() { return engine::Singletons::instance(_instance); }

bool ControllTivi::isNavigationOn() { return Config::KEY_NAVIGATION; }

ControllTivi::ControllTivi() = default;

ControllTivi::~ControllTivi() {
    if (_following) engine::Director::getInstance()->getScheduler()->unschedule(kFollowKey, this);
    if (_ring) _ring->leave();
}

void ControllTivi::forwardKeysOf(engine::Node* node) {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        share()->onKeyPressed(code, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, node);
}

void ControllTivi::registerController(engine::Node* owner) {
    if (!isNavigationOn() || !owner) return;
    Group& group = _groups[_nextGroupId++];
    group.mark = GroupOwnerMark::create();
    owner->addChild(group.mark);
    startFollowing();
}

void ControllTivi::pushButton(int direction, Widget* button, const Widget::TouchCallback& callback) {
    Group* group = lastGroup();
    if (!group || (!button && !callback)) return;
    group->keys.buttons[direction].emplace_back(engine::RefPtr<Widget>(button), callback);
}

void ControllTivi::registerPopup(engine::Node* owner, std::initializer_list<Widget*> buttons, Widget* start, Widget* back) {
    if (!isNavigationOn()) return;
    registerController(owner);
    for (Widget* button : buttons)
        if (button) pushButton(keyOf(KeyCode::KEY_NONE), button, nullptr);
    if (back) pushButton(keyOf(KeyCode::KEY_BACK), back, nullptr);
    setStartButton([start] { return start; });
}

void ControllTivi::setStartButton(std::function<Widget*()> chooser) {
    if (Group* group = lastGroup()) group->chooseStart = std::move(chooser);
}

void ControllTivi::setCurrentButton(Widget* button) {
    for (auto& [id, group] : _groups) {
        for (const ButtonEntry& entry : group.keys.buttons[keyOf(KeyCode::KEY_NONE)]) {
            if (entry.first.get() != button) continue;
            group.selected = engine::RefPtr<Widget>(button);
            if (_ring && &group == topGroup() && isShown(button)) _ring->surround(button);
            return;
        }
    }
}

void ControllTivi::clearCurrentGroup() {
    Group* group = topGroup();
    if (!group) return;
    group->keys.buttons.clear();
    group->selected = {};
    if (_ring) _ring->leave();
}

void ControllTivi::selectButtonTop() { selectToward(0.f, 1.f); }
void ControllTivi::selectButtonBot() { selectToward(0.f, -1.f); }
void ControllTivi::selectButtonLeft() { selectToward(-1.f, 0.f); }
void ControllTivi::selectButtonRight() { selectToward(1.f, 0.f); }

void ControllTivi::runCallBack() {
    followSelection();
    Group* group = topGroup();
    if (!group || !group->selected) return;
    for (const ButtonEntry& entry : group->keys.buttons[keyOf(KeyCode::KEY_NONE)]) {
        if (entry.first == group->selected) {
            // The press may close this group's owner, and the group with it.
            const ButtonEntry pressed = entry;
            press(pressed);
            return;
        }
    }
}

void ControllTivi::backGroup() {
    if (Group* group = topGroup()) pressBinding(*group, keyOf(KeyCode::KEY_BACK));
}

Widget* ControllTivi::getCurrentButton() {
    followSelection();
    Group* group = topGroup();
    return group ? group->selected.get() : nullptr;
}

void ControllTivi::onKeyPressed(KeyCode code, engine::Event* /*event*/) {
    if (!isNavigationOn()) return;
    // Backspace is back too (a gamepad's B and a phone's back key arrive as back).
    if (code == KeyCode::KEY_BACKSPACE) code = KeyCode::KEY_BACK;
    Group* group = topGroup();
    if (!group) return;
    if (code == KeyCode::KEY_BACK) {
        backGroup();
        return;
    }
    if (pressBinding(*group, keyOf(code))) return;
    switch (code) {
        case KeyCode::KEY_UP_ARROW: selectButtonTop(); break;
        case KeyCode::KEY_DOWN_ARROW: selectButtonBot(); break;
        case KeyCode::KEY_LEFT_ARROW: selectButtonLeft(); break;
        case KeyCode::KEY_RIGHT_ARROW: selectButtonRight(); break;
        case KeyCode::KEY_ENTER:
        case KeyCode::KEY_DPAD_CENTER: runCallBack(); break;
        default: break;
    }
}

ControllTivi::Group* ControllTivi::topGroup() {
    for (auto it = _groups.rbegin(); it != _groups.rend(); ++it)
        if (it->second.mark->isRunning()) return &it->second;
    return nullptr;
}

ControllTivi::Group* ControllTivi::lastGroup() { return _groups.empty() ? nullptr : &_groups.rbegin()->second; }

void ControllTivi::closeGroupOf(const GroupOwnerMark* mark) {
    for (auto it = _groups.begin(); it != _groups.end(); ++it) {
        if (it->second.mark != mark) continue;
        // The ring, perhaps on a button of the owner that is going, moves at the next frame.
        _groups.erase(it);
        return;
    }
}

void ControllTivi::selectToward(float dx, float dy) {
    followSelection();
    Group* group = topGroup();
    if (!group || !group->selected) return;
    const engine::Vec2 from = centreOf(group->selected.get());
    Widget* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const ButtonEntry& entry : group->keys.buttons[keyOf(KeyCode::KEY_NONE)]) {
        Widget* button = entry.first.get();
        if (button == group->selected.get() || !isReachable(button)) continue;
        const engine::Vec2 offset = centreOf(button) - from;
        const float ahead = offset.x * dx + offset.y * dy;
        const float sideways = std::abs(offset.x * dy - offset.y * dx);
        if (ahead <= 0.f) continue;
        const float score = ahead + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = button;
        }
    }
    if (!best) return;
    scrollIntoView(best);
    setCurrentButton(best);
}

bool ControllTivi::pressBinding(Group& group, int key) {
    auto bound = group.keys.buttons.find(key);
    if (bound == group.keys.buttons.end()) return false;
    // A copy: the press may close the group.
    const std::vector<ButtonEntry> entries = bound->second;
    for (const ButtonEntry& entry : entries) {
        if (entry.first ? !isShown(entry.first.get()) : !entry.second) continue;
        if (entry.first) {
            press(entry);
        } else {
            entry.second(nullptr, Widget::TouchEventType::ENDED);
        }
        return true;
    }
    return false;
}

void ControllTivi::followSelection() {
    Group* group = topGroup();
    if (!group) {
        if (_ring) _ring->leave();
        return;
    }
    // A new starting button (a phase of the table began, a page turned) takes the selection as
    // soon as it shows; a selection that is no longer shown goes back to the start.
    Widget* start = group->chooseStart ? group->chooseStart() : nullptr;
    if (start != group->lastStart && isShown(start)) {
        group->lastStart = start;
        group->selected = engine::RefPtr<Widget>(start);
    } else if (!isShown(group->selected.get())) {
        group->selected = engine::RefPtr<Widget>(isShown(start) ? start : firstShown(*group));
    }
    Widget* selected = group->selected.get();
    if (!_ring) return;
    if (!isShown(selected)) {
        _ring->leave();
    } else if (_ring->getParent() != selected) {
        _ring->surround(selected);
    }
}

Widget* ControllTivi::firstShown(Group& group) {
    for (const ButtonEntry& entry : group.keys.buttons[keyOf(KeyCode::KEY_NONE)])
        if (isShown(entry.first.get())) return entry.first.get();
    return nullptr;
}

void ControllTivi::startFollowing() {
    if (!_ring) _ring = engine::RefPtr<FocusRing>(FocusRing::create());
    if (_following) return;
    _following = true;
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { followSelection(); }, this, 0.f, false,
                                                              kFollowKey);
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
