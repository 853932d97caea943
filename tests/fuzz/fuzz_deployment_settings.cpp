// settings.cfg: every good line applies, and a report names only a line and a known setting,
// never text of the line (which may hold a secret).
#include <regex>

#include "Config.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::regex report("line [0-9]+: (no \"=\"|not a known setting(; [A-Z_]+\\?)?|[A-Z_]+ takes true or false)");
    for (const std::string& problem : Config::applyOverridesFromText(fuzz::text(data, size))) {
        fuzz::check(std::regex_match(problem, report), "a report names a line and a known setting only");
    }
    Config::restoreDefaults();
    return 0;
}
