/*
 * Tests the conversion between JSON text and engine values in both directions. Two tables pair a
 * single JSON member with its value and a value with its text; the remaining tests cover repeated
 * keys, wrong shapes, deep nesting, files and a round trip. Reading reports failure by an empty
 * container, so a caller cannot tell bad text from an empty document.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>

#include <rapidjson/document.h>

#include "json/ZuJsonUtils.h"
#include "support/EngineFixture.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

struct ParseCase {
    const char* member;  // the JSON text of member "a"
    Value expected;
};

class ZuJsonParseMember : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ZuJsonParseMember, ConvertsToTheVariantValue) {
    ValueMap map = ZuJsonUtils::getValueMapFromJsonString(std::string("{\"a\":") + GetParam().member + "}");
    // The key has to be there even when its value is null, as for 5000000000, and at() below needs
    // it.
    ASSERT_EQ(map.count("a"), 1u) << GetParam().member;
    EXPECT_EQ(map.at("a").getType(), GetParam().expected.getType()) << GetParam().member;
    EXPECT_EQ(map.at("a"), GetParam().expected) << GetParam().member;
}

// Integers from 2147483648 to 4294967295 wrap into the negative range: 3000000000 minus 4294967296
// is -1294967296. Beyond that, or below -2147483648, the member becomes null instead of wrapping.
// A string ends at its first zero character, so s, zero, t gives s. A number with a point or an
// exponent is a double even when whole.
INSTANTIATE_TEST_SUITE_P(
    Table, ZuJsonParseMember,
    ::testing::Values(ParseCase{"3000000000", Value(-1294967296)}, ParseCase{"4294967295", Value(-1)},
                      ParseCase{"5000000000", Value()}, ParseCase{"-2147483648", Value(INT_MIN)},
                      ParseCase{"-2147483649", Value()}, ParseCase{"7", Value(7)}, ParseCase{"2.0", Value(2.0)},
                      ParseCase{"1e2", Value(100.0)}, ParseCase{"true", Value(true)}, ParseCase{"false", Value(false)},
                      ParseCase{"null", Value()}, ParseCase{R"("s\u0000t")", Value("s")},
                      ParseCase{R"("\u00e9\n")", Value("\xc3\xa9\n")},
                      ParseCase{R"([1,"x",[]])", Value(ValueVector{Value(1), Value("x"), Value(ValueVector{})})},
                      ParseCase{R"({"b":{"c":0.5}})", Value(ValueMap{{"b", Value(ValueMap{{"c", Value(0.5)}})}})}));

TEST(ZuJsonUtilsTest, ARepeatedKeyKeepsItsLastValue) {
    EXPECT_EQ(ZuJsonUtils::getValueMapFromJsonString(R"({"k":1,"k":2})").at("k"), Value(2));
}

TEST(ZuJsonUtilsTest, TextOfAnotherShapeGivesAnEmptyContainer) {
    // Two documents in one text count as garbage, and so does an object cut off halfway; no part
    // of either is returned.
    for (const char* text : {"[1,2]", "42", "\"text\"", "", "garbage", "{\"a\":", "{} {}"})
        EXPECT_TRUE(ZuJsonUtils::getValueMapFromJsonString(text).empty()) << text;
    for (const char* text : {"{\"a\":1}", "42", "", "[1,"})
        EXPECT_TRUE(ZuJsonUtils::getValueVectorFromJsonString(text).empty()) << text;
    EXPECT_EQ(ZuJsonUtils::getValueVectorFromJsonString("[1,\"x\"]"), (ValueVector{Value(1), Value("x")}));
}

// Nesting deep enough to exhaust the stack of a recursive conversion gives the empty container.
TEST(ZuJsonUtilsTest, TooDeeplyNestedTextGivesAnEmptyContainer) {
    const size_t depth = 500'000;
    // The text is well formed, one million brackets, so the empty result comes from its depth and
    // not from a syntax error.
    std::string arrays = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_TRUE(ZuJsonUtils::getValueVectorFromJsonString(arrays).empty());
    // The deep part spoils the whole map; the key a is not kept with a null.
    EXPECT_TRUE(ZuJsonUtils::getValueMapFromJsonString("{\"a\":" + arrays + "}").empty());
}

TEST(ZuJsonUtilsTest, FilesAreReadWholeAndAMissingOneGivesNothing) {
    std::string folder = testing_support::makeTempFolder();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(folder + "map.json") << R"({"customjson":{"offer":true}})";
    std::ofstream(folder + "list.json") << "[1,2]";
    EXPECT_EQ(ZuJsonUtils::getValueMapFromJsonFile(folder + "map.json").at("customjson"),
              Value(ValueMap{{"offer", Value(true)}}));
    EXPECT_EQ(ZuJsonUtils::getValueVectorFromJsonFile(folder + "list.json").size(), 2u);
    EXPECT_TRUE(ZuJsonUtils::getValueMapFromJsonFile(folder + "missing.json").empty());
    EXPECT_TRUE(ZuJsonUtils::getValueVectorFromJsonFile(folder + "missing.json").empty());
    testing_support::removeFolder(folder);
}

struct WriteCase {
    Value value;
    const char* text;
};

class ZuJsonWriteValue : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ZuJsonWriteValue, WritesTheExpectedText) { EXPECT_EQ(ZuJsonUtils::toJsonString(GetParam().value), GetParam().text); }

// A float gets seven decimals and a double sixteen. NaN and infinity have no JSON form and become
// null. An unsigned char is written as a one-character string, with 0xE9 escaped, while UTF-8 text
// in a string passes through as it is. Integer keys turn into quoted text, since JSON keys are
// strings.
INSTANTIATE_TEST_SUITE_P(
    Forms, ZuJsonWriteValue,
    ::testing::Values(WriteCase{Value(), "null"}, WriteCase{Value(-7), "-7"}, WriteCase{Value(4000000000u), "4000000000"},
                      WriteCase{Value(1.5f), "1.5000000"}, WriteCase{Value(0.1), "0.1000000000000000"},
                      WriteCase{Value(-2.0), "-2.0000000000000000"}, WriteCase{Value(std::nan("")), "null"},
                      WriteCase{Value(INFINITY), "null"}, WriteCase{Value(true), "true"}, WriteCase{Value(false), "false"},
                      WriteCase{Value(static_cast<unsigned char>('A')), R"("A")"},
                      WriteCase{Value(static_cast<unsigned char>('"')), R"("\"")"},
                      WriteCase{Value(static_cast<unsigned char>(0xE9)), R"("\u00e9")"},
                      WriteCase{Value("say \"hi\": a\\b"), R"("say \"hi\": a\\b")"},
                      WriteCase{Value("tab\tline\nend\r\x01"), R"("tab\tline\nend\r\u0001")"},
                      WriteCase{Value("caf\xc3\xa9"), "\"caf\xc3\xa9\""}, WriteCase{Value(ValueMap{}), "{}"},
                      WriteCase{Value(ValueVector{}), "[]"}, WriteCase{Value(ValueMap{{"k", Value()}}), R"({"k":null})"},
                      WriteCase{Value(ValueMap{{"q\"", Value(1)}}), R"({"q\"":1})"},
                      WriteCase{Value(engine::ValueMapIntKey{{3, Value("x")}}), R"({"3":"x"})"},
                      WriteCase{Value(ValueVector{Value(1), Value(ValueVector{Value(true)}), Value(ValueMap{})}),
                                "[1,[true],{}]"}));

TEST(ZuJsonUtilsTest, TheContainerFormsWriteTheSameWay) {
    EXPECT_EQ(ZuJsonUtils::toJsonString(std::vector<std::string>{"a", "b\"c"}), R"(["a","b\"c"])");
    EXPECT_EQ(ZuJsonUtils::toJsonString(ValueVector{Value(1), Value()}), "[1,null]");
    EXPECT_EQ(ZuJsonUtils::toJsonString(ValueMap{{"a", Value(ValueVector{})}}), R"({"a":[]})");
}

TEST(ZuJsonUtilsTest, EverythingWrittenParsesBackAsJson) {
    // These entries would break naive quoting: quotes and a colon in a key, JSON inside a string,
    // control characters, and a byte above 127. The explicit length 3 is needed because the
    // controls string starts with a zero byte.
    ValueMap nested{{"null", Value()},
                    {"quote\"and:colon", Value("{\"not\":\"an object\"}")},
                    {"controls", Value(std::string("\x00\x1f\x7f", 3))},
                    {"byte", Value(static_cast<unsigned char>(200))},
                    {"unsigned", Value(4294967295u)},
                    {"float", Value(-0.25f)},
                    {"double", Value(1e300)},
                    {"nan", Value(std::nan(""))},
                    {"intKeys", Value(engine::ValueMapIntKey{{-1, Value(ValueVector{Value(), Value(false)})}})}};
    ValueMap document{{"nested", Value(nested)}, {"list", Value(ValueVector{Value(nested), Value("\\")})}};

    std::string text = ZuJsonUtils::toJsonString(document);
    rapidjson::Document parsed;
    // Without this flag the parser would accept invalid UTF-8, which a raw byte 200 would be.
    parsed.Parse<rapidjson::kParseValidateEncodingFlag>(text.c_str(), text.size());
    ASSERT_FALSE(parsed.HasParseError()) << text;

    ValueMap back = ZuJsonUtils::getValueMapFromJsonString(text);
    const ValueMap& inner = back.at("nested").asValueMap();
    EXPECT_EQ(inner.at("quote\"and:colon"), Value("{\"not\":\"an object\"}"));
    EXPECT_TRUE(inner.at("null").isNull());
    // The text keeps everything up to its first zero byte, as all parsed strings do.
    EXPECT_EQ(inner.at("controls"), Value(""));
    // A lone backslash must be doubled on writing, or it would escape the closing quote.
    EXPECT_EQ(back.at("list").asValueVector().at(1), Value("\\"));
}

}  // namespace
