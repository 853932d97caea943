// The packaged content, read through the game's own loaders from Resources/ in both resource
// folders: catalogues whole and consistent, every sheet and frame they name loadable, every sound
// decodable, every font shipped with its licence, every picture docs/art.md lists present.
#include <SDL.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "lobby/CasinoManager.h"
#include "shop/DataCoin.h"
#include "shop/LayerSorry.h"
#include "support/EngineFixture.h"
#include "support/Kit.h"
#include "support/RecordingAudioBackend.h"
#include "support/Sound.h"
#include "support/TextConversions.h"
#include "table/CardManager.h"

namespace {

class PackagedCasinos : public CasinoManager {};
class PackagedSounds : public Sound {};

// "card_10_heart.png" → {"10", "heart"}; empty texts when the name is not a face's.
std::pair<std::string, std::string> rankAndSuit(const std::string& image) {
    const std::string prefix = "card_", suffix = ".png";
    if (image.rfind(prefix, 0) != 0 || image.size() <= prefix.size() + suffix.size()) return {};
    std::string middle = image.substr(prefix.size(), image.size() - prefix.size() - suffix.size());
    size_t split = middle.find('_');
    if (split == std::string::npos) return {};
    return {middle.substr(0, split), middle.substr(split + 1)};
}

// Every `NAME.png` written between backticks in the text.
std::set<std::string> pictureNamesIn(const std::string& text) {
    std::set<std::string> names;
    size_t open = text.find('`');
    while (open != std::string::npos) {
        size_t close = text.find('`', open + 1);
        if (close == std::string::npos) break;
        std::string token = text.substr(open + 1, close - open - 1);
        bool plain = token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_./") ==
                     std::string::npos;
        if (plain && token.size() > 4 && token.compare(token.size() - 4, 4, ".png") == 0) names.insert(token);
        open = text.find('`', close + 1);
    }
    return names;
}

// Every picture a scene file names: the values of its "frame" and "file" members, at any depth.
void collectPictures(const rapidjson::Value& value, std::set<std::string>& frames, std::set<std::string>& files) {
    if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            std::string key = member.name.GetString();
            if (member.value.IsString() && key == "frame") frames.insert(member.value.GetString());
            if (member.value.IsString() && key == "file") files.insert(member.value.GetString());
            collectPictures(member.value, frames, files);
        }
    } else if (value.IsArray()) {
        for (const auto& element : value.GetArray()) collectPictures(element, frames, files);
    }
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PackagedContentTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(BLACKJACK_RESOURCES);
        // As the launch does: the resource folder first, then the root of the resources.
        files->setSearchPaths({GetParam()});
        Kit::loadResource("data/loading.json");
    }

    static engine::SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
    static bool fileExists(const std::string& name) { return engine::FileUtils::getInstance()->isFileExist(name); }
    // A casino's picture is a frame of a loaded sheet or a file through the search path.
    static bool pictureResolves(const std::string& name) { return frame(name) != nullptr || fileExists(name); }

    static std::vector<std::string> sheetList() {
        std::vector<std::string> sheets;
        rapidjson::Document list;
        list.Parse(engine::FileUtils::getInstance()->getStringFromFile("data/loading.json").c_str());
        for (const auto& entry : list["plish"].GetArray()) sheets.push_back(entry.GetString());
        return sheets;
    }
};

TEST_P(PackagedContentTest, EverySheetLoadsAndEveryFrameLiesInsideItsTexture) {
    std::vector<std::string> sheets = sheetList();
    ASSERT_GE(sheets.size(), 8u);
    size_t frames = 0;
    for (const std::string& sheet : sheets) {
        SCOPED_TRACE(sheet);
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet));
        engine::ValueMap description = engine::PropertyList::readMapFromFile(sheet);
        std::string texture = sheet.substr(0, sheet.find_last_of('/') + 1) +
                              description["metadata"].asValueMap()["textureFileName"].asString();
        engine::Image* image = engine::Image::create();
        ASSERT_TRUE(image->initWithImageFile(engine::FileUtils::getInstance()->fullPathForFilename(texture))) << texture;
        for (const auto& [name, entry] : description["frames"].asValueMap()) {
            SCOPED_TRACE(name);
            ++frames;
            engine::SpriteFrame* f = frame(name);
            ASSERT_NE(f, nullptr);
            const engine::Rect& r = f->getRect();
            EXPECT_GT(r.size.width, 0.f);
            EXPECT_GT(r.size.height, 0.f);
            EXPECT_GE(r.origin.x, 0.f);
            EXPECT_GE(r.origin.y, 0.f);
            EXPECT_LE(r.origin.x + r.size.width, static_cast<float>(image->getWidth()));
            EXPECT_LE(r.origin.y + r.size.height, static_cast<float>(image->getHeight()));
            EXPECT_EQ(f->getTexture()->getPixelsWide(), image->getWidth());
        }
    }
    EXPECT_GT(frames, 150u);
}

