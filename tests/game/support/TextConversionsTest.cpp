/*
 * Pins down the text forms in which numbers and switches are read and written: text that cannot be
 * read gives zero or false instead of an error, and each type is written in one fixed form.
 */
#include <gtest/gtest.h>

#include "support/TextConversions.h"

namespace {

TEST(TextConversionsTest, IntegersReadTheirLeadingDigits) {
    // Leading blanks and a sign are accepted and reading stops at the first character that does
    // not fit, so "1,000" gives 1 and "3.9" gives 3.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"12abc", 12}, {"abc", 0}, {"-7", -7}, {"+5", 5}, {"  42", 42}, {"1,000", 1}, {"3.9", 3},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(strToInt(text), value);
        EXPECT_EQ(strTo<int>(text), value);
    }
    EXPECT_EQ(strTo<unsigned int>("12"), 12u);
    EXPECT_EQ(strTo<unsigned long long>("12"), 12ull);
}

TEST(TextConversionsTest, FloatsReadAsTheCLibraryDoes) {
    const std::pair<const char*, float> cases[] = {
        {"", 0.f}, {"abc", 0.f}, {"1.5x", 1.5f}, {"-0.25", -0.25f}, {"150", 150.f}};
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_FLOAT_EQ(strTo<float>(text), value);
    }
}

// The match is exact, in case and blanks too.
TEST(TextConversionsTest, OnlyFourWordsAreTrue) {
    for (const char* text : {"yes", "Yes", "true", "True"}) EXPECT_TRUE(strTo<bool>(text)) << text;
    for (const char* text : {"", "TRUE", "YES", "1", "no", "y", " yes"}) EXPECT_FALSE(strTo<bool>(text)) << text;
}

// Two decimals are rounded, so 2/3 becomes "0.67". 1e30f has 31 digits before the point; the point
// and two decimals make 34 characters.
TEST(TextConversionsTest, NumbersAreWrittenInTheProgramsForms) {
    EXPECT_EQ(intToStr(-42), "-42");
    EXPECT_EQ(toStr<int>(7), "7");
    EXPECT_EQ(toStr<unsigned int>(7u), "7");
    EXPECT_EQ(floatToStr(0.5f), "0.50");
    EXPECT_EQ(floatToStr(2.0f / 3), "0.67");
    EXPECT_EQ(toStr<float>(150.f), "150.00");
    EXPECT_EQ(floatToStr2(0.5f), "0.500000");
    EXPECT_EQ(toStr<bool>(true), "yes");
    EXPECT_EQ(toStr<bool>(false), "no");
    EXPECT_EQ(toStr<std::string>("as is"), "as is");
    EXPECT_EQ(strTo<std::string>("as is"), "as is");
    // Values far beyond any balance still print whole.
    EXPECT_EQ(floatToStr(1e30f).size(), 34u);
}

}  // namespace
