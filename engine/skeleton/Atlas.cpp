/*
 * Reads the atlas text line by line into a map of regions by name, carrying the current page and
 * region from line to line. Each region starts with both bits set in missing, an xy or size line
 * clears its own, and a bit left at the end fails the parse.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/base/Create.h"

#include <cstdio>
#include <sstream>

namespace engine {

namespace {

// The carriage return is trimmed too, so files with Windows line endings read alike.
std::string trimmed(const std::string& line) {
    size_t begin = line.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    size_t end = line.find_last_not_of(" \t\r");
    return line.substr(begin, end - begin + 1);
}

// The spaces in the format match any amount of white space, none included: " 2,4" and "2 , 4" both
// give 2 and 4.
bool readPair(const std::string& value, float& first, float& second) {
    return std::sscanf(value.c_str(), "%f , %f", &first, &second) == 2;
}

}  // namespace

Atlas* Atlas::createFromText(const std::string& text) { return createAutoreleased<Atlas>(&Atlas::parse, text); }

bool Atlas::parse(const std::string& text) {
    std::istringstream lines(text);
    std::string line, page, regionName;
    // What each region still lacks: its place (bit 1) and its size (bit 2).
    std::map<std::string, int> missing;
    bool startOfPage = true;
    while (std::getline(lines, line)) {
        std::string content = trimmed(line);
        if (content.empty()) {
            startOfPage = true;
            regionName.clear();
            continue;
        }
        size_t colon = content.find(':');
        // Asked before the colon is considered, so a page name may contain one.
        if (startOfPage) {
            page = content;
            startOfPage = false;
        } else if (colon == std::string::npos) {
            regionName = content;
            _regions[regionName].page = page;
            missing[regionName] = 3;
        } else if (!regionName.empty()) {
            std::string key = trimmed(content.substr(0, colon));
            // Other keys of a region are skipped unread. Lines of the page itself do not get here,
            // as no region is named yet.
            if (key != "xy" && key != "size") continue;
            float a = 0.f, b = 0.f;
            if (!readPair(content.substr(colon + 1), a, b)) return false;
            Region& region = _regions[regionName];
            if (key == "xy") {
                region.rect.origin = Vec2(a, b);
                missing[regionName] &= ~1;
            } else {
                region.rect.size = Size(a, b);
                // After size alone, 3 becomes 1: the place is still lacking.
                missing[regionName] &= ~2;
            }
        }
    }
    if (page.empty()) return false;
    for (const auto& entry : missing)
        if (entry.second) return false;
    return true;
}

const Atlas::Region* Atlas::findRegion(const std::string& name) const {
    auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : &found->second;
}

}  // namespace engine