TEST_P(PackagedContentTest, TheShoeHoldsFiftyTwoDistinctCardsWithTheirValues) {
    CardManager* shoe = CardManager::share();
    shoe->loadData("data/card_data.xml");
    const std::vector<CardInfo>& cards = shoe->getAvailableCards();
    ASSERT_EQ(cards.size(), 52u);
    std::set<std::string> faces;
    std::map<std::string, int> perRank;
    for (const CardInfo& card : cards) {
        SCOPED_TRACE(card.image);
        EXPECT_TRUE(faces.insert(card.image).second) << "twice in the shoe";
        EXPECT_NE(frame(card.image), nullptr);
        auto [rank, suit] = rankAndSuit(card.image);
        const std::set<std::string> ranks = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        ASSERT_TRUE(ranks.count(rank)) << "a face's frame is card_RANK_SUIT.png";
        ASSERT_TRUE((std::set<std::string>{"spade", "heart", "diamond", "club"}.count(suit)));
        ++perRank[rank];
        if (rank == "A") {
            EXPECT_EQ(card.values, (std::vector<int>{1, 11}));  // 1 first: the value of long hands
        } else if (rank == "J" || rank == "Q" || rank == "K") {
            EXPECT_EQ(card.values, std::vector<int>{10});
        } else {
            EXPECT_EQ(card.values, std::vector<int>{std::stoi(rank)});
        }
    }
    EXPECT_EQ(perRank.size(), 13u);
    for (const auto& [rank, count] : perRank) EXPECT_EQ(count, 4) << rank;
}

TEST_P(PackagedContentTest, CasinosHaveTheirPicturesChipsAndConsistentLimits) {
    auto* casinos = new PackagedCasinos();
    casinos->loadData("data/menu_data.xml");
    std::vector<CasinoData*> all = casinos->getData();
    ASSERT_GE(all.size(), 6u);
    int previousEntry = -1, previousMaxBet = -1;
    std::set<std::string> ids;
    for (CasinoData* c : all) {
        SCOPED_TRACE(c->name);
        EXPECT_TRUE(ids.insert(c->name).second);
        EXPECT_FALSE(c->title.empty());
        for (const std::string* picture : {&c->badge_icon, &c->card_icon, &c->sabot_bot, &c->sabot_top, &c->bet_circle})
            EXPECT_TRUE(pictureResolves(*picture)) << *picture;
        for (const std::string* file : {&c->bg, &c->felt, &c->felt_trim}) EXPECT_TRUE(fileExists(*file)) << *file;
        int minStack = strTo<int>(c->min_stack), minBet = strTo<int>(c->min_bet), maxBet = strTo<int>(c->max_bet);
        EXPECT_GT(minBet, 0);
        EXPECT_LE(minBet, maxBet);
        EXPECT_GE(minStack, minBet);
        // The shoe is the card catalogue, one deck: the lobby's "Card decks" must say so.
        EXPECT_EQ(c->card_decks, "1");
        // Stakes rise from casino to casino.
        EXPECT_GT(minStack, previousEntry);
        EXPECT_GT(maxBet, previousMaxBet);
        previousEntry = minStack;
        previousMaxBet = maxBet;
        ASSERT_FALSE(c->chips.empty());
        EXPECT_LE(c->chips.begin()->first, minBet) << "the smallest chip must make the minimum bet reachable";
        for (const auto& [value, icon] : c->chips) {
            EXPECT_GT(value, 0);
            EXPECT_LE(value, maxBet);
            EXPECT_NE(frame(icon), nullptr) << icon;
        }
    }
    // A new player with the welcome pack's free chips can enter the first casino but not the last.
    EXPECT_LE(strTo<int>(all.front()->min_stack), 2500);
    EXPECT_GT(strTo<int>(all.back()->min_stack), 2500);
    casinos->release();
}

TEST_P(PackagedContentTest, TheOutOfChipsOfferSellsARealPackAtEveryCasinoToAPlayerWithNoChips) {
    auto* casinos = new PackagedCasinos();
    casinos->loadData("data/menu_data.xml");
    DataCoin::share()->load("data/store_data.xml");
    for (CasinoData* c : casinos->getData()) {
        SCOPED_TRACE(c->name);
        const auto [packId, amount] = LayerSorry::choosePack(0, strTo<int>(c->min_stack));
        EXPECT_FALSE(DataCoin::share()->getDataByPackId(packId).empty()) << "no pack lifts 0 over " << c->min_stack;
        EXPECT_GT(amount, strTo<int>(c->min_stack));
    }
    casinos->release();
}

TEST_P(PackagedContentTest, PacksHaveUniqueIdsIconsPricesAndTheBadgedNames) {
    DataCoin* packs = DataCoin::share();
    packs->load("data/store_data.xml");
    DataCoin::Catalogue all = packs->getAllData();
    ASSERT_GE(all.size(), 6u);
    ASSERT_TRUE(all.count("pack_1"));
    std::set<std::string> names;
    int previousCoins = 0;
    for (const auto& [id, pack] : all) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(names.insert(pack.at(DataCoin::NAME)).second);
        EXPECT_NE(frame(pack.at(DataCoin::IMAGE)), nullptr);
        EXPECT_FALSE(pack.at(DataCoin::NOTE).empty());
        EXPECT_EQ(pack.at(DataCoin::PRICE).substr(0, 1), "$");
        int coins = std::atoi(pack.at(DataCoin::COIN_VALUE).c_str());
        EXPECT_GT(coins, previousCoins) << "packs grow in id order";
        previousCoins = coins;
    }
    EXPECT_TRUE(names.count("Pack 2"));
    EXPECT_TRUE(names.count("Pack 6"));
    EXPECT_NE(frame("icon_pop.png"), nullptr);
    EXPECT_NE(frame("icon_best.png"), nullptr);
}

