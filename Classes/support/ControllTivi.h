#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace engine {
class Singletons;
class Node;
class Touch;
}  // namespace engine

class FocusRing;

// Playing with a TV remote, a keyboard or a gamepad instead of touch. Each screen and pop-up opens
// a group of its buttons; the group opened last whose owner is on the stage holds the selection,
// shown by the focus ring. Arrow keys move the selection to the nearest button that way, Enter
// (or OK) presses it as a touch at its centre would, and a button may also be bound to a key of
// its own: a shortcut, or back. A key bound to a hidden or out-of-phase button does nothing, just
// as a touch on it would do nothing. When a pop-up leaves the stage its group closes and the
// selection goes back to where it was below.
//
// All of it is behind the KEY_NAVIGATION deployment setting: off, screens open no groups and every
// key is accepted and ignored. The one decision made either way is which way a touch gesture
// points.
class ControllTivi : public engine::Ref {
public:
    enum class CTTrackType {};
    enum class CTSelectActionType {};

    // A registered button and what pressing it calls instead of a touch (empty: a touch). A
    // binding without a button is an action of the key alone (the lobby's back).
    using ButtonEntry = std::pair<engine::RefPtr<engine::ui::Widget>, engine::ui::Widget::TouchCallback>;

    // The buttons of one screen or pop-up, by the key bound to them; KEY_NONE holds the buttons the
    // arrows move between.
    struct CTGroup {
        std::map<int, CTTrackType> trackTypes;
        std::map<int, CTSelectActionType> selectActionTypes;
        std::map<int, std::vector<ButtonEntry>> buttons;
    };

    static ControllTivi* share();
    // The KEY_NAVIGATION setting.
    static bool isNavigationOn();

    // Opens a group for `owner` above every other; it closes when the owner leaves the stage. The
    // operations below fill the group opened last. Nothing happens with navigation off.
    virtual void registerController(engine::Node* owner);
    // Adds `button` to the last group under key `direction` (an EventKeyboard::KeyCode as int;
    // KEY_NONE: a button the arrows reach). With navigation off, nothing.
    virtual void pushButton(int direction, engine::ui::Widget* button, const engine::ui::Widget::TouchCallback& callback);
    // A pop-up's whole group at once: its owner, the buttons the arrows reach (nulls skipped), the
    // one the selection starts on and the one back presses.
    void registerPopup(engine::Node* owner, std::initializer_list<engine::ui::Widget*> buttons, engine::ui::Widget* start,
                       engine::ui::Widget* back);
    // Chooses the button the last group's selection starts on, and goes back to whenever the
    // selected button is no longer shown (a phase of the table ended, a page turned away).
    void setStartButton(std::function<engine::ui::Widget*()> chooser);
    // Selects `button` in the group that holds it.
    virtual void setCurrentButton(engine::ui::Widget* button);
    // Forgets the buttons of the group on top.
    virtual void clearCurrentGroup();
    virtual void selectButtonTop();
    virtual void selectButtonBot();
    virtual void selectButtonLeft();
    virtual void selectButtonRight();
    // Presses the selected button.
    virtual void runCallBack();
    // What back does in the group on top: its back binding, else nothing.
    virtual void backGroup();

    // The selected button of the group on top, if any.
    engine::ui::Widget* getCurrentButton();

    // What the lobby and the table call for every key press.
    void onKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event* event);
    // Sends every key pressed while `node` is running to the instance of share().
    static void forwardKeysOf(engine::Node* node);

    // In the shape of a single-touch listener; nothing registers them yet.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    // A gesture that ends far enough from the centre of the design area selects the button that
    // way, the larger of the two distances deciding (ties go up or down); one near the centre
    // presses the selected button.
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Left on its owner: tells the instance when the owner leaves the stage.
    class GroupOwnerMark;

protected:
    // The game uses the one instance of share(); tests build their own.
    ControllTivi();
    ~ControllTivi() override;

private:
    struct Group {
        CTGroup keys;
        GroupOwnerMark* mark = nullptr;
        engine::RefPtr<engine::ui::Widget> selected;
        std::function<engine::ui::Widget*()> chooseStart;
        // The start last taken, compared only: a change moves the selection.
        const engine::ui::Widget* lastStart = nullptr;
    };

    // The group on top whose owner is on the stage; null when there is none.
    Group* topGroup();
    Group* lastGroup();
    void closeGroupOf(const GroupOwnerMark* mark);
    // Moves the selection of the group on top to the nearest button whose centre lies towards
    // (dx, dy).
    void selectToward(float dx, float dy);
    // Presses the first shown button bound to the key in the group on top; false when none was.
    bool pressBinding(Group& group, int key);
    // Each frame: the selection of the group on top stays on a shown button, and the ring on it.
    void followSelection();
    engine::ui::Widget* firstShown(Group& group);
    void startFollowing();

    std::map<int, Group> _groups;
    int _nextGroupId = 0;
    engine::RefPtr<FocusRing> _ring;
    bool _following = false;
    static ControllTivi* _instance;
    friend class engine::Singletons;
};
