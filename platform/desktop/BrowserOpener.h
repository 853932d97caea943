#pragma once

#include <string>

namespace desktop {

// Shows a web address in the user's browser: xdg-open on a desktop, a new tab on the web. Anything
// but an http or https address is ignored: the game opens links that come from the publisher's
// server.
void openWebAddress(const std::string& url);

inline bool isWebAddress(const std::string& url) {
    return url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
}

}  // namespace desktop
