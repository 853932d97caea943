#include "table/TableBalance.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "support/Factory.h"
#include "table/Money.h"
#include "table/MoneyCount.h"
#include "table/NamedChild.h"

namespace {

// Above the hands and the results, below the pop-ups.
constexpr int kReadoutZOrder = 100;
constexpr int kCountTag = 0x7ab1;
constexpr int kShowTag = 0x7ab2;
// The count runs while the payout's chips fly to the balance, and is over before a split round's
// next result (half a second after this one).
constexpr float kCountDuration = 0.45f;

}  // namespace

void TableBalance::attach(engine::Node* tableRoot) {
    _root = Factory::share()->getNodeCSB("cos/table_balance.csb");
    if (!_root) return;
    _amount = namedChild<engine::ui::Text>(_root, "table_balance_text");
    _root->setVisible(false);
    tableRoot->addChild(_root, kReadoutZOrder);
}

void TableBalance::setShown(bool shown, float delay) {
    if (!_root) return;
    _root->stopActionByTag(kShowTag);
    if (!shown || delay <= 0.f) {
        _root->setVisible(shown);
        return;
    }
    _root->setVisible(false);
    auto* showing = engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(), nullptr);
    showing->setTag(kShowTag);
    _root->runAction(showing);
}

bool TableBalance::isShown() const { return _root && _root->isVisible(); }

void TableBalance::show(int chips) {
    if (!_amount) return;
    _amount->stopActionByTag(kCountTag);
    _amount->setString(convertToMoney(chips));
}

void TableBalance::countUp(int from, int to) {
    if (!_amount) return;
    show(from);
    if (from == to) return;
    auto* count = MoneyCount::create(kCountDuration, from, to);
    count->setTag(kCountTag);
    _amount->runAction(count);
}
