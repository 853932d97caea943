/*
 * Loads small casino catalogues into a running lobby, works it with direct callbacks, drags, taps
 * and key events, and checks both what is on show and what is kept. lobby() fills the
 * CasinoManager and UserData singletons, then creates the menu, makes it the scene and steps past
 * its reveal. The tests act on that menu and step the clock before they look, because scrolls,
 * fades and scene changes move only with stepped time. The singletons outlive a single lobby, so
 * tests that build several set the state they depend on again, or destroy the instance, between
 * them.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/ShellFixture.h"
#include "game/support/GameTestData.h"
#include "lobby/LayerMenu.h"
#include "shell/LayerGamePlay.h"
#include "shell/LayerOptions.h"
#include "shop/AskBuyCoin.h"
#include "shop/AskWelcomePack.h"
#include "shop/LayerCoin.h"
#include "shop/LayerSorry.h"
#include "support/Factory.h"
#include "support/LogCapture.h"
#include "support/RecordingAudioBackend.h"
#include "support/Sound.h"
#include "table/NamedChild.h"
#include "table/WorldGame.h"

namespace {

using TouchType = LayerMenu::TouchType;

// The background pictures of the test catalogues.
const char* const kBackgrounds[] = {"bg_first.png", "bg_second.png", "bg_third.png"};

// Reads the lobby back as short strings and counts, so that a failed expectation prints what was
// on show instead of a pointer or a flag.
class LayerMenuTest : public ShellFixture {
protected:
    // The pictures have to be there before a lobby is built, because background() recognises them
    // by their textures. The sound list is loaded so that clicks() has played files to count.
    void SetUp() override {
        ShellFixture::SetUp();
        for (const char* name : kBackgrounds) addPicture(name, 64, 36);
        Sound::share()->PreloadSound(gameTestData("sound.json"));
    }

    // A lobby of that catalogue for a player with `chips` who last chose page `page`, running,
    // with its reveal over.
    LayerMenu* lobby(const std::string& catalogue, int chips = 5000, int page = 0) {
        // The catalogue, the balance and the page go in before create(), so the new lobby starts
        // from them and not from what an earlier lobby in the same test left.
        CasinoManager::share()->loadData(gameTestData("lobby/" + catalogue));
        UserData::share()->setchip(chips);
        UserData::share()->setMenuPageIndex(page);
        LayerMenu* menu = LayerMenu::create();
        menu->replaceScene();
        stepSeconds(0.5);
        return menu;
    }

    // Which arrows show, as "<>", "<", ">" or "".
    static std::string arrows(const LayerMenu* menu) {
        // The middle of three pages gives "<>", the last one "<", and a lone casino the empty
        // string.
        return std::string(menu->getLeftButton()->isVisible() ? "<" : "") + (menu->getRightButton()->isVisible() ? ">" : "");
    }
    // The file of the background picture that is (or is becoming) shown; empty when none.
    static std::string background(const LayerMenu* menu) {
        // Two pictures hang from the city node during a cross-fade. The name "bg" then belongs to
        // the incoming one, so this gives the new background before the fade is over. The pictures
        // are told apart by texture identity, since the three have the same size.
        auto* picture = namedChild<engine::Sprite>(menu->getCityNode(), "bg");
        for (const char* name : kBackgrounds)
            if (picture && picture->getTexture() == engine::TextureCache::getInstance()->getTextureForKey(name)) return name;
        return "";
    }
    // A text that is not on the page comes back as "(missing)", so the comparison fails with a
    // readable message and no null pointer is followed.
    static std::string textOn(const LayerMenu* menu, int page, const char* name) {
        auto* text = namedChild<engine::ui::Text>(menu->getPageView()->getItem(page), name);
        return text ? text->getString() : "(missing)";
    }
    // The count runs over the whole recording, not from the last call, so a test compares it with
    // the total it expects so far. A file counts when its name contains "click".
    int clicks() {
        int count = 0;
        for (const std::string& file : audio().playedFiles()) count += file.find("click") != std::string::npos;
        return count;
    }
};

// Pages count from 0, so page 1 is the second casino. Amounts get thousands separators: 1500 chips
// read "$ 1,500", with a space that the limits on the pages do not have. The node names,
// "max_pet_text" included, must match the scene file letter for letter.
TEST_F(LayerMenuTest, EveryCasinoHasItsPageWithItsTextsAndTheBalanceShowsAsMoney) {
    LayerMenu* menu = lobby("three_casinos.xml", 1500);
    ASSERT_EQ(menu->getPageView()->getItems().size(), 3u);
    EXPECT_EQ(textOn(menu, 1, "city_text"), "Second");
    EXPECT_EQ(textOn(menu, 1, "min_stack_text"), "Minimum stack: $2,000");
    EXPECT_EQ(textOn(menu, 1, "min_bet_text"), "Minimum bet: $50");
    EXPECT_EQ(textOn(menu, 1, "max_pet_text"), "Maximum bet: $2,000");
    EXPECT_EQ(textOn(menu, 1, "card_decks"), "Card decks: 2");
    EXPECT_EQ(textOn(menu, 2, "max_pet_text"), "Maximum bet: $1,000,000");
    EXPECT_EQ(menu->getChipsText()->getString(), "$ 1,500");
    EXPECT_EQ(background(menu), "bg_first.png");
}

TEST_F(LayerMenuTest, TheArrowsShowWhereThereIsACasinoToGoTo) {
    // An expected page of -1 stands for a page view with nothing in it, which goes with no arrows
    // and no background.
    const struct {
        const char* catalogue;
        int remembered;
        int page;
        const char* arrows;
        const char* background;
    } cases[] = {
        {"three_casinos.xml", 0, 0, ">", "bg_first.png"},
        {"three_casinos.xml", 1, 1, "<>", "bg_second.png"},
        {"three_casinos.xml", 2, 2, "<", "bg_third.png"},
        {"one_casino.xml", 0, 0, "", "bg_first.png"},
        // A remembered page the catalogue no longer has shows its last casino (or its first).
        {"three_casinos.xml", 7, 2, "<", "bg_third.png"},
        {"three_casinos.xml", -3, 0, ">", "bg_first.png"},
        // No casinos at all: an empty lobby, with nothing to page to.
        {"empty.xml", 0, -1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.catalogue) + " remembered " + std::to_string(c.remembered));
        // A new manager for each case keeps the casinos of the case before out of this one, which
        // matters most for the one-casino and empty catalogues.
        CasinoManager::destroyInstance();
        LayerMenu* menu = lobby(c.catalogue, 5000, c.remembered);
        EXPECT_EQ(menu->getPageView()->getCurrentPageIndex(), c.page);
        EXPECT_EQ(arrows(menu), c.arrows);
        EXPECT_EQ(background(menu), c.background);
        // The page is clamped for display only. With 7 remembered and three casinos, page 2 shows
        // while UserData still holds 7.
        EXPECT_EQ(UserData::share()->getMenuPageIndex(), c.remembered) << "only an arrow changes it";
    }
}

TEST_F(LayerMenuTest, TheRightArrowTwiceOnThreePagesScrollsAndRemembersEachPage) {
    LayerMenu* menu = lobby("three_casinos.xml");
    // The arrows and the stored page change inside the callback, before any time is stepped. The
    // page view reports its new index only once the scroll is over, so that is checked after the
    // step.
    menu->cb_nextCity(nullptr, TouchType::ENDED);
    EXPECT_EQ(arrows(menu), "<>");
    EXPECT_EQ(UserData::share()->getMenuPageIndex(), 1);
    EXPECT_EQ(clicks(), 1);
    stepSeconds(LayerMenu::SCROLL_SECONDS + 0.1);
    EXPECT_EQ(menu->getPageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(background(menu), "bg_second.png");

    // The second press comes after the first scroll has ended, so it starts from a settled page 1
    // and goes to 2.
    menu->cb_nextCity(nullptr, TouchType::ENDED);
    EXPECT_EQ(arrows(menu), "<");
    EXPECT_EQ(UserData::share()->getMenuPageIndex(), 2);
    stepSeconds(LayerMenu::SCROLL_SECONDS + 0.1);
    EXPECT_EQ(menu->getPageView()->getCurrentPageIndex(), 2);

    // Back twice, and only the end of a touch counts.
    menu->cb_backCity(nullptr, TouchType::BEGAN);
    EXPECT_EQ(UserData::share()->getMenuPageIndex(), 2);
    // The same button with ENDED does page back: from 2 to 1, and the right arrow shows again at
    // once.
    menu->cb_backCity(nullptr, TouchType::ENDED);
    EXPECT_EQ(arrows(menu), "<>");
    stepSeconds(LayerMenu::SCROLL_SECONDS + 0.1);
    menu->cb_backCity(nullptr, TouchType::ENDED);
    EXPECT_EQ(arrows(menu), ">");
    EXPECT_EQ(UserData::share()->getMenuPageIndex(), 0);
}

TEST_F(LayerMenuTest, ASwipeChoosesTheCasinoItRestsOnAndCrossFadesTheBackground) {
    LayerMenu* menu = lobby("three_casinos.xml");
    // The old picture is fetched before the swipe, because afterwards the name "bg" finds the new
    // one.
    engine::Node* old = menu->getCityNode()->getChildByName("bg");
    // A drag of 450 units to the left is enough to turn the page. The drag of 50 units further
    // down is not, and springs back.
    drag(engine::Vec2(900.f, 300.f), engine::Vec2(450.f, 300.f));
    // The wait ends just after the scroll, while the fade is still running. A much longer one
    // would find the old picture gone and the two-children check below would fail.
    stepSeconds(LayerMenu::SCROLL_SECONDS + 0.05);
    ASSERT_EQ(menu->getPageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(arrows(menu), "<>");
    EXPECT_EQ(UserData::share()->getMenuPageIndex(), 1);

    // The new picture fades in over the old one, which fades out and goes.
    EXPECT_EQ(background(menu), "bg_second.png");
    EXPECT_EQ(menu->getCityNode()->getChildrenCount(), 2u);
    // The old picture may be used only up to here. The fade that follows removes it from the city
    // node, and the later checks fetch the remaining picture by name.
    EXPECT_LT(old->getOpacity(), 255);
    stepSeconds(LayerMenu::FADE_SECONDS);
    ASSERT_EQ(menu->getCityNode()->getChildrenCount(), 1u);
    EXPECT_EQ(menu->getCityNode()->getChildByName("bg")->getOpacity(), 255);

    // On to the last casino: no right arrow; a swipe that springs back changes nothing.
    drag(engine::Vec2(900.f, 300.f), engine::Vec2(450.f, 300.f));
    stepSeconds(LayerMenu::SCROLL_SECONDS + 0.05);
    EXPECT_EQ(arrows(menu), "<");
    EXPECT_EQ(UserData::share()->getMenuPageIndex(), 2);
    // This one goes to the right, towards the casino before, so a page turn would show as index 1
    // and as a changed stored page.
    drag(engine::Vec2(600.f, 300.f), engine::Vec2(650.f, 300.f));
    stepSeconds(LayerMenu::SCROLL_SECONDS + 0.05);
    EXPECT_EQ(menu->getPageView()->getCurrentPageIndex(), 2);
    EXPECT_EQ(arrows(menu), "<");
    EXPECT_EQ(UserData::share()->getMenuPageIndex(), 2);
}

TEST_F(LayerMenuTest, PlayPressedThriceOnItsWayToTheTableBuildsOneTableAndSendsOneEvent) {
    LayerMenu* menu = lobby("three_casinos.xml");
    CasinoData* first = CasinoManager::share()->getDataAtIndex(0);
    // The presses come at 0, 0.2 and 0.4 seconds, while the lobby is still on its way out and its
    // menu can still receive them. A single click sound shows that the second and third were
    // ignored, not merely that they led to the same table.
    for (int press = 0; press < 3; ++press) {
        menu->cb_play(nullptr, TouchType::ENDED, first);
        stepSeconds(0.2);
    }
    EXPECT_EQ(clicks(), 1);
    stepSeconds(1);
    EXPECT_NE(onScreen(LayerGamePlay::LAYER_NAME), nullptr);
    EXPECT_EQ(bridge.named("logEvent").size(), 1u);
}

// A table whose scene file does not load is never a black screen: the player is back in the lobby
// and the log names the file and the reason, once.
TEST_F(LayerMenuTest, ATableThatCannotBeBuiltGoesBackToTheLobbyAndIsLogged) {
    LayerMenu* menu = lobby("three_casinos.xml");
    // The scene is asked for once, then the bytes held under its name are replaced by the start of
    // a JSON object that is never finished. Building the table then fails at parsing, not because
    // a file is absent.
    Factory::share()->getDataCSB(WorldGame::SCENE_FILE);
    Factory::_dataCSB[WorldGame::SCENE_FILE] = {'{', '"', 'v'};
    testing_support::LogCapture log;
    // The second attempt proves two things: the lobby shown after a failure can still start a
    // table, and the same failure adds no second line to the log.
    for (int attempt = 0; attempt < 2; ++attempt) {
        menu->cb_play(nullptr, TouchType::ENDED, CasinoManager::share()->getDataAtIndex(0));
        stepSeconds(1.5);
        EXPECT_EQ(onScreen(LayerGamePlay::LAYER_NAME), nullptr);
        // The menu is looked up again because the lobby on screen after the failure need not be
        // the object that was pressed.
        menu = onScreen<LayerMenu>(LayerMenu::LAYER_NAME);
        ASSERT_NE(menu, nullptr) << "back in the lobby";
        EXPECT_TRUE(menu->isVisible());
    }
    EXPECT_EQ(log.matching("the scene file world_game.csb cannot be used: it does not parse").size(), 1u) << log.text();
}

// The first casino asks for 500 chips and the limit is inclusive: 499 brings the out-of-chips
// offer and no event, 500 brings the table.
TEST_F(LayerMenuTest, ABalanceOfTheMinimumStackEntersTheTableAndOneChipLessDoesNot) {
    LayerMenu* menu = lobby("three_casinos.xml", 499);
    CasinoData* first = CasinoManager::share()->getDataAtIndex(0);
    menu->cb_play(nullptr, TouchType::ENDED, first);
    stepSeconds(1);
    EXPECT_NE(onScreen(LayerMenu::LAYER_NAME), nullptr);
    EXPECT_EQ(onScreen(LayerGamePlay::LAYER_NAME), nullptr);
    EXPECT_TRUE(bridge.named("logEvent").empty());
    EXPECT_NE(onScreen<LayerSorry>(LayerSorry::NAME), nullptr) << "the out-of-chips offer";

    menu = lobby("three_casinos.xml", 500);
    menu->cb_play(nullptr, TouchType::ENDED, first);
    stepSeconds(1);
    EXPECT_NE(onScreen(LayerGamePlay::LAYER_NAME), nullptr);
    // The refused press sent nothing, so the one event here belongs to the second press. The
    // casino's name sits one level down, in the map under "vMap".
    const auto events = bridge.named("logEvent");
    ASSERT_EQ(events.size(), 1u);
    const engine::ValueMap& event = events[0].map();
    EXPECT_EQ(event.at("eventName").asString(), "Play World");
    EXPECT_EQ(event.at("vMap").asValueMap().at("name").asString(), "First");
}

// Exactly one request is expected, so a lobby that asked again during its reveal would fail too.
TEST_F(LayerMenuTest, ANewLobbyAsksForAnInterstitialWhenNoneIsReady) {
    lobby("three_casinos.xml");
    EXPECT_EQ(bridge.named("loadAdmobInters").size(), 1u);
}

TEST_F(LayerMenuTest, EachPressOfOptionsOpensAnOverlayAndEachTouchOfItsPanelClosesOne) {
    LayerMenu* menu = lobby("three_casinos.xml");
    auto* options = namedChild<engine::ui::Widget>(menu->getChildren().at(0), "optionsBtn");
    ASSERT_NE(options, nullptr);
    // A position is relative to the parent, so the parent, not the button itself, converts it to
    // the world point that tap() needs.
    const engine::Vec2 button = options->getParent()->convertToWorldSpace(options->getPosition());
    tap(button);
    stepFrames(1);
    LayerOptions::create()->addToCurrentScene();  // a second one, as a second press would add
    stepFrames(1);
    // Overlays are added to the running scene beside the menu, so they are counted there and not
    // among the menu's children.
    auto overlays = [] {
        int count = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            count += child->getName() == LayerOptions::OVERLAY_NAME;
        return count;
    };
    ASSERT_EQ(overlays(), 2);
    EXPECT_TRUE(LayerOptions::have());

    tap(engine::Vec2(640.f, 650.f));  // the shade above the panel
    stepFrames(1);
    EXPECT_EQ(overlays(), 2);
    // A touch on the panel takes away one overlay and leaves the other, so two overlays need two
    // touches. have() turns false only after the last has gone.
    tap(engine::Vec2(640.f, 360.f));
    stepFrames(1);
    EXPECT_EQ(overlays(), 1);
    tap(engine::Vec2(640.f, 360.f));
    stepFrames(1);
    EXPECT_EQ(overlays(), 0);
    EXPECT_FALSE(LayerOptions::have());
}

TEST_F(LayerMenuTest, KeysChangeNothingInTheLobby) {
    // Page 1 has a neighbour on both sides, so a right arrow that was obeyed would have a page to
    // go to and would show.
    LayerMenu* menu = lobby("three_casinos.xml", 5000, 1);
    auto* keys = engine::Director::getInstance()->getEventDispatcher();
    for (auto code : {engine::EventKeyboard::KeyCode::KEY_BACK, engine::EventKeyboard::KeyCode::KEY_RIGHT_ARROW,
                      engine::EventKeyboard::KeyCode::KEY_ENTER}) {
        keys->dispatchKeyEvent(code, true);
        keys->dispatchKeyEvent(code, false);
    }
    // A second is enough for a scroll or a scene change to come through. Comparing the menu's
    // address then shows that it is still the same lobby, not a new one.
    stepSeconds(1);
    EXPECT_EQ(onScreen<LayerMenu>(LayerMenu::LAYER_NAME), menu);
    EXPECT_EQ(menu->getPageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(UserData::share()->getMenuPageIndex(), 1);
}

TEST_F(LayerMenuTest, WithoutChipsEveryLobbyOffersTheWelcomePackAndNeverTheBuyCoinsOffer) {
    // Six seeds show that the offer does not hang on the draw when the balance is 0. The 25 wins
    // are enough for the buy-coins offer, which would set the counter to 0, so a counter still at
    // 25 proves that it stayed away.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        engine::seedRandom(seed);
        UserData::share()->setNumWonForAskBuyCoin(25);
        LayerMenu* menu = lobby("three_casinos.xml", 0);
        EXPECT_NE(dynamic_cast<AskWelcomePack*>(menu->getChildByName(LayerMenu::WELCOME_PACK_NAME)), nullptr);
        EXPECT_EQ(menu->getChildByName(LayerMenu::WELCOME_PACK_NAME)->getLocalZOrder(), LayerMenu::OFFER_Z_ORDER);
        EXPECT_EQ(UserData::share()->getNumWonForAskBuyCoin(), 25);
    }
}

TEST_F(LayerMenuTest, TwentyWinsBringTheBuyCoinsOfferWhenNoWelcomePackCameAndTheSwitchAllowsIt) {
    const struct {
        const char* customJson;
        bool offered;
    } cases[] = {{"", true}, {R"({"buycoin_removeads":false})", true}, {R"({"buycoin_removeads":true})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customJson);
        // The first case sends no configuration at all, to test the default. The others are
        // wrapped, for instance as {"customjson":{"buycoin_removeads":true}}.
        if (*c.customJson) ZuGame::getInstance()->handleData(std::string(R"({"customjson":)") + c.customJson + "}");
        int welcomed = 0, offered = 0;
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            engine::seedRandom(seed);
            // An offer in the pass before has put the counter back to 0, so it is raised again for
            // each seed.
            UserData::share()->setNumWonForAskBuyCoin(25);
            LayerMenu* menu = lobby("three_casinos.xml", 5000);
            bool welcome = menu->getChildByName(LayerMenu::WELCOME_PACK_NAME) != nullptr;
            bool buyCoins = false;
            for (engine::Node* child : menu->getChildren()) buyCoins |= dynamic_cast<AskBuyCoin*>(child) != nullptr;
            welcomed += welcome;
            offered += buyCoins;
            EXPECT_FALSE(welcome && buyCoins);
            EXPECT_EQ(UserData::share()->getNumWonForAskBuyCoin(), buyCoins ? 0 : 25);
        }
        EXPECT_GT(welcomed, 0) << "one lobby in three or so";
        EXPECT_LT(welcomed, 12);
        // A lobby without the welcome pack must bring the other offer if the switch allows it.
        // With 4 welcomes in 12 lobbies that makes 8 offers, or 0 with the switch on.
        EXPECT_EQ(offered, c.offered ? 12 - welcomed : 0);
        // The configuration is dropped here so that its switch does not reach the next case.
        ZuGame::destroyInstance();
    }
}

TEST_F(LayerMenuTest, TheStoreOpensOverTheLobbyWhichShowsTheNewBalanceWhenItCloses) {
    LayerMenu* menu = lobby("three_casinos.xml", 5000);
    menu->cb_store(nullptr, TouchType::ENDED);
    stepFrames(1);
    auto* store = onScreen<LayerCoin>(LayerCoin::NAME);
    ASSERT_NE(store, nullptr);
    // The balance changes underneath the open store, as a purchase would change it. The lobby's
    // text follows within cb_back itself, so no frame is stepped before the check.
    UserData::share()->setchip(17250);
    store->cb_back(nullptr, TouchType::ENDED);
    EXPECT_EQ(menu->getChipsText()->getString(), "$ 17,250");
}

}  // namespace
