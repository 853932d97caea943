#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Pixels of a target from left and top (included) to right and bottom (excluded).
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
    long area() const { return isEmpty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
    bool overlaps(const PixelRect& o) const {
        return !isEmpty() && !o.isEmpty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool holds(const PixelRect& o) const {
        return o.isEmpty() || (left <= o.left && top <= o.top && o.right <= right && o.bottom <= bottom);
    }
    PixelRect unitedWith(const PixelRect& o) const;
    PixelRect intersectedWith(const PixelRect& o) const;
    bool operator==(const PixelRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// The part of a picture to draw again, as a few rectangles that never overlap: drawing a frame
// clipped to each of them in turn puts every pixel of the region through the frame once.
class DamageRegion {
public:
    // More rectangles than this are merged, the pair that adds the least area first: each costs
    // a pass over the frame's batches.
    static constexpr size_t kMaxRectangles = 4;

    // Adds the pixels, merged with every rectangle they overlap into one that holds both.
    void add(const PixelRect& pixels);
    bool overlaps(const PixelRect& pixels) const;
    // True when one of the rectangles holds all of `pixels`.
    bool holds(const PixelRect& pixels) const;
    long area() const;
    bool isEmpty() const { return _rectangles.empty(); }
    const std::vector<PixelRect>& getRectangles() const { return _rectangles; }

private:
    void mergeClosestPair();

    std::vector<PixelRect> _rectangles;
};

}  // namespace engine
