/*
 * Checks an XML reader that accepts element names beginning with a digit, which XML itself
 * forbids. Such names are rewritten in the text before tinyxml2 parses it, and nameOf gives back
 * the name as written. The tests cover that round trip, the text that must pass through untouched,
 * and input that yields no root.
 */
#include <gtest/gtest.h>

#include "support/DigitNameXml.h"

namespace {

// Reads names through nameOf, because an element's own Name() holds the rewritten form where the
// name began with a digit.
std::vector<std::string> childNames(const tinyxml2::XMLElement& parent) {
    std::vector<std::string> names;
    for (const tinyxml2::XMLElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        names.push_back(DigitNameXml::nameOf(*child));
    }
    return names;
}

TEST(DigitNameXmlTest, ElementNamesMayBeginWithADigit) {
    DigitNameXml document;
    // Names with leading underscores stand beside the digit ones to show that they aren't mistaken
    // for rewritten names and shortened.
    document.parse("<root><500 icon=\"a.png\"/><25></25><x1/><_under/><__two/><_5/><a:b/></root>");
    ASSERT_NE(document.root(), nullptr);
    EXPECT_EQ(childNames(*document.root()), (std::vector<std::string>{"500", "25", "x1", "_under", "__two", "_5", "a:b"}));
    EXPECT_STREQ(document.root()->FirstChildElement()->Attribute("icon"), "a.png");
}

TEST(DigitNameXmlTest, NamesThatAreFineStayAsWritten) {
    const std::string text = "<root><_under/><__two/><_5 n=\"_6\"/><x1>_7</x1><\xc3\xa9t\xc3\xa9/></root>";
    EXPECT_EQ(DigitNameXml::escapeNames(text), text);
    DigitNameXml document;
    document.parse(text);
    ASSERT_NE(document.root(), nullptr);
    EXPECT_STREQ(document.root()->FirstChildElement()->Name(), "_under");
    EXPECT_NE(document.root()->FirstChildElement("_5"), nullptr);
    EXPECT_NE(document.root()->FirstChildElement("\xc3\xa9t\xc3\xa9"), nullptr);
}

TEST(DigitNameXmlTest, OnlyTagNamesAreRewritten) {
    // Digits follow an opening bracket in the comment, the quoted value and the CDATA, and the
    // other value holds a closing bracket that doesn't end its tag.
    const std::string text = "<?xml version=\"1.0\"?><!-- <1 is not a tag --><r a=\"x>1\" b='<2'><![CDATA[<3>]]>4 &lt;5</r>";
    std::string escaped = DigitNameXml::escapeNames(text);
    EXPECT_EQ(escaped, text);

    DigitNameXml document;
    document.parse(text);
    ASSERT_NE(document.root(), nullptr);
    EXPECT_STREQ(document.root()->Attribute("a"), "x>1");
    // GetText returns the first text node only, here the CDATA, without the text after it.
    EXPECT_STREQ(document.root()->GetText(), "<3>");
}

// A comment's or instruction's end is looked for after its whole opening: the "-->" inside
// "<!--->" and the "?>" inside "<?>" belong to the opening, and the markup goes on past them.
TEST(DigitNameXmlTest, MarkupWhoseEndOverlapsItsOpeningRunsToItsRealEnd) {
    for (const std::string text : {"<r><!---><1/>--><2/></r>", "<r><?><1/>?><2/></r>", "<r><?x?><2/></r>",
                                   "<r><!----><2/></r>", "<r><![CDATA[]]><2/></r>"}) {
        SCOPED_TRACE(text);
        const std::string escaped = DigitNameXml::escapeNames(text);
        // Nothing before this point is rewritten, so the position must not move. Where the text
        // has no such name, both searches find nothing and agree.
        EXPECT_EQ(escaped.find("<1"), text.find("<1")) << "no name inside the markup is rewritten";
        EXPECT_EQ(escaped.find("<2"), std::string::npos) << "the element after it is";
    }
}

TEST(DigitNameXmlTest, BrokenTextHasNoRoot) {
    // Empty text, text without an element, elements left open and a name beginning with a hyphen.
    for (const char* text : {"", "plain text", "<root><1>", "<-bad/>"}) {
        DigitNameXml document;
        document.parse(text);
        EXPECT_EQ(document.root(), nullptr) << text;
    }
}

}  // namespace
