#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {
class Node;
}

// The ordered list of handlers waiting for named replies from the Android side. The pair
// (group, name) is unique in it; order is registration order, except that a removal moves the
// last registration into the freed place.
class ReplyRegistry {
public:
    using Handler = std::function<void(engine::Node* target, const engine::Value& params)>;

    struct Registration {
        std::string group;
        std::string name;
        Handler handler;
        engine::Node* target;  // handed unchanged to the handler; may be null
    };

    // Replaces a registration of the same group and name; the new one goes to the end.
    void add(const std::string& group, const std::string& name, Handler handler, engine::Node* target);
    void remove(const std::string& group, const std::string& name);
    void removeGroup(const std::string& group);
    void clear() { _registrations.clear(); }

    // Runs the first registration of this name, whatever its group, on a copy, so a handler may
    // remove or replace its own registration. Returns false when no registration has the name.
    bool dispatch(const std::string& name, const engine::Value& params) const;

    const std::vector<Registration>& registrations() const { return _registrations; }

private:
    void removeAt(size_t index);

    std::vector<Registration> _registrations;
};
