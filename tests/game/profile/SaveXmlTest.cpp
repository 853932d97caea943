/*
 * Checks the key and value store itself: how it creates its file, turns typed values into text and
 * back, and treats missing, empty, repeated and oddly spelled entries. Most tests go through the
 * store and then look at LoadAll or at the raw file, which shows details the getters hide. A test
 * that needs its own file writes it before the first call of store(), because that call opens it.
 * The last test swaps in a subclass to show which setters pass through overridable ones.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "game/profile/SaveFileFixture.h"

namespace {

using Entries = std::map<std::string, std::string>;

class SaveXmlTest : public SaveFileTest {
protected:
    // Asks for the instance on each call instead of keeping a pointer, since destroyInstance and
    // setDelegate replace the object.
    SaveXml* store() { return SaveXml::getInstance(); }
};

TEST_F(SaveXmlTest, FirstUseCreatesAnEmptyRootWithTheDeclaration) {
    ASSERT_NE(store(), nullptr);
    EXPECT_EQ(SaveXml::getXMLFilePath(), _folder.saveFilePath());
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(readSaveFile().c_str()), tinyxml2::XML_SUCCESS);
    ASSERT_NE(document.FirstChild()->ToDeclaration(), nullptr);
    EXPECT_STREQ(document.FirstChild()->Value(), R"(xml version="1.0" encoding="UTF-8")");
    ASSERT_NE(document.RootElement(), nullptr);
    EXPECT_STREQ(document.RootElement()->Name(), "ko_rel");
    // The root starts without a single child, not even a comment or blank text.
    EXPECT_EQ(document.RootElement()->FirstChild(), nullptr);
    EXPECT_TRUE(store()->LoadAll().empty());
}

TEST_F(SaveXmlTest, SettingAKeyAgainReplacesItsTextInPlace) {
    store()->setIntegerForKey("a", 5);
    store()->setStringForKey("later", "x");
    // Writing "a" after "later" tells replacement from removal and appending, which would put "a"
    // last.
    store()->setIntegerForKey("a", 7);

    tinyxml2::XMLDocument document;
    document.Parse(readSaveFile().c_str());
    const tinyxml2::XMLElement* first = document.RootElement()->FirstChildElement();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->Name(), "a");
    EXPECT_STREQ(first->GetText(), "7");
    EXPECT_STREQ(first->NextSiblingElement()->Name(), "later");
    // No third element: the second write of "a" left no duplicate behind.
    EXPECT_EQ(first->NextSiblingElement()->NextSiblingElement(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("a", 0), 7);
}

// Each row stores one text and reads it back through every typed getter.
struct TypedReadCase {
    // Only the exact text "true" is true. Numbers are read from the front as far as they go and
    // integers drop the fraction: "12abc" gives 12, "-3.75" gives -3, and "abc" gives 0, not the
    // default.
    const char* text;
    bool asBool;
    int asInteger;
    double asDouble;
};

TEST_F(SaveXmlTest, TypedGettersConvertTheStoredText) {
    const TypedReadCase cases[] = {
        {"true", true, 0, 0.0},      {"false", false, 0, 0.0},   {"yes", false, 0, 0.0},      {"1", false, 1, 1.0},
        {"0.500000", false, 0, 0.5}, {"12abc", false, 12, 12.0}, {"-3.75", false, -3, -3.75}, {"abc", false, 0, 0.0},
    };
    for (const TypedReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        store()->setStringForKey("v", c.text);
        // The default is the opposite of the expected answer, and 9 below is in no row, so a
        // getter that fell back to its default would be caught.
        EXPECT_EQ(store()->getBoolForKey("v", !c.asBool), c.asBool);
        EXPECT_EQ(store()->getIntegerForKey("v", 9), c.asInteger);
        EXPECT_DOUBLE_EQ(store()->getDoubleForKey("v", 9.0), c.asDouble);
        EXPECT_FLOAT_EQ(store()->getFloatForKey("v", 9.f), static_cast<float>(c.asDouble));
        EXPECT_EQ(store()->getStringForKey("v", "default"), c.text);
    }
}

TEST_F(SaveXmlTest, TypedSettersWriteTheirTextForms) {
    store()->setBoolForKey("b", true);
    store()->setBoolForKey("f", false);
    store()->setIntegerForKey("i", -42);
    store()->setDoubleForKey("d", 0.5);
    store()->setFloatForKey("g", 0.25f);
    store()->setStringForKey("s", "<a & \"b\">");
    // Floating point values are written with six decimals, and markup characters come back as they
    // were given.
    EXPECT_EQ(
        store()->LoadAll(),
        (Entries{{"b", "true"}, {"d", "0.500000"}, {"f", "false"}, {"g", "0.250000"}, {"i", "-42"}, {"s", "<a & \"b\">"}}));
    EXPECT_TRUE(store()->getBoolForKey("b", false));
    // Reading a fraction as an integer stops at the point, so "0.500000" gives 0 and not the
    // default 9.
    EXPECT_EQ(store()->getIntegerForKey("d", 9), 0);
}

TEST_F(SaveXmlTest, MissingKeysReadTheirDefaultsAndLeaveTheFileAlone) {
    store()->setIntegerForKey("present", 1);
    std::string before = readSaveFile();
    EXPECT_EQ(store()->getIntegerForKey("missing", 42), 42);
    EXPECT_EQ(store()->getStringForKey("missing"), "");
    EXPECT_FALSE(store()->getBoolForKey("missing"));
    // A null key reads as a missing one, and setting or deleting with it does nothing.
    EXPECT_EQ(store()->getIntegerForKey(nullptr, 3), 3);
    store()->setIntegerForKey(nullptr, 5);
    store()->setStringForKey(nullptr, "x");
    store()->deleteValueForKey(nullptr);
    store()->deleteValueForKey("missing");
    // Compares the raw text, so even a rewrite that only changed the spelling would show.
    EXPECT_EQ(readSaveFile(), before);
}

TEST_F(SaveXmlTest, AnEmptyValueIsAnEntryWithoutText) {
    store()->setStringForKey("s", "");
    // The entry exists, as LoadAll shows, but without text the getters answer with their defaults,
    // here "x" and 4.
    EXPECT_EQ(store()->getStringForKey("s", "x"), "x");
    EXPECT_EQ(store()->getIntegerForKey("s", 4), 4);
    EXPECT_EQ(store()->LoadAll(), (Entries{{"s", ""}}));
    store()->setStringForKey("s", "filled");
    EXPECT_EQ(store()->getStringForKey("s", "x"), "filled");
}

// Values the file spells with character references, and values whose characters the reader does
// not hand back as written: each reads back exactly, before and after another entry is written.
TEST_F(SaveXmlTest, EveryValueSurvivesARewriteOfAnotherEntryExactly) {
    // Each pair is the spelling in the file and the value it stands for; pair number i becomes the
    // entry "k" plus i, so "&#13;x" is k1.
    const std::vector<std::pair<std::string, std::string>> spelled = {
        {"&#65;", "A"}, {"&#13;x", "\rx"}, {"&#32;", " "}, {"a&#9;&#10;b", "a\t\nb"}, {"&lt;&amp;&#x3E;", "<&>"}};
    std::string file = "<ko_rel>";
    for (size_t i = 0; i < spelled.size(); ++i)
        file += "<k" + std::to_string(i) + ">" + spelled[i].first + "</k" + std::to_string(i) + ">";
    writeSaveFile(file + "</ko_rel>");
    ASSERT_NE(store(), nullptr);
    Entries expected;
    for (size_t i = 0; i < spelled.size(); ++i) expected["k" + std::to_string(i)] = spelled[i].second;
    EXPECT_EQ(store()->LoadAll(), expected);

    // Writing an unrelated key rewrites the file, which is where a carriage return or a lone space
    // could be lost.
    store()->setIntegerForKey("other", 1);
    expected["other"] = "1";
    EXPECT_EQ(store()->LoadAll(), expected);
    // The untouched entry keeps its spelling: the reference is not turned into a plain A.
    EXPECT_NE(readSaveFile().find("<k0>&#65;</k0>"), std::string::npos);

    // The same values written by the store read back as they were given.
    const std::vector<std::string> written = {"\r\n", " ", "\t", "a < b & c > d", "&#65;", " two  spaces "};
    // The store has to escape what it writes: "&#65;" given as a value must come back as those
    // five characters, not as A, and "\r\n" must not shrink to "\n".
    for (size_t i = 0; i < written.size(); ++i) store()->setStringForKey(("w" + std::to_string(i)).c_str(), written[i]);
    // Deleting a key forces one more rewrite after the values above were stored.
    store()->deleteValueForKey("other");
    for (size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(store()->getStringForKey(("w" + std::to_string(i)).c_str(), "missing"), written[i]) << i;
    }
    // An entry of the planted file is still exact after all these writes.
    EXPECT_EQ(store()->getStringForKey("k1", ""), "\rx");
}

TEST_F(SaveXmlTest, KeysAreCaseSensitive) {
    store()->setIntegerForKey("Key", 1);
    store()->setIntegerForKey("key", 2);
    EXPECT_EQ(store()->LoadAll(), (Entries{{"Key", "1"}, {"key", "2"}}));
}

TEST_F(SaveXmlTest, DeletingRemovesOnlyThatEntry) {
    store()->setIntegerForKey("a", 1);
    store()->setIntegerForKey("b", 2);
    store()->deleteValueForKey("a");
    EXPECT_EQ(store()->LoadAll(), (Entries{{"b", "2"}}));
}

// A key present twice, or an entry whose comment comes before its text: the reader, the getters
// and the writer all use the same entry and the same text.
TEST_F(SaveXmlTest, ReaderAndWriterAgreeOnWhichEntryAndTextAKeyHas) {
    // Key "a" stands at both ends of the file, so reading the first and changing the last would
    // show at once.
    writeSaveFile("<ko_rel><a>1</a><b><!-- note -->2</b><a>3</a></ko_rel>");
    ASSERT_NE(store(), nullptr);
    EXPECT_EQ(store()->LoadAll(), (Entries{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(store()->getIntegerForKey("a", 0), 1);
    EXPECT_EQ(store()->getIntegerForKey("b", 0), 2);

    store()->setIntegerForKey("a", 5);
    store()->setIntegerForKey("b", 6);
    // Had the writer changed the second "a", the reader would still find 1 here.
    EXPECT_EQ(store()->LoadAll(), (Entries{{"a", "5"}, {"b", "6"}}));
    EXPECT_EQ(store()->getIntegerForKey("a", 0), 5);
    // Replacing the text of "b" leaves the comment inside the entry alone.
    EXPECT_NE(readSaveFile().find("note"), std::string::npos);
}

TEST_F(SaveXmlTest, ARootOfAnotherNameIsUsedAsItIs) {
    writeSaveFile("<other><a>1</a></other>");
    // The new entry joins the existing root; the file is not taken for damaged because of its
    // name.
    store()->setIntegerForKey("b", 2);
    EXPECT_EQ(store()->LoadAll(), (Entries{{"a", "1"}, {"b", "2"}}));
}

TEST_F(SaveXmlTest, AFileThatCannotBeCreatedGivesNoStoreUntilItCan) {
    // A plain file where the writable folder should be makes the save file impossible to create.
    std::string blocked = _folder.path() + "blocked";
    std::ofstream(blocked) << "in the way";
    engine::FileUtils::getInstance()->setWritablePath(blocked);
    SaveXml::destroyInstance();
    EXPECT_EQ(SaveXml::getInstance(), nullptr);
    // Asked twice, because a failed opening must not leave a half-made store for the next caller.
    EXPECT_EQ(SaveXml::getInstance(), nullptr);

    // The same path turns from a file into a folder, and the next call succeeds without another
    // destroyInstance.
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    ASSERT_NE(SaveXml::getInstance(), nullptr);
    EXPECT_TRUE(SaveXml::isXMLFileExist());
}

// A store that rewrites the text forms; the bool and float setters must follow it.
class TaggingSaveXml : public SaveXml {
public:
    void setStringForKey(const char* key, const std::string& value) override { SaveXml::setStringForKey(key, "s:" + value); }
    void setDoubleForKey(const char* key, double value) override {
        // Names the base class so that the text skips the override above: 0.25 becomes "d:25", not
        // "s:d:25".
        SaveXml::setStringForKey(key, "d:" + std::to_string(static_cast<int>(value * 100)));
    }
};

TEST_F(SaveXmlTest, BoolAndFloatGoThroughTheOverridableSetters) {
    // Opens the regular store first, which creates the file before the delegate takes over.
    ASSERT_NE(store(), nullptr);
    SaveXml::setDelegate(new TaggingSaveXml());
    store()->setBoolForKey("b", true);
    store()->setFloatForKey("f", 0.25f);
    store()->setIntegerForKey("i", 3);
    // The bool was tagged by the string setter and the float by the double setter, while the
    // integer's plain "3" shows that it does not pass through the string setter.
    EXPECT_EQ(store()->LoadAll(), (Entries{{"b", "s:true"}, {"f", "d:25"}, {"i", "3"}}));
}

}  // namespace