TEST_P(PackagedContentTest, EverySoundTheGamePlaysIsListedPresentAndDecodable) {
    auto* sound = new PackagedSounds();
    sound->PreloadSound("data/sound.json");
    const char* names[] = {"click",      "bet", "unbet", "stand", "card_flip", "draw_one", "win", "lose", "sound_show_bonus",
                           "buy_success"};
    for (const char* name : names) EXPECT_GE(sound->PlaySoundEffect(name, false), 0) << name;
    std::vector<std::string> played = audio().playedFiles();
    ASSERT_EQ(played.size(), std::size(names));
    for (const std::string& file : played) {
        SCOPED_TRACE(file);
        std::string path = engine::FileUtils::getInstance()->fullPathForFilename(file);
        ASSERT_FALSE(path.empty());
        SDL_AudioSpec spec;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &spec, &samples, &length), nullptr) << SDL_GetError();
        double seconds = static_cast<double>(length) / (spec.freq * spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8);
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 2.0);
        SDL_FreeWAV(samples);
    }
    sound->release();
}

TEST_P(PackagedContentTest, FontsAreShippedWithTheirLicences) {
    for (const char* font : {"fonts/title.ttf", "fonts/text.ttf", "fonts/text_bold.ttf", "fonts/mono.ttf"}) {
        SCOPED_TRACE(font);
        std::string path = engine::FileUtils::getInstance()->fullPathForFilename(font);
        ASSERT_FALSE(path.empty());
        EXPECT_GT(readText(path).size(), 10000u);
        EXPECT_NE(readText(path + ".LICENSE").find("License"), std::string::npos);
    }
}

// Every name in a table of docs/art.md: frames of the loaded sheets and files through the search path.
TEST_P(PackagedContentTest, EveryPictureTheArtListNamesIsThere) {
    std::string art = readText(std::string(BLACKJACK_SOURCE_ROOT) + "/docs/art.md");
    art = art.substr(0, art.find("## Requested"));
    std::set<std::string> names = pictureNamesIn(art);
    ASSERT_GT(names.size(), 60u);
    std::vector<std::string> ids;
    auto* casinos = new PackagedCasinos();
    casinos->loadData("data/menu_data.xml");
    for (CasinoData* c : casinos->getData()) ids.push_back(c->name);
    casinos->release();
    for (std::string n : names) {
        // Pattern names stand for a family: ID for every casino, R_S for every card, V for every chip.
        if (n.find("ID") != std::string::npos) {
            for (const std::string& id : ids) {
                std::string each = n;
                each.replace(each.find("ID"), 2, id);
                EXPECT_TRUE(pictureResolves(each)) << each;
            }
        } else if (n.find("_R_S") != std::string::npos || n.find("chip_V") != std::string::npos) {
            continue;  // covered by the catalogue tests above
        } else if (n.find("NAME") == std::string::npos && n.rfind("build/", 0) != 0) {
            EXPECT_TRUE(pictureResolves(n)) << n;
        }
    }
    // Buttons marked "+ _on" have a pressed twin.
    for (const char* pair :
         {"btn_deal",  "btn_max",  "btn_hit",  "btn_stand",     "btn_split_yes", "btn_split_no", "btn_buy_chips",
          "btn_menu",  "btn_x10",  "btn_play", "arrow_left",    "arrow_right",   "btn_options",  "btn_buy",
          "btn_watch", "btn_back", "btn_free", "btn_watch_x10", "btn_close",     "btn_plus"})
        EXPECT_NE(frame(std::string(pair) + "_on.png"), nullptr) << pair;
}

TEST_P(PackagedContentTest, EveryPictureTheSceneFilesNameIsThere) {
    size_t scenes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BLACKJACK_RESOURCES)) {
        if (entry.path().extension() != ".csb") continue;
        SCOPED_TRACE(entry.path().string());
        ++scenes;
        rapidjson::Document scene;
        scene.Parse(readText(entry.path().string()).c_str());
        ASSERT_FALSE(scene.HasParseError());
        std::set<std::string> frames, files;
        collectPictures(scene, frames, files);
        for (const std::string& name : frames) EXPECT_NE(frame(name), nullptr) << name;
        for (const std::string& name : files) EXPECT_TRUE(fileExists(name)) << name;
    }
    EXPECT_GT(scenes, 10u);
}

INSTANTIATE_TEST_SUITE_P(BothFolders, PackagedContentTest, ::testing::Values("cos", "cos_ipad"));

}  // namespace
