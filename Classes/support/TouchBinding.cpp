/*
 * Puts a listener on a widget that passes on one chosen touch phase and drops the others; the
 * overload by name looks the child up first.
 */
#include "support/TouchBinding.h"

#include <utility>

#include "table/NamedChild.h"

engine::ui::Widget* bindTouch(engine::ui::Widget* widget, TouchPhase phase, TouchHandler handler) {
    if (!widget) return nullptr;
    // The closure keeps the handler for later touches.
    widget->addTouchEventListener([phase, handler = std::move(handler)](engine::Ref* sender, TouchPhase reached) {
        if (reached == phase) handler(sender, reached);
    });
    return widget;
}

engine::ui::Widget* bindTouch(const engine::Node* parent, const std::string& name, TouchPhase phase, TouchHandler handler) {
    return bindTouch(namedChild<engine::ui::Widget>(parent, name), phase, std::move(handler));
}
