#pragma once

#include <sstream>
#include <string>

#include "engine/base/Value.h"

// Writes values as compact JSON text: no spaces or line breaks, map members in the map's own
// (hash) order, floats with 7 and doubles with 16 digits after the point. Strings and keys are
// escaped as JSON requires and null is written `null`, so everything written reads back as JSON.
class ZuValueJsonStringVisitor {
public:
    ZuValueJsonStringVisitor();

    void visit(const engine::Value& value);
    void visit(const engine::ValueVector& vector);
    void visitMap(const engine::ValueMap& map);
    void visitMap(const engine::ValueMapIntKey& map);

    // Everything visited so far.
    std::string getResult() const { return _stream.str(); }

private:
    template <typename Map>
    void writeObject(const Map& map);
    void writeKey(const std::string& key);
    void writeKey(int key);
    void writeString(const std::string& text);
    template <typename Real>
    void writeReal(Real value, int digits);

    std::ostringstream _stream;
};
