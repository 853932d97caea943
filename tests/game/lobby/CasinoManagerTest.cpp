/*
 * Loads casino catalogues from XML test files and checks the order, the fields, the chips and the
 * handling of odd indices, repeated loads and unreadable files. Each test starts with an empty
 * catalogue of its own, and loadData() has to succeed before an index gives an entry.
 */
#include <map>

#include <gtest/gtest.h>

#include "game/support/GameTestData.h"
#include "lobby/CasinoManager.h"
#include "support/TextConversions.h"

namespace {

// A catalogue of its own for each test; the game's one is loaded once for the process.
class FreshCasinoManager : public CasinoManager {};

class CasinoManagerTest : public ::testing::Test {
protected:
    // The catalogue is reference counted: `new` gives the fixture one reference, and this gives it
    // back.
    ~CasinoManagerTest() override { _catalogue->release(); }
    FreshCasinoManager* _catalogue = new FreshCasinoManager();
};

TEST_F(CasinoManagerTest, LoadsEveryCasinoInFileOrderWithItsFields) {
    _catalogue->loadData(gameTestData("menu_data.xml"));
    std::vector<CasinoData*> casinos = _catalogue->getData();
    // Stops the test here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(casinos.size(), 4u);
    // This is not name order, in which "777" would come first and "paris" last.
    EXPECT_EQ(casinos[0]->name, "paris");
    EXPECT_EQ(casinos[1]->name, "7seas");
    EXPECT_EQ(casinos[2]->name, "777");
    EXPECT_EQ(casinos[3]->name, "_vegas");

    const CasinoData* paris = _catalogue->getDataAtIndex(0);
    EXPECT_EQ(paris->title, "Paris");
    EXPECT_EQ(paris->badge_icon, "badge_paris.png");
    EXPECT_EQ(paris->bg, "bg_paris.png");
    EXPECT_EQ(paris->min_stack, "500");
    EXPECT_EQ(paris->min_bet, "25");
    EXPECT_EQ(paris->max_bet, "1000");
    EXPECT_EQ(paris->card_decks, "6");
    EXPECT_EQ(paris->card_icon, "back_paris.png");
    EXPECT_EQ(paris->sabot_bot, "shoe_bot_paris.png");
    EXPECT_EQ(paris->sabot_top, "shoe_top_paris.png");
    EXPECT_EQ(_catalogue->getDataAtIndex(1)->title, "Seven & Seas");
}

TEST_F(CasinoManagerTest, ChipsNamedByValueAreSortedByValue) {
    _catalogue->loadData(gameTestData("menu_data.xml"));
    // The keys are numbers, so 25 comes before 100; as text, "100" would come first.
    EXPECT_EQ(_catalogue->getDataAtIndex(0)->chips,
              (std::map<int, std::string>{{25, "chip_25.png"}, {100, "chip_100.png"}, {500, "chip_500.png"}}));
    // Names without leading digits are worth 0, and the later of two equal values wins.
    EXPECT_EQ(_catalogue->getDataAtIndex(1)->chips,
              (std::map<int, std::string>{{0, "second_zero.png"}, {25, "new_25.png"}}));
    EXPECT_TRUE(_catalogue->getDataAtIndex(2)->chips.empty());
}

TEST_F(CasinoManagerTest, MissingAttributesReadAsEmptyText) {
    _catalogue->loadData(gameTestData("menu_data.xml"));
    const CasinoData* sevenSeas = _catalogue->getDataAtIndex(1);
    EXPECT_EQ(sevenSeas->bg, "");
    // Amounts are kept as text, and an empty one converts to 0, so a limit left out of the file
    // reads as 0.
    EXPECT_EQ(strTo<int>(sevenSeas->min_bet), 0);
    EXPECT_EQ(strTo<int>(sevenSeas->min_stack), 0);
}

TEST_F(CasinoManagerTest, ASecondLoadKeepsTheFirstCatalogue) {
    _catalogue->loadData(gameTestData("menu_data.xml"));
    CasinoData* first = _catalogue->getDataAtIndex(0);
    _catalogue->loadData(gameTestData("menu_data.xml"));
    _catalogue->loadData(gameTestData("store_data.xml"));
    ASSERT_EQ(_catalogue->getData().size(), 4u);
    // The entry is the very same object, so a pointer taken before the second load still holds.
    EXPECT_EQ(_catalogue->getDataAtIndex(0), first);
}

TEST_F(CasinoManagerTest, IndicesOutsideTheCatalogueAreClamped) {
    // An empty catalogue has no entry to clamp to, so callers must be ready for null.
    EXPECT_EQ(_catalogue->getDataAtIndex(0), nullptr);
    _catalogue->loadData(gameTestData("menu_data.xml"));
    EXPECT_EQ(_catalogue->getDataAtIndex(-1)->name, "paris");
    EXPECT_EQ(_catalogue->getDataAtIndex(3)->name, "_vegas");
    // With four casinos the last index is 3, so 4 and 1000 both give the entry at 3.
    EXPECT_EQ(_catalogue->getDataAtIndex(4)->name, "_vegas");
    EXPECT_EQ(_catalogue->getDataAtIndex(1000)->name, "_vegas");
}

TEST_F(CasinoManagerTest, UnreadableFilesLeaveTheCatalogueEmpty) {
    for (const char* file : {"missing.xml", "empty.xml", "not_xml.txt", "no_root.xml"}) {
        SCOPED_TRACE(file);
        _catalogue->loadData(gameTestData(file));
        EXPECT_TRUE(_catalogue->getData().empty());
    }
    // A failed load does not count as the first one: the same catalogue can still be filled
    // afterwards.
    _catalogue->loadData(gameTestData("menu_data.xml"));
    EXPECT_EQ(_catalogue->getData().size(), 4u);
}

}  // namespace
