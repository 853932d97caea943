/*
 * Compares rendered frames with PNG pictures in the test data folder and supplies the offscreen
 * renderer that draws them. A comparison loads the reference, checks the size, then counts pixels
 * without a close enough partner and weighs that count against an allowed share. A failing frame
 * is saved beside its reference for inspection, and an environment variable switches the whole
 * comparison to writing references instead. Frames can also be shrunk first by averaging blocks.
 */
#include "support/ReferenceImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/Image.h"
#include "engine/render/OffscreenRenderer.h"

namespace testing_support {

namespace {
bool updatingReferences() {
    const char* flag = std::getenv("BLACKJACK_UPDATE_REFERENCES");
    // Only the exact value "1" turns updating on; "0", "true" or an empty value leave it off.
    return flag && std::strcmp(flag, "1") == 0;
}

// Read without FileUtils, so a test's search paths cannot pick another file of the same name.
bool readPicture(const std::string& path, engine::Image& into) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing file yields no bytes and so counts as unreadable, just like a broken picture.
    return !bytes.empty() && into.initWithImageData(bytes.data(), bytes.size());
}

int channelDistance(uint8_t a, uint8_t b) { return a > b ? a - b : b - a; }

int distance(const engine::Image::Pixel& a, const engine::Image::Pixel& b) {
    // The largest channel difference counts, not the sum: (10, 20, 30, 255) against (12, 15, 30,
    // 255) gives 5.
    return std::max(
        {channelDistance(a.r, b.r), channelDistance(a.g, b.g), channelDistance(a.b, b.b), channelDistance(a.a, b.a)});
}

// The pixels of `picture` with no pixel of `other` within the tolerance's shift and channels.
// `worst` grows to the largest difference found at the same place.
size_t unmatchedPixels(const engine::Image& picture, const engine::Image& other, const ReferenceTolerance& tolerance,
                       int& worst) {
    size_t unmatched = 0;
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            const engine::Image::Pixel pixel = picture.getPixel(x, y);
            // Measured at the same position before any shift is tried, so it can be large even
            // when every pixel finds a match.
            worst = std::max(worst, distance(pixel, other.getPixel(x, y)));
            bool matched = false;
            // A shift of 1 tries up to 9 positions, a shift of 0 just the pixel's own; the search
            // ends at the first match.
            for (int dy = -tolerance.shift; dy <= tolerance.shift && !matched; ++dy)
                for (int dx = -tolerance.shift; dx <= tolerance.shift && !matched; ++dx)
                    matched = distance(pixel, other.getPixel(x + dx, y + dy)) <= tolerance.channel;
            if (!matched) ++unmatched;
        }
    }
    return unmatched;
}
}  // namespace

ReferenceComparison compareWithReference(const engine::Image& frame, const std::string& stem,
                                         const ReferenceTolerance& tolerance) {
    const std::string path = std::string(BLACKJACK_TEST_DATA) + "/" + stem;
    const std::string reference = path + ".png";
    const std::string actual = path + ".actual.png";
    if (updatingReferences()) {
        // A frame left by an earlier failure would be out of date beside the new reference.
        std::filesystem::remove(actual);
        bool saved = frame.saveToFile(reference);
        return {saved, saved ? "reference written: " + reference : "cannot write " + reference};
    }

    engine::Image* expected = engine::Image::create();
    ReferenceComparison result;
    if (!readPicture(reference, *expected)) {
        // This and the size branch leave the result as not matching, so the frame is saved below
        // in these cases too.
        result.message = "no reference picture " + reference + " (BLACKJACK_UPDATE_REFERENCES=1 makes it)";
    } else if (expected->getWidth() != frame.getWidth() || expected->getHeight() != frame.getHeight()) {
        result.message = "frame is " + std::to_string(frame.getWidth()) + "x" + std::to_string(frame.getHeight()) +
                         ", reference " + std::to_string(expected->getWidth()) + "x" + std::to_string(expected->getHeight());
    } else {
        int worst = 0;
        size_t differing = unmatchedPixels(frame, *expected, tolerance, worst);
        // With a shift, one direction is not enough. If a one-pixel line is only in the reference,
        // each frame pixel there finds background next to it and nothing is unmatched; going from
        // the reference to the frame, the line's pixels find no partner. The larger count is used,
        // not the sum.
        if (tolerance.shift > 0) differing = std::max(differing, unmatchedPixels(*expected, frame, tolerance, worst));
        const size_t pixels = static_cast<size_t>(frame.getWidth()) * frame.getHeight();
        // The allowance is rounded down: 1280x720 has 921600 pixels, so a share of 0.001 allows
        // 921. A share of 0 allows none.
        result.matches = differing <= static_cast<size_t>(pixels * tolerance.mismatchShare);
        result.message = std::to_string(differing) + " of " + std::to_string(pixels) + " pixels differ by more than " +
                         std::to_string(tolerance.channel) + " within " + std::to_string(tolerance.shift) +
                         " pixels (largest difference in place " + std::to_string(worst) + ")";
    }
    if (result.matches) {
        // Clears the frame saved by an earlier failure now that the picture matches.
        std::filesystem::remove(actual);
    } else {
        frame.saveToFile(actual);
        result.message += "; frame written to " + actual;
    }
    return result;
}

engine::Image* quarterSize(const engine::Image& frame) {
    constexpr int kBlock = 4;
    // Pixels beyond the last whole block are dropped: a width of 1283 gives 320 and ignores the
    // last 3 columns.
    const int width = frame.getWidth() / kBlock, height = frame.getHeight() / kBlock;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A block adds up to at most 16 * 255 = 4080 per channel, which overflows a byte, so
            // the sums are ints.
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < kBlock; ++dy)
                for (int dx = 0; dx < kBlock; ++dx) {
                    const engine::Image::Pixel p = frame.getPixel(x * kBlock + dx, y * kBlock + dy);
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                }
            // Rows are packed without padding, 4 bytes a pixel: at width 320, pixel (2, 1) starts
            // at byte (320 + 2) * 4 = 1288.
            uint8_t* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Integer division rounds down, so a sum of 4079 becomes 254.
            for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>(sum[c] / (kBlock * kBlock));
        }
    engine::Image* small = engine::Image::create();
    small->initWithRawData(std::move(rgba), width, height);
    return small;
}

// Only the frame size follows the arguments; the design size stays 1280x720, so scenes keep their
// layout at any output size.
std::unique_ptr<engine::OffscreenRenderer> drawOffscreen(int width, int height) {
    auto* director = engine::Director::getInstance();
    director->getOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    director->getOpenGLView()->setDesignResolutionSize(1280.f, 720.f, engine::ResolutionPolicy::NO_BORDER);
    std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::create(width, height);
    // The director gets a plain pointer while the caller owns the renderer, which must therefore
    // live as long as frames are drawn with it. If creation fails, null is returned and the
    // director's renderer is left alone, though the view has already been resized.
    if (renderer) director->setRenderer(renderer.get());
    return renderer;
}

}  // namespace testing_support
