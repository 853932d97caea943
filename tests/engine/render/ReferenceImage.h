#pragma once

#include <string>

namespace engine {
class Image;
}

namespace testing_support {

// Compares a rendered frame with the committed reference picture NAME.png in
// tests/data/engine/render. A pixel matches when each of its four channels is within
// kChannelTolerance of the reference; the frame matches when no more than kMismatchShare of its
// pixels differ (glyph edges may move by a shade between font renderer versions). On a mismatch
// the frame is written beside the reference as NAME.actual.png and the result says where it is.
// With BLACKJACK_UPDATE_REFERENCES=1 in the environment the frame becomes the new reference.
struct ReferenceComparison {
    bool matches = false;
    std::string message;
};

constexpr int kChannelTolerance = 12;
constexpr double kMismatchShare = 0.005;

ReferenceComparison compareWithReference(const engine::Image& frame, const std::string& name);

}  // namespace testing_support
