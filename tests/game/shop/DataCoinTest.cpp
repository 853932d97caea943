/*
 * Loads coin packs from XML fixtures and checks the catalogue built from them, which leads from a
 * pack id to that pack's attributes by name. Each test makes its own object, loads a file and then
 * asks for one pack or walks them all. Values stay text until a caller converts them with strTo.
 */
#include <gtest/gtest.h>

#include "game/support/GameTestData.h"
#include "shop/DataCoin.h"
#include "support/TextConversions.h"

namespace {

// A derived type gives each test a catalogue of its own, so no packs carry over from one test to
// the next.
class FreshDataCoin : public DataCoin {};

// Keeps the catalogue's own order, which lets the tests check the sorting too.
std::vector<std::string> idsOf(const DataCoin::Catalogue& catalogue) {
    std::vector<std::string> ids;
    for (const auto& entry : catalogue) ids.push_back(entry.first);
    return ids;
}

TEST(DataCoinTest, ListsPacksInByteOrderOfTheirIds) {
    FreshDataCoin packs;
    packs.load(gameTestData("store_data.xml"));
    // Ids are compared as text: after the common pack_ the 1 of pack_10 comes before the 2 of
    // pack_2, whatever the numbers are.
    EXPECT_EQ(idsOf(packs.getAllData()), (std::vector<std::string>{"pack_1", "pack_10", "pack_2", "pack_3"}));
}

TEST(DataCoinTest, KeepsEveryAttributeAsText) {
    FreshDataCoin packs;
    packs.load(gameTestData("store_data.xml"));
    EXPECT_EQ(packs.getDataByPackId("pack_2"), (DataCoin::Pack{{"name", "Pack 2"},
                                                               {"usb", "$1.99"},
                                                               {"coinvalue", "20000"},
                                                               {"image", "coins_2.png"},
                                                               {"note", "popular"},
                                                               {"extra", "kept"}}));
    EXPECT_EQ(packs.getDataByPackId("pack_1").size(), 5u);
    EXPECT_TRUE(packs.getDataByPackId("pack_404").empty());
}

TEST(DataCoinTest, ALaterPackOfTheSameIdReplacesTheEarlierWhole) {
    FreshDataCoin packs;
    packs.load(gameTestData("store_data.xml"));
    // Only the later element's two attributes are left, as nothing of the earlier pack is merged
    // in.
    EXPECT_EQ(packs.getDataByPackId("pack_3"), (DataCoin::Pack{{"name", "Second"}, {"coinvalue", "none"}}));
}

TEST(DataCoinTest, CoinValuesCountTheirLeadingDigits) {
    FreshDataCoin packs;
    packs.load(gameTestData("store_data.xml"));
    // For an unknown id the pack is empty, so the lookup yields empty text and strTo makes it 0,
    // the same as for the text none in pack_3.
    auto coins = [&](const char* id) { return strTo<int>(packs.getDataByPackId(id)[DataCoin::COIN_VALUE]); };
    EXPECT_EQ(coins("pack_2"), 20000);
    EXPECT_EQ(coins("pack_10"), 1);
    EXPECT_EQ(coins("pack_3"), 0);
    EXPECT_EQ(coins("pack_404"), 0);
}

TEST(DataCoinTest, LoadingAgainReplacesTheCatalogue) {
    FreshDataCoin packs;
    packs.load(gameTestData("store_data.xml"));
    packs.load(gameTestData("store_data_other.xml"));
    EXPECT_EQ(idsOf(packs.getAllData()), (std::vector<std::string>{"pack_9"}));
    for (const char* file : {"missing.xml", "empty.xml", "not_xml.txt", "no_root.xml"}) {
        SCOPED_TRACE(file);
        // The good file goes in first, so an empty catalogue afterwards proves that the failed
        // load removed the old packs.
        packs.load(gameTestData("store_data.xml"));
        packs.load(gameTestData(file));
        EXPECT_TRUE(packs.getAllData().empty());
    }
}

}  // namespace
