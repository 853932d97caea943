/*
 * Decides whether a rendered frame is close enough to a stored PNG, or stores the frame as the new
 * PNG when the environment asks for it. A comparison first needs a readable reference of the same
 * size, then counts the pixels that are too far off. The .actual.png file beside the reference is
 * there to show a failing frame, so updates and matches delete it.
 */
#include "ReferenceImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "RenderTestData.h"
#include "engine/platform/Image.h"

namespace testing_support {

namespace {
bool updatingReferences() {
    const char* flag = std::getenv("BLACKJACK_UPDATE_REFERENCES");
    return flag && std::strcmp(flag, "1") == 0;
}

// Read without FileUtils, so a test's search paths cannot pick another file of the same name.
bool readPicture(const std::string& path, engine::Image& into) {
    // A file that cannot be opened yields no bytes, so missing and empty files both end in false.
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !bytes.empty() && into.initWithImageData(bytes.data(), bytes.size());
}

int channelDistance(uint8_t a, uint8_t b) { return a > b ? a - b : b - a; }
}  // namespace

ReferenceComparison compareWithReference(const engine::Image& frame, const std::string& name) {
    const std::string reference = engineTestData("render/" + name + ".png");
    const std::string actual = engineTestData("render/" + name + ".actual.png");
    if (updatingReferences()) {
        std::filesystem::remove(actual);
        bool saved = frame.saveToFile(reference);
        return {saved, saved ? "reference written: " + reference : "cannot write " + reference};
    }

    engine::Image* expected = engine::Image::create();
    ReferenceComparison result;
    if (!readPicture(reference, *expected)) {
        result.message = "no reference picture " + reference + " (BLACKJACK_UPDATE_REFERENCES=1 makes it)";
    } else if (expected->getWidth() != frame.getWidth() || expected->getHeight() != frame.getHeight()) {
        result.message = "frame is " + std::to_string(frame.getWidth()) + "x" + std::to_string(frame.getHeight()) +
                         ", reference " + std::to_string(expected->getWidth()) + "x" +
                         std::to_string(expected->getHeight());
    } else {
        // Equal sizes were established above, so one index can walk both RGBA buffers, four bytes
        // to a pixel.
        const auto& a = frame.getData();
        const auto& b = expected->getData();
        size_t differing = 0;
        int worst = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            int distance = 0;
            // A pixel is as far off as its worst channel: differences of 3, 0, 13 and 0 give 13,
            // which is over the limit of 12.
            for (size_t c = 0; c < 4; ++c) distance = std::max(distance, channelDistance(a[i + c], b[i + c]));
            worst = std::max(worst, distance);
            if (distance > kChannelTolerance) ++differing;
        }
        const size_t pixels = a.size() / 4;
        // A 160 x 120 frame has 19200 pixels, so up to 96 may differ.
        result.matches = differing <= static_cast<size_t>(pixels * kMismatchShare);
        result.message = std::to_string(differing) + " of " + std::to_string(pixels) +
                         " pixels differ by more than " + std::to_string(kChannelTolerance) +
                         " (largest difference " + std::to_string(worst) + ")";
    }
    if (result.matches) {
        std::filesystem::remove(actual);
    } else {
        frame.saveToFile(actual);
        result.message += "; frame written to " + actual;
    }
    return result;
}

}  // namespace testing_support
