#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

// One way to wire a button: its touch, at the phase the screen acts on, reaches a handler of the
// `cb_` kind. The table acts as a touch begins, the lobby and the pop-ups as it ends.
using TouchPhase = engine::ui::Widget::TouchEventType;
using TouchHandler = std::function<void(engine::Ref* sender, TouchPhase phase)>;

// Calls `handler` when a touch on `widget` reaches `phase`, in place of any listener it had; a
// missing widget is left alone. Returns the widget, so it can be registered for the keys too.
engine::ui::Widget* bindTouch(engine::ui::Widget* widget, TouchPhase phase, TouchHandler handler);
// The same for the direct child of `parent` with that name, when it is a widget.
engine::ui::Widget* bindTouch(const engine::Node* parent, const std::string& name, TouchPhase phase, TouchHandler handler);
