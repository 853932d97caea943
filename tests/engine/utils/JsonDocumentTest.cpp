/*
 * Checks which texts the JSON helpers accept, what they report on refusal and how non-finite
 * numbers are written. Most tests walk a table of texts, parsing each into a fresh rapidjson
 * document so that no case inherits another's values. Parsing and writing meet in the last test,
 * which parses a document, alters it in memory and sends it through the finite writer.
 */
#include "engine/utils/JsonDocument.h"

#include <gtest/gtest.h>

#include <limits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/utils/FiniteJsonWriter.h"

namespace {

// Repeats the opening text, adds the inner value, then repeats the closing text: depth 2 with
// brackets gives [[1]]. An empty closing text leaves the values unclosed. One repeat may open more
// than one level, as the object holding an array does below, so depth counts repeats.
std::string nested(unsigned depth, const char* open, const char* close, const char* inner = "1") {
    std::string text;
    for (unsigned i = 0; i < depth; ++i) text += open;
    text += inner;
    for (unsigned i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonDocumentTest, NestingUpToTheLimitParsesAndDeeperIsRefused) {
    using engine::json::kMaxDepth;
    struct Case {
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {nested(kMaxDepth, "[", "]"), true},
        {nested(kMaxDepth + 1, "[", "]"), false},
        {nested(kMaxDepth, "{\"a\":", "}"), true},
        {nested(kMaxDepth + 1, "{\"a\":", "}"), false},
        {"[" + nested(kMaxDepth, "{\"k\":[", "]}") + "]", false},
        // A reply of the size that crashed the game's launch, and ten times deeper.
        {nested(66'000, "[", "]"), false},
        {nested(1'000'000, "[", "]"), false},
        {nested(1'000'000, "[", ""), false},
    };
    for (const Case& c : cases) {
        // Some texts run to about two million bytes, so a failure shows only the first 40 and the
        // total size.
        SCOPED_TRACE(c.text.substr(0, 40) + " (" + std::to_string(c.text.size()) + " bytes)");
        rapidjson::Document document;
        EXPECT_EQ(engine::json::parse(c.text, document), c.parses);
        // The accepted texts are arrays or objects, so a null document can only mean a refusal. A
        // case whose whole text is null would break this equality.
        EXPECT_EQ(document.IsNull(), !c.parses);
    }
}

TEST(JsonDocumentTest, OnlyOneWholeValueInValidUtf8Parses) {
    // The text with a NUL is built with its length, 9, because a plain literal would stop at the
    // NUL and leave a valid object.
    const std::pair<std::string, bool> cases[] = {
        {"{\"a\":[1,2.5,\"x\",null,true]}", true},
        {"  7 ", true},
        {"", false},
        {"{\"a\":1} trailing", false},
        {"{\"a\":", false},
        {"[1,]", false},
        {"\"\xff\xfe\"", false},
        {"\"\xc3\xa9\"", true},
        {"NaN", false},
        {std::string("{\"a\":1}\0{", 9), false},
        // A surrogate escape needs its partner; a pair is one character.
        {"[\"\\uDDDD\"]", false},
        {"{\"\\uD800\":1}", false},
        {"\"\\uD83D\\uDE00\"", true},
    };
    for (const auto& [text, parses] : cases) {
        SCOPED_TRACE(text);
        rapidjson::Document document;
        EXPECT_EQ(engine::json::parse(text, document), parses);
    }
}

TEST(JsonDocumentTest, ObjectsAreTellApartFromOtherValues) {
    rapidjson::Document document;
    EXPECT_TRUE(engine::json::parseObject("{\"a\":{}}", document));
    EXPECT_TRUE(document["a"].IsObject());
    // Both texts are valid JSON, but one is an array and the other a string that merely looks like
    // an object.
    EXPECT_FALSE(engine::json::parseObject("[{}]", document));
    EXPECT_FALSE(engine::json::parseObject("\"{}\"", document));
    EXPECT_FALSE(engine::json::readObjectFile("/no/such/file.json", document));
}

// A number beyond a double's range would read as infinity and be written back as something else:
// it is an error of the document, at the number's place, and so is every other refusal.
TEST(JsonDocumentTest, RefusalsSayWhatAndWhere) {
    using engine::json::kMaxDepth;
    // Places count from zero. A number is reported at its first character, so 9.1e309 after the
    // eight characters and colon of its key is at byte 9, while the half surrogate is reported
    // just past its string's closing quote. The 128 is written out although the text grows with
    // kMaxDepth, so changing the limit changes that expectation.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"bonus\":9.1e309}", "a number does not fit a double (at byte 9)"},
        {"[1,-1.8e308]", "a number does not fit a double (at byte 3)"},
        {"[1e400]", "a number does not fit a double (at byte 1)"},
        {"[\"\\uDDDD\"]", "a string holds half of a surrogate pair (at byte 9)"},
        {nested(kMaxDepth + 1, "[", "]"), "the values nest too deep (at byte 128)"},
        {"{\"a\":", "Invalid value. (at byte 5)"},
        {std::string("[1]\0 ", 5), "a NUL byte ends the text (at byte 3)"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        rapidjson::Document document;
        std::string why;
        EXPECT_FALSE(engine::json::parse(text, document, &why));
        EXPECT_TRUE(document.IsNull());
        EXPECT_EQ(why, reason);
    }
    // The largest doubles and the smallest still fit.
    rapidjson::Document document;
    // Only overflow is refused: 1e-400 is too small for a double and still parses. The assertion
    // stops the test on failure, because indexing needs an array.
    ASSERT_TRUE(engine::json::parse("[1.7976931348623157e308,-1.79e308,4.9e-324,1e-400]", document));
    EXPECT_EQ(document[0].GetDouble(), 1.7976931348623157e308);
}

TEST(JsonDocumentTest, TheFiniteWriterWritesNonFiniteNumbersAsNull) {
    rapidjson::Document document;
    ASSERT_TRUE(engine::json::parse("{\"bonus\":0,\"small\":0,\"k\":[2.5,1.79e308]}", document));
    // The infinities are set in memory because parsing refuses them.
    document["bonus"].SetDouble(std::numeric_limits<double>::infinity());
    document["small"].SetDouble(-std::numeric_limits<double>::infinity());
    rapidjson::StringBuffer buffer;
    // A plain rapidjson writer fails on a non-finite double by default, which would stop Accept
    // halfway; this one writes null and carries on.
    engine::json::FiniteWriter<rapidjson::Writer<rapidjson::StringBuffer>> writer(buffer);
    EXPECT_TRUE(document.Accept(writer));
    std::string written(buffer.GetString(), buffer.GetSize());
    EXPECT_EQ(written, "{\"bonus\":null,\"small\":null,\"k\":[2.5,1.79e308]}");
}

}  // namespace
