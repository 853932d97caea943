#pragma once

#include <cmath>

namespace engine::json {

// A rapidjson writer (Writer or PrettyWriter) that writes a non-finite number as null. The plain
// writers refuse one and stop, leaving the text cut off in the middle of a member; the parser
// refuses a number too big for a double, but a value the program computes can still be one.
template <typename Base>
class FiniteWriter : public Base {
public:
    using Base::Base;
    bool Double(double value) { return std::isfinite(value) ? Base::Double(value) : Base::Null(); }
};

}  // namespace engine::json
