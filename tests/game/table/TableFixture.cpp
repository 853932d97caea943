/*
 * Builds a playable table inside the engine fixture and lets tests drive it as a player would.
 * SetUp renews the shared save, profile, caches, shoe and sounds; an open method then prepares the
 * scene and balance, adds the table and starts a game. From there tests tap visible nodes by path
 * and step frames until a condition holds, while a probe subclass exposes the round state. The
 * readers of that state go through the table pointer, so a table must be open first.
 */
#include "game/table/TableFixture.h"

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/support/GameTestData.h"
#include "lobby/CasinoManager.h"
#include "platform/desktop/NodeFinder.h"
#include "platform/desktop/SingleTouch.h"
#include "profile/SaveXml.h"
#include "profile/UserData.h"
#include "support/Factory.h"
#include "support/Kit.h"
#include "support/SaveKeys.h"
#include "support/Sound.h"
#include "table/CardManager.h"
#include "table/WorldGame.h"

namespace table_testing {

namespace {

// The table with its round state in view.
class TableProbe : public WorldGame {
public:
    // A table whose init fails is deleted and null returned. Otherwise the autorelease pool holds
    // the only reference taken here, so the caller must add the table to a parent before the pool
    // drains.
    static TableProbe* create() {
        auto* table = new TableProbe();
        if (table->init()) return static_cast<TableProbe*>(table->autorelease());
        delete table;
        return nullptr;
    }
    using WorldGame::_betStacks;
    using WorldGame::_hostGroup;
    using WorldGame::_isFinished;
    using WorldGame::_isHostTurn;
    using WorldGame::_isPlaying;
    using WorldGame::_isStandPending;
    using WorldGame::_isStarted;
    using WorldGame::_myGroups;
};

// The cast holds because openFor sets the table from TableProbe::create.
TableProbe* probe(WorldGame* table) { return static_cast<TableProbe*>(table); }

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound includes the end of the text, so an empty path gives one empty part and "a/" gives
    // "a" and an empty part.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

}  // namespace

void TableFixture::SetUp() {
    EngineFixture::SetUp();
    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(std::string(BLACKJACK_RESOURCES) + "/");
    // Dropped before the profile loads, so that Load cannot work from the save object an earlier
    // test left in memory.
    SaveXml::destroyInstance();
    UserData::share()->Load();
    Factory::share()->clear();
    Factory::_dataCSB.clear();
    CardManager::share()->loadData(gameTestData("table/card_data.xml"));
    Sound::share()->PreloadSound(gameTestData("table/sound.json"));
}

void TableFixture::TearDown() {
    Factory::share()->clear();
    Factory::_dataCSB.clear();
    casino = nullptr;
    table = nullptr;
    EngineFixture::TearDown();
}

WorldGame* TableFixture::openTable(const TestCasino& limits, int balance, bool tablet) {
    engine::Scene* scene = prepareTable(balance, tablet);
    casino = new CasinoData();
    casino->name = "test_city";
    // The limits are stored as text, while the chips map a value to its picture, such as 100 to
    // "chip_100.png".
    casino->min_bet = std::to_string(limits.minBet);
    casino->max_bet = std::to_string(limits.maxBet);
    casino->card_icon = "card_back_vegas.png";
    casino->sabot_bot = "sabot_bot_vegas.png";
    casino->sabot_top = "sabot_top_vegas.png";
    for (int value : limits.chips) casino->chips[value] = "chip_" + std::to_string(value) + ".png";
    // This gives the reference from new to the pool, so no frame may run until the scene has taken
    // its own.
    casino->autorelease();
    // The scene keeps the record alive as long as the table that points at it.
    scene->setUserObject(casino);
    return openFor(scene);
}

WorldGame* TableFixture::openCatalogueTable(int index, int balance, bool tablet) {
    engine::Scene* scene = prepareTable(balance, tablet);
    CasinoManager::share()->loadData("data/menu_data.xml");
    casino = CasinoManager::share()->getDataAtIndex(index);
    // Without a record at this index no table is made, and the caller gets null.
    if (!casino) return nullptr;
    return openFor(scene);
}

engine::Scene* TableFixture::prepareTable(int balance, bool tablet) {
    // The search path is set before the sheets load, since it decides which layout's files are
    // found.
    engine::FileUtils::getInstance()->setSearchPaths({tablet ? "cos_ipad" : "cos"});
    // The packaged sheets, once the build has made them, so that pictures take their sizes.
    Kit::loadResource("data/loading.json");
    UserData::share()->setchip(balance);
    // The scene first: making it runs a frame, which drains the autorelease pool.
    return runEmptyScene();
}

WorldGame* TableFixture::openFor(engine::Scene* scene) {
    table = TableProbe::create();
    if (!table) return nullptr;
    // The scene takes the autoreleased table before the first frame runs; that frame would
    // otherwise drain the pool and free it.
    scene->addChild(table);
    table->newGame(casino);
    stepFrames(1);
    return table;
}

// Only visible nodes are found, so a hidden node and a missing one both give null.
engine::Node* TableFixture::find(const std::string& path) const { return desktop::findVisibleNode(splitPath(path)); }

bool TableFixture::shown(const std::string& path) const { return find(path) != nullptr; }

void TableFixture::tap(const std::string& path) {
    engine::Node* node = find(path);
    ASSERT_NE(node, nullptr) << "nothing shown at " << path;
    engine::Vec2 where = desktop::centreInWorld(node);
    desktop::SingleTouch finger;
    // The finger goes down and up at one point with no frame between, so the caller must step
    // before looking for effects that need one.
    finger.down(where);
    finger.up(where);
}

std::string TableFixture::textOf(const std::string& path) const {
    auto* text = dynamic_cast<engine::ui::Text*>(desktop::findVisibleNode(splitPath(path)));
    // The placeholder makes a failed comparison name the path that was not shown.
    return text ? text->getString() : "<no text shown at " + path + ">";
}

void TableFixture::stackShoe(const std::vector<std::string>& faces) {
    std::vector<std::string> images;
    // "10_heart" becomes "card_10_heart.png", the image name by which the shoe knows the card.
    for (const std::string& face : faces) images.push_back("card_" + face + ".png");
    CardManager::share()->stackNextCards(images);
}

bool TableFixture::stakeAndDeal(const std::vector<int>& chips) {
    for (int chip : chips) tap("chips_node/chip_" + std::to_string(chip));
    tap("deal_btn");
    if (!stepUntil([this] { return isStarted() && table->canDistributeTheCard(); })) return false;
    // The frame that looks for a two-card 21 starts the up-card's reveal; the player acts once it
    // is over.
    stepFrames(1);
    // The round may already be over after the reveal, so a finished round ends the wait as well as
    // cards at rest.
    return stepUntil([this] { return isFinished() || table->canDistributeTheCard(); });
}

// The condition is tested before each step and once after the last, so one that already holds
// costs no frame. A limit of 2 seconds allows 120 frames.
bool TableFixture::stepUntil(const std::function<bool()>& done, double seconds) {
    int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        stepFrames(1);
    }
    return done();
}

