#pragma once

#include <string>

namespace web {

// The writable folder of a page lives in memory and is mirrored in the browser's IndexedDB: the
// page loads it before the game starts, and every write the game makes there is copied back at
// once, so a reload or a closed tab finds the save file, its last good copy and the settings.
class WebStorage {
public:
    // The folder the page mounted over IndexedDB.
    static const char* folder();
    // Copies each later write below the folder to IndexedDB.
    static void mirrorWrites();
};

}  // namespace web
