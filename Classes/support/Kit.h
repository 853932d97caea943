#pragma once

#include <string>

// Start-up helpers of the game.
class Kit {
public:
    // The screen's shape class: the visible area's long side over its short side, snapped to
    // 1.777, 1.666, 1.6, 1.5 or 1.333 when it lies in one of their bands, else the ratio itself.
    // The launch picks the tablet resources when this is exactly 1.333f.
    static float getRatio();
    // Adds every sprite sheet that the list file names in its "plish" array to the sprite-frame
    // cache, in order. An unreadable list preloads nothing; entries that are not text are skipped.
    // Why the list cannot be read (missing, not a JSON object: what and where); empty when it was.
    static std::string loadResource(const std::string& path);
};