// Reads the save, whereas balance() reads the profile; -1 tells a missing entry from a saved zero.
int TableFixture::savedBalance() const { return SaveXml::getInstance()->getIntegerForKey(save_keys::CHIPS, -1); }

int TableFixture::balance() const { return UserData::share()->getChip(); }

// An index past the last hand gives null, so a test can ask for a second hand without a split.
CardGroup* TableFixture::playerHand(size_t index) const {
    auto& hands = probe(table)->_myGroups;
    return index < hands.size() ? hands[index].get() : nullptr;
}

std::map<int, int> TableFixture::stacks() const {
    std::map<int, int> counts;
    // Each stack is a pair: the number of chips, then the node that pictures them.
    for (const auto& [value, stack] : probe(table)->_betStacks) counts[value] = stack.first;
    return counts;
}

engine::Node* TableFixture::stackImage(int value) const {
    auto& stacks = probe(table)->_betStacks;
    // Uses find because indexing the map would add an empty stack to the table under test.
    auto found = stacks.find(value);
    return found == stacks.end() ? nullptr : found->second.second;
}

CardGroup* TableFixture::dealerHand() const { return probe(table)->_hostGroup; }
bool TableFixture::isStarted() const { return probe(table)->_isStarted; }
bool TableFixture::isFinished() const { return probe(table)->_isFinished; }
bool TableFixture::isHostTurn() const { return probe(table)->_isHostTurn; }
bool TableFixture::isStandPending() const { return probe(table)->_isStandPending; }
bool TableFixture::isPlaying() const { return probe(table)->_isPlaying; }

}  // namespace table_testing
