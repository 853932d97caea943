#pragma once

// Start-up helpers of the game.
class Kit {
public:
    // The screen's shape class: the visible area's long side over its short side, snapped to
    // 1.777, 1.666, 1.6, 1.5 or 1.333 when it lies in one of their bands, else the ratio itself.
    // The launch picks the tablet resources when this is exactly 1.333f.
    static float getRatio();
};
