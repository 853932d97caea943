#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Create.h"

namespace engine::ui {
class Text;
}

// Counts a text widget's money text ("4,850") from one amount to another over a duration: every
// frame shows the amount reached so far as the money text, so the count reads like the balance it
// ends on, digit groups and all.
class MoneyCount : public engine::ActionInterval {
public:
    // An autoreleased action.
    static MoneyCount* create(float duration, int from, int to);
    bool init(float duration, int from, int to);

    MoneyCount* clone() const override;
    // Counts from `to` back to `from`.
    MoneyCount* reverse() const override;
    void update(float time) override;

protected:
    MoneyCount() = default;

private:
    int _from = 0;
    int _to = 0;
    friend struct engine::Create;
};
