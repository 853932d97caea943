#pragma once

#include <string>

namespace engine {

// Anything that shows a line of text: labels and text widgets. Tools that read or check what a
// screen says (the scenario runner, node dumps) ask for this instead of knowing every text type.
class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

}  // namespace engine
