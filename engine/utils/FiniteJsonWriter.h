#pragma once

#include <cmath>

namespace engine::json {

// A rapidjson writer (Writer or PrettyWriter) that writes a non-finite number as null. The plain
// writers refuse one and stop, leaving the text cut off in the middle of a member; a number too
// big for a double reads as infinity, so outside data can hold one.
template <typename Base>
class FiniteWriter : public Base {
public:
    using Base::Base;
    bool Double(double value) { return std::isfinite(value) ? Base::Double(value) : Base::Null(); }
};

}  // namespace engine::json
