/*
 * An interval action that rewrites its target's text on each update, from the share of the
 * duration that has passed.
 */
#include "table/MoneyCount.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "table/Money.h"

MoneyCount* MoneyCount::create(float duration, int from, int to) {
    return engine::createAutoreleased<MoneyCount>(duration, from, to);
}

bool MoneyCount::init(float duration, int from, int to) {
    if (!initWithDuration(duration)) return false;
    _from = from;
    _to = to;
    return true;
}

MoneyCount* MoneyCount::clone() const { return create(_duration, _from, _to); }

MoneyCount* MoneyCount::reverse() const { return create(_duration, _to, _from); }

void MoneyCount::update(float time) {
    auto* text = dynamic_cast<engine::ui::Text*>(_target);
    if (!text) return;
    // Taken in double, so the difference of two int amounts cannot overflow; from 1000 to 2000, a
    // time of 0.25 gives 1250.
    const double reached = _from + (static_cast<double>(_to) - _from) * time;
    text->setString(convertToMoney(static_cast<int>(std::lround(reached))));
}
