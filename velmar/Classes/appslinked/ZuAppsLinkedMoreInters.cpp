#include "appslinked/ZuAppsLinkedMoreInters.h"

#include "appslinked/ZuAppsLinked.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "log/Zulog.h"

ZuAppsLinkedMoreInters* ZuAppsLinkedMoreInters::create() { return engine::createAutoreleased<ZuAppsLinkedMoreInters>(); }

bool ZuAppsLinkedMoreInters::init() { return false; }

void ZuAppsLinkedMoreInters::onKeyReleased(int keyCode) {
    // Pressing may remove the layer from the screen; it stays alive until the log line is written.
    const engine::RefPtr<ZuAppsLinkedMoreInters> alive = this;
    if (keyCode == KEY_LEFT || keyCode == BUTTON_LEFT) left();
    else if (keyCode == KEY_RIGHT || keyCode == BUTTON_RIGHT) right();
    else if (keyCode == KEY_PRESS || keyCode == BUTTON_PRESS) press();
    Zulog::d("index %d", _choice);
}

void ZuAppsLinkedMoreInters::left() {
    _choice = 1 - _choice;
    animation();
}

void ZuAppsLinkedMoreInters::right() {
    _choice = 1 - _choice;
    animation();
}

void ZuAppsLinkedMoreInters::press() {
    if (_choice == 0) {
        removeFromParent();
        return;
    }
    // The right item stands for the app at the stored index; acting on it is left to a layer
    // that the game does not create.
    ZuAppsLinked::getInstance()->getAppDataAt(_appIndex);
}

void ZuAppsLinkedMoreInters::animation() {
    for (engine::Node* item : {_leftItem, _rightItem}) {
        if (!item) continue;
        item->stopAllActions();
        item->setScale(1.f);
    }
    engine::Node* chosen = _choice == 0 ? _leftItem : _rightItem;
    if (!chosen) return;
    auto* pulse = engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.05f), engine::ScaleTo::create(0.2f, 0.95f));
    chosen->runAction(engine::RepeatForever::create(pulse));
}
