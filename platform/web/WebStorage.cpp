#include "platform/web/WebStorage.h"

#include <emscripten.h>

#include "engine/platform/FileUtils.h"

namespace web {

namespace {

// The page's storage object (index.html) copies the folder to IndexedDB, one copy at a time, and
// once more when writes came in during a copy.
EM_JS(void, persistWritableFolder, (), { Module.storage.persist(); });

}  // namespace

const char* WebStorage::folder() { return "/persistent"; }

void WebStorage::mirrorWrites() {
    const std::string below = std::string(folder()) + "/";
    engine::FileUtils::getInstance()->setWriteListener([below](const std::string& path) {
        if (path.compare(0, below.size(), below) == 0) persistWritableFolder();
    });
}

}  // namespace web
