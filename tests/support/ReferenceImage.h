#pragma once

#include <memory>
#include <string>

namespace engine {
class Image;
class OffscreenRenderer;
}  // namespace engine

namespace testing_support {

// How far a frame may stray from its reference. A pixel matches when some reference pixel at most
// `shift` pixels away (in x and y) has each of its four channels within `channel` of it, and,
// with a shift, the same holds the other way round; the frame matches when no more than
// `mismatchShare` of its pixels do not. A share leaves room for glyph edges that move by a shade
// between font renderer versions; a shift for parts placed on half pixels. Keep both as small as
// the picture allows: a missing rule line is only a few hundred pixels.
struct ReferenceTolerance {
    int channel = 12;
    double mismatchShare = 0.005;
    int shift = 0;
};

struct ReferenceComparison {
    bool matches = false;
    std::string message;
};

// Compares a rendered frame with the committed reference picture STEM.png, where `stem` is a path
// below tests/data without its extension ("engine/render/labels"). On a mismatch the frame is
// written beside the reference as STEM.actual.png (git-ignored) and the message says where.
// With BLACKJACK_UPDATE_REFERENCES=1 in the environment the frame becomes the new reference.
ReferenceComparison compareWithReference(const engine::Image& frame, const std::string& stem,
                                         const ReferenceTolerance& tolerance = {});

// The frame at a quarter of its width and height, each pixel the average of a 4 x 4 block, so a
// whole screen can be kept as a small reference (1280x720 becomes 320x180). Autoreleased.
engine::Image* quarterSize(const engine::Image& frame);

// Makes the director draw frames of `width` x `height` offscreen, the 1280 x 720 design fitted
// as the game fits it (NO_BORDER); drawing uses the renderer for as long as it lives. Null when
// it cannot be made.
std::unique_ptr<engine::OffscreenRenderer> drawOffscreen(int width, int height);

}  // namespace testing_support
