#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace engine {
class Singletons;
class Node;
class Touch;
}  // namespace engine

// The hook for playing with a TV remote or a keyboard. Screens forward their key presses here so
// the hook is in place, but navigation between buttons is not designed yet: every navigation
// operation does nothing. The one decision it makes is which way a touch gesture points.
class ControllTivi : public engine::Ref {
public:
    enum class CTTrackType {};
    enum class CTSelectActionType {};

    using ButtonEntry = std::pair<engine::ui::Widget*, engine::ui::Widget::TouchCallback>;

    struct CTGroup {
        std::map<int, CTTrackType> trackTypes;
        std::map<int, CTSelectActionType> selectActionTypes;
        std::map<int, std::vector<ButtonEntry>> buttons;
    };

    static ControllTivi* share();

    virtual void clearCurrentGroup() {}
    virtual void setCurrentButton(engine::ui::Widget* /*button*/) {}
    virtual void selectButtonTop() {}
    virtual void selectButtonBot() {}
    virtual void selectButtonLeft() {}
    virtual void selectButtonRight() {}
    virtual void runCallBack() {}
    virtual void pushButton(int /*direction*/, engine::ui::Widget* /*button*/,
                            const engine::ui::Widget::TouchCallback& /*callback*/) {}
    virtual void backGroup() {}
    virtual void registerController(engine::Node* /*node*/) {}

    // What the lobby and the table call for every key press; keys are accepted and ignored.
    void onKeyPressed(engine::EventKeyboard::KeyCode /*code*/, engine::Event* /*event*/) {}
    // Sends every key pressed while `node` is running to the instance of share().
    static void forwardKeysOf(engine::Node* node);

    // In the shape of a single-touch listener; nothing registers them yet.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    // A gesture that ends far enough from the centre of the design area selects the button that
    // way, the larger of the two distances deciding (ties go up or down); one near the centre
    // presses the selected button.
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    // The game uses the one instance of share(); tests build their own.
    ControllTivi() = default;

private:
    std::map<int, CTGroup> _groups;
    friend class engine::Singletons;
};
