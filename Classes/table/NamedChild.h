#pragma once

#include <string>

#include "engine/scene/Node.h"

// The direct child of `parent` with that name, as the type the table expects of it; null when
// there is none or it is of another type.
template <typename T = engine::Node>
T* namedChild(const engine::Node* parent, const std::string& name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}
