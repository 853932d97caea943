/*
 * Animates a number inside a text. startWithTarget reads the starting number, then each update
 * blends it toward `_to` and rewrites the whole text.
 */
#include "table/ActionText.h"

#include <cassert>

#include "engine/base/Create.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"
#include "support/TextConversions.h"

using namespace engine;

ActionText* ActionText::create(float duration, float to, bool isInteger, const std::string& prefix,
                               const std::string& suffix) {
    return engine::createAutoreleased<ActionText>(duration, to, isInteger, prefix, suffix);
}

bool ActionText::init(float duration, float to, bool isInteger, const std::string& prefix, const std::string& suffix) {
    if (!initWithDuration(duration)) return false;
    _to = to;
    _isInteger = isInteger;
    _prefix = prefix;
    _suffix = suffix;
    return true;
}

// `_from` is not carried over, since the copy reads its own when it starts.
ActionText* ActionText::clone() const { return create(_duration, _to, _isInteger, _prefix, _suffix); }

ActionText* ActionText::reverse() const { return create(_duration, _from, _isInteger, _prefix, _suffix); }

LabelProtocol* ActionText::text() const {
    auto* label = dynamic_cast<LabelProtocol*>(_target);
    assert(label && "label1");
    return label;
}

void ActionText::startWithTarget(Node* target) {
    // The base call must come first: it sets `_target`, which text() reads.
    ActionInterval::startWithTarget(target);
    _from = strTo<float>(text()->getString());
}

void ActionText::update(float time) {
    // `time` is the elapsed fraction of the duration. From 100 to 201 at 0.5 the value is 150.5,
    // shown as "150" (the cast drops the fraction) or "150.50".
    float value = _from + (_to - _from) * time;
    std::string number = _isInteger ? toStr<int>(static_cast<int>(value)) : toStr<float>(value);
    text()->setString(_prefix + number + _suffix);
}
