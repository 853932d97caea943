#include <gtest/gtest.h>

#include "support/JsonUtils.h"
#include "support/ValueJsonStringVisitor.h"

using engine::Value;
using engine::ValueMap;

namespace {

// The game's toolkit writes JSON the Android side and the server can read back.
TEST(JsonUtilsTest, NullAndQuotesAreWrittenAsJson) {
    EXPECT_EQ(JsonUtils::toJsonString(ValueMap{{"k", Value()}}), R"({"k":null})");
    ValueJsonStringVisitor visitor;
    visitor.visit(Value("a\"b"));
    EXPECT_EQ(visitor.getResult(), R"("a\"b")");
    EXPECT_EQ(JsonUtils::getValueMapFromJsonString(R"({"n":3000000000})").at("n"), Value(-1294967296));
}

}  // namespace
