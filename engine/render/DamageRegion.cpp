/*
 * Collects pixel areas as a short list of rectangles that do not overlap one another. Each add
 * absorbs the rectangles it overlaps; past the limit, the pair whose union wastes least area
 * becomes one. Merging only grows the covered area, so added pixels stay covered.
 */
#include "engine/render/DamageRegion.h"

#include <algorithm>

namespace engine {

PixelRect PixelRect::unitedWith(const PixelRect& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    return PixelRect{std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
}

// Edges are not clamped: spans 0 to 5 and 10 to 15 give left 10, right 5.
PixelRect PixelRect::intersectedWith(const PixelRect& o) const {
    return PixelRect{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
}

void DamageRegion::add(const PixelRect& pixels) {
    if (pixels.isEmpty()) return;
    PixelRect merged = pixels;
    // A merged rectangle is larger and may now overlap rectangles the first pass let be.
    for (auto it = _rectangles.begin(); it != _rectangles.end();) {
        if (it->overlaps(merged)) {
            merged = merged.unitedWith(*it);
            _rectangles.erase(it);
            it = _rectangles.begin();
        } else {
            ++it;
        }
    }
    _rectangles.push_back(merged);
    if (_rectangles.size() > kMaxRectangles) mergeClosestPair();
}

void DamageRegion::mergeClosestPair() {
    size_t first = 0, second = 1;
    long leastAdded = -1;
    for (size_t i = 0; i < _rectangles.size(); ++i)
        for (size_t j = i + 1; j < _rectangles.size(); ++j) {
            // Two 10x10 rectangles side by side with a gap of 10 add 300 - 200 = 100. Disjoint
            // rectangles never give a negative result, so -1 can mean "none yet".
            const long added = _rectangles[i].unitedWith(_rectangles[j]).area() - _rectangles[i].area() -
                               _rectangles[j].area();
            if (leastAdded < 0 || added < leastAdded) {
                leastAdded = added;
                first = i;
                second = j;
            }
        }
    const PixelRect merged = _rectangles[first].unitedWith(_rectangles[second]);
    // The later index goes first, so that `first` still points at its own rectangle.
    _rectangles.erase(_rectangles.begin() + static_cast<long>(second));
    _rectangles.erase(_rectangles.begin() + static_cast<long>(first));
    // The union may overlap other rectangles, so it goes through add again, now with the list one
    // shorter.
    add(merged);
}

bool DamageRegion::overlaps(const PixelRect& pixels) const {
    return std::any_of(_rectangles.begin(), _rectangles.end(), [&](const PixelRect& r) { return r.overlaps(pixels); });
}

// An area covered only by several rectangles together gives false.
bool DamageRegion::holds(const PixelRect& pixels) const {
    return std::any_of(_rectangles.begin(), _rectangles.end(), [&](const PixelRect& r) { return r.holds(pixels); });
}

long DamageRegion::area() const {
    long total = 0;
    for (const PixelRect& r : _rectangles) total += r.area();
    return total;
}

}  // namespace engine
