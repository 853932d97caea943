#include "platform/desktop/BrowserOpener.h"

#include <emscripten.h>

namespace desktop {

namespace {

// A new tab that cannot reach back into the game's page.
EM_JS(void, openTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });

}  // namespace

void openWebAddress(const std::string& url) {
    if (isWebAddress(url)) openTab(url.c_str());
}

}  // namespace desktop
