/*
 * Feeds custom JSON strings to roundsBetween and expects the count they name, or 1 when they hold
 * no usable one.
 */
#include <gtest/gtest.h>

#include "table/InterstitialPacing.h"

namespace {

TEST(InterstitialPacingTest, OnlyAnIntegerOfAtLeastOneSpacesTheInterstitialsOut) {
    const struct {
        const char* customJson;
        int rounds;
    } cases[] = {
        {"", 1},
        {"{}", 1},
        {R"({"intersEveryRounds":3})", 3},
        {R"({"intersEveryRounds":1})", 1},
        {R"({"intersEveryRounds":0})", 1},
        {R"({"intersEveryRounds":-2})", 1},
        {R"({"intersEveryRounds":2.5})", 1},
        {R"({"intersEveryRounds":3.0})", 1},
        {R"({"intersEveryRounds":"3"})", 1},
        {R"({"intersEveryRounds":true})", 1},
        {R"({"intersEveryRounds":4294967295})", 1},
        {R"({"intersEveryRounds":[3]})", 1},
    };
    // 4294967295 exceeds a 32-bit int and 3.0 is written as a real number, so both give 1. The
    // streamed JSON names the failing case.
    for (const auto& c : cases) EXPECT_EQ(InterstitialPacing::roundsBetween(c.customJson), c.rounds) << c.customJson;
}

}  // namespace
