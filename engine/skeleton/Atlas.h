#pragma once

#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// The pictures a skeleton wears, as regions of texture pages. The text form: a page starts with
// the texture's file name on a line of its own, followed by "key: value" lines of the page; a
// region starts with its name on a line of its own, followed by indented "xy: X, Y" and
// "size: W, H" lines. Blank lines separate pages.
class Atlas : public Ref {
public:
    struct Region {
        std::string page;
        Rect rect;
    };

    // Autoreleased; null when the text names no page or a region lacks its place or size.
    static Atlas* createFromText(const std::string& text);

    // Null when the atlas has no region of that name.
    const Region* findRegion(const std::string& name) const;
    size_t getRegionCount() const { return _regions.size(); }

private:
    Atlas() = default;
    bool parse(const std::string& text);

    std::map<std::string, Region> _regions;
    friend struct Create;
};

}  // namespace engine
