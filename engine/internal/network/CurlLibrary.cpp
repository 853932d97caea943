/*
 * Loads libcurl at run time and fills a table of its functions. loadCurlLibrary() runs load()
 * once, and load() opens the library, looks up each function with resolve() and then runs the
 * global set-up. The first step that fails ends the sequence and leaves its reason in the text
 * handed to the caller.
 */
#include "engine/internal/network/CurlLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace network {

namespace {

constexpr const char* kLibraryName = CurlLibrary::NAME;

// The pointer type comes from the table's decltype fields, so it follows the curl header built
// against; dlsym itself checks the name and not the signature.
template <typename Function>
bool resolve(void* library, const char* name, Function& function, std::string& why) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) why = std::string(kLibraryName) + " has no " + name;
    return function != nullptr;
}

struct Loaded {
    CurlLibrary functions{};
    bool usable = false;
    std::string why;
};

Loaded load() {
    Loaded loaded;
    // Kept for the process: transfers may run until exit.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror() may return null, and building a string from null is undefined, hence the test.
        const char* error = dlerror();
        loaded.why = "cannot load " + std::string(kLibraryName) + (error ? std::string(": ") + error : std::string());
        return loaded;
    }
    CurlLibrary& f = loaded.functions;
    decltype(&curl_global_init) globalInit = nullptr;
    // The && chain stops at the first missing name, so why names that one and the later table
    // entries stay null. Such a table is never handed out, since usable stays false.
    loaded.usable = resolve(library, "curl_global_init", globalInit, loaded.why) &&
                    resolve(library, "curl_multi_init", f.multi_init, loaded.why) &&
                    resolve(library, "curl_multi_cleanup", f.multi_cleanup, loaded.why) &&
                    resolve(library, "curl_multi_wakeup", f.multi_wakeup, loaded.why) &&
                    resolve(library, "curl_multi_add_handle", f.multi_add_handle, loaded.why) &&
                    resolve(library, "curl_multi_remove_handle", f.multi_remove_handle, loaded.why) &&
                    resolve(library, "curl_multi_perform", f.multi_perform, loaded.why) &&
                    resolve(library, "curl_multi_poll", f.multi_poll, loaded.why) &&
                    resolve(library, "curl_multi_info_read", f.multi_info_read, loaded.why) &&
                    resolve(library, "curl_easy_init", f.easy_init, loaded.why) &&
                    resolve(library, "curl_easy_cleanup", f.easy_cleanup, loaded.why) &&
                    resolve(library, "curl_easy_setopt", f.easy_setopt, loaded.why) &&
                    resolve(library, "curl_easy_getinfo", f.easy_getinfo, loaded.why) &&
                    resolve(library, "curl_easy_strerror", f.easy_strerror, loaded.why) &&
                    resolve(library, "curl_slist_append", f.slist_append, loaded.why) &&
                    resolve(library, "curl_slist_free_all", f.slist_free_all, loaded.why);
    // libcurl's process-wide set-up happens once, before the first transfer thread exists.
    if (loaded.usable && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.usable = false;
        loaded.why = std::string(kLibraryName) + " cannot set itself up";
    }
    return loaded;
}

}  // namespace

const CurlLibrary* loadCurlLibrary(std::string& why) {
    // A function-local static is initialised once, even with concurrent first callers. A failure
    // is kept as well: later calls do not try the library again.
    static const Loaded loaded = load();
    // Overwrites the caller's text on success too, leaving it empty.
    why = loaded.why;
    return loaded.usable ? &loaded.functions : nullptr;
}

}  // namespace network
}  // namespace engine
