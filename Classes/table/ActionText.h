#pragma once

#include <string>

#include "engine/actions/ActionInterval.h"

namespace engine {
struct Create;
class LabelProtocol;
}  // namespace engine

// Counts the number a text shows from its current value to a target over a duration, rewriting
// the text every frame as prefix + number + suffix. The starting value is read from the text
// when the action starts, so the text must hold a plain number then: a prefix or digit grouping
// in front ("$ 100", "1,500") reads as 0 or as the digits before the first comma.
// The target must show text: a label or a text widget (anything with the LabelProtocol).
class ActionText : public engine::ActionInterval {
public:
    // An autoreleased action; `isInteger` shows whole numbers, else two decimals.
    static ActionText* create(float duration, float to, bool isInteger, const std::string& prefix,
                              const std::string& suffix);
    bool init(float duration, float to, bool isInteger, const std::string& prefix, const std::string& suffix);

    ActionText* clone() const override;
    // Counts back to where this action started; before it has started that is 0.
    ActionText* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float time) override;

protected:
    ActionText() = default;

private:
    engine::LabelProtocol* text() const;

    bool _isInteger = true;
    float _from = 0.f;
    float _to = 0.f;
    std::string _prefix;
    std::string _suffix;
    friend struct engine::Create;
};
