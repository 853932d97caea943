/*
 * Pins down how the variant type Value converts, prints, copies and compares. A table drives the
 * scalar conversions, with each row checked through the whole set of scalar getters. The remaining
 * tests cover container access, where const and mutable getters behave differently on a value of
 * another type, as well as copy, move, equality and the text description.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

using engine::Value;
using engine::ValueMap;
using engine::ValueMapIntKey;
using engine::ValueVector;

namespace {

// One table row: a value and what its getters should return. Float and byte have no column because
// the loop derives them from asDouble and asInt.
struct Conversion {
    Value value;
    int asInt;
    unsigned int asUnsigned;
    double asDouble;
    bool asBool;
    std::string asString;
};

}  // namespace

TEST(ValueTest, ScalarConversionsFollowTheNumericRules) {
    // Signed and real sources differ on negatives: the int -7 wraps to 4294967289 as unsigned,
    // while -3.9 and the string "  -12" clamp to 0. The unsigned 4000000000 wraps to -294967296 as
    // int. Among the strings, "", "0" and "false" are false; "abc" is true although its number is
    // 0.
    const Conversion table[] = {
        {Value(), 0, 0, 0.0, false, ""},
        {Value(static_cast<unsigned char>(200)), 200, 200, 200.0, true, "200"},
        {Value(-7), -7, static_cast<unsigned int>(-7), -7.0, true, "-7"},
        {Value(0), 0, 0, 0.0, false, "0"},
        {Value(4000000000u), static_cast<int>(4000000000u), 4000000000u, 4e9, true, "4000000000"},
        {Value(2.5f), 2, 2, 2.5, true, "2.5"},
        {Value(-3.9), -3, 0, -3.9, true, "-3.9"},
        {Value(0.1), 0, 0, 0.1, true, "0.1"},
        // Out of range saturates rather than wrapping.
        {Value(1e20), INT_MAX, UINT_MAX, 1e20, true, "1e+20"},
        {Value(true), 1, 1, 1.0, true, "true"},
        {Value(false), 0, 0, 0.0, false, "false"},
        // Strings read their leading number, as atoi/atof do.
        {Value("42abc"), 42, 42, 42.0, true, "42abc"},
        {Value("  -12"), -12, 0, -12.0, true, "  -12"},
        {Value("3.75"), 3, 3, 3.75, true, "3.75"},
        {Value("abc"), 0, 0, 0.0, true, "abc"},
        {Value("99999999999"), INT_MAX, UINT_MAX, 99999999999.0, true, "99999999999"},
        {Value("0"), 0, 0, 0.0, false, "0"},
        {Value("false"), 0, 0, 0.0, false, "false"},
        {Value(""), 0, 0, 0.0, false, ""},
        {Value(std::string("true")), 0, 0, 0.0, true, "true"},
        // Containers as scalars are zero / empty.
        {Value(ValueVector{Value(5)}), 0, 0, 0.0, false, ""},
        {Value(ValueMap{{"a", Value(5)}}), 0, 0, 0.0, false, ""},
        {Value(ValueMapIntKey{{1, Value(5)}}), 0, 0, 0.0, false, ""},
    };
    for (const Conversion& row : table) {
        // Adds the value's description to a failure message, since the rows share the same
        // expectation lines.
        SCOPED_TRACE(row.value.getDescription());
        EXPECT_EQ(row.value.asInt(), row.asInt);
        EXPECT_EQ(row.value.asUnsignedInt(), row.asUnsigned);
        EXPECT_DOUBLE_EQ(row.value.asDouble(), row.asDouble);
        EXPECT_FLOAT_EQ(row.value.asFloat(), static_cast<float>(row.asDouble));
        // The byte keeps the low 8 bits of the int result, so -7 gives 249 and a saturated INT_MAX
        // gives 255.
        EXPECT_EQ(row.value.asByte(), static_cast<unsigned char>(row.asInt));
        EXPECT_EQ(row.value.asBool(), row.asBool);
        EXPECT_EQ(row.value.asString(), row.asString);
    }
}

TEST(ValueTest, RealNumbersPrintShortAndReadBackExactly) {
    // The list includes a fraction with no exact binary form, a number near the float maximum, the
    // smallest subnormal and 2 to the 24th. The comparison is exact, so text with too few digits
    // fails.
    for (float number : {0.1f, 1.0f / 3.0f, -2.0f, 3.4e38f, 1e-45f, 16777216.0f}) {
        std::string text = Value(number).asString();
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), number) << text;
    }
    for (double number : {0.1, 1.0 / 3.0, -2.0, 1.7e308, 5e-324, 123456789.125}) {
        std::string text = Value(number).asString();
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), number) << text;
    }
    // A float must be printed at float precision; widened to double first, 0.1f would show as
    // 0.10000000149011612.
    EXPECT_EQ(Value(0.1f).asString(), "0.1");
    EXPECT_EQ(Value(3.0).asString(), "3");
}

TEST(ValueTest, ConstContainerAccessOnOtherTypesIsEmpty) {
    // These are const so that the read-only getters are chosen. On a mismatched type those return
    // an empty container and leave the value as it is.
    const Value number(3);
    const Value vector(ValueVector{Value(1)});
    EXPECT_TRUE(number.asValueVector().empty());
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asIntKeyMap().empty());
    EXPECT_TRUE(vector.asValueMap().empty());
    EXPECT_EQ(vector.asValueVector().size(), 1u);
    EXPECT_TRUE(Value::Null.asValueMap().empty());
}

TEST(ValueTest, NullFillsInPlaceAsAContainer) {
    Value settings;
    // Mutable access turns a null value into an empty container of the requested kind, so it can
    // be filled without being assigned first.
    settings.asValueMap()["volume"] = Value(0.5f);
    Value scores;
    scores.asValueVector().push_back(Value(21));
    Value byRound;
    byRound.asIntKeyMap()[3] = Value("bust");

    EXPECT_EQ(settings.getType(), Value::Type::MAP);
    EXPECT_EQ(settings.asValueMap().at("volume"), Value(0.5f));
    EXPECT_EQ(scores.getType(), Value::Type::VECTOR);
    EXPECT_EQ(scores.asValueVector().at(0).asInt(), 21);
    EXPECT_EQ(byRound.getType(), Value::Type::INT_KEY_MAP);
    EXPECT_EQ(byRound.asIntKeyMap().at(3).asString(), "bust");
}

TEST(ValueTest, MutableContainerAccessOnAScalarIsAMistake) {
    Value number(3);
    // Expects the assertion to end the process in debug builds. With NDEBUG defined, the macro
    // merely runs the statement and does not expect a death.
    EXPECT_DEBUG_DEATH(number.asValueMap(), "does not hold a map");
}

TEST(ValueTest, CopiesAreDeepAndMovesEmptyTheSource) {
    Value original(ValueMap{{"hand", Value(ValueVector{Value(10), Value(11)})}});
    Value copy = original;
    // Changes a vector nested two levels down, so a copy that shared inner containers would show
    // three cards in the original too.
    copy.asValueMap()["hand"].asValueVector().push_back(Value(2));
    EXPECT_EQ(original.asValueMap().at("hand").asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap().at("hand").asValueVector().size(), 3u);

    Value moved = std::move(copy);
    // Reading the moved-from value is deliberate: a move has to leave the source null, not just in
    // some unspecified state.
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(moved.asValueMap().at("hand").asValueVector().size(), 3u);
}

TEST(ValueTest, AssigningAPartOfItselfKeepsThePart) {
    Value nested(ValueVector{Value(ValueMap{{"bet", Value(25)}})});
    // The source lives inside the destination, so releasing the old vector before taking the new
    // content would destroy what is being assigned.
    nested = nested.asValueVector()[0];
    EXPECT_EQ(nested.asValueMap().at("bet").asInt(), 25);

    Value moved(ValueVector{Value("kept")});
    // The same overlap for move assignment: the element has to be taken out before its container
    // goes away.
    moved = std::move(moved.asValueVector()[0]);
    EXPECT_EQ(moved, Value("kept"));
}

TEST(ValueTest, EqualityNeedsTheSameTypeAndContent) {
    EXPECT_EQ(Value(), Value::Null);
    // Equality does no numeric conversion: 1 as int, unsigned and double are three different
    // values, although asInt() gives 1 for each.
    EXPECT_NE(Value(1), Value(1u));
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1.0f), Value(1.0));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_NE(Value(false), Value());
    // The order of insertion does not count for maps, whereas the order of elements does for
    // vectors below.
    EXPECT_EQ(Value(ValueMap{{"a", Value(1)}, {"b", Value(2)}}), Value(ValueMap{{"b", Value(2)}, {"a", Value(1)}}));
    EXPECT_NE(Value(ValueMap{{"a", Value(1)}}), Value(ValueMap{{"a", Value(2)}}));
    EXPECT_NE(Value(ValueVector{Value(1), Value(2)}), Value(ValueVector{Value(2), Value(1)}));
    // Two empty containers of different kinds still differ, because the type is compared as well
    // as the content.
    EXPECT_NE(Value(ValueVector{}), Value(ValueMap{}));
}

TEST(ValueTest, DescriptionShowsNestedContentInKeyOrder) {
    Value value(ValueMap{{"b", Value()}, {"a", Value(ValueVector{Value(1), Value("x"), Value(true)})}});
    EXPECT_EQ(value.getDescription(), R"({"a": [1, "x", true], "b": null})");
    // Integer keys are sorted as numbers, so 2 comes before 10; sorted as text, 10 would come
    // first.
    Value byKey(ValueMapIntKey{{10, Value(1.5)}, {2, Value(false)}});
    EXPECT_EQ(byKey.getDescription(), "{2: false, 10: 1.5}");
}
