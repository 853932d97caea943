/*
 * Presses keys in a running lobby and follows the focus ring, the frame around the selected
 * button, through the pages, the overlays, the store and the exit dialog. SetUp turns key
 * navigation on, lobby() puts a menu on screen, key() presses one key and steps a frame, and
 * selected() then gives the button that has the ring. Pop-ups, scrolls and fades take longer than
 * a frame, so tests step more time before they look at those. Buttons are compared by address,
 * which tells the Play button of one page from that of the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Config.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/shell/ShellFixture.h"
#include "game/support/GameTestData.h"
#include "game/support/KeyPresses.h"
#include "lobby/LayerMenu.h"
#include "shell/LayerOptions.h"
#include "shop/AskBuyCoin.h"
#include "shop/AskWelcomePack.h"
#include "shop/DataCoin.h"
#include "shop/LayerCoin.h"
#include "shop/LayerSorry.h"
#include "support/ControllTivi.h"
#include "support/FocusRing.h"
#include "table/NamedChild.h"
#include "utils/ZuExitDialog.h"

namespace {

using KeyCode = engine::EventKeyboard::KeyCode;

// The lobby and what opens over it, played with keys.
class LobbyKeysTest : public ShellFixture {
protected:
    // The switch is a global, so setting it here gives a test navigation even after one that
    // turned it off.
    void SetUp() override {
        ShellFixture::SetUp();
        Config::KEY_NAVIGATION = true;
    }

    // A running lobby of three casinos, its reveal over; a welcome pack it may have drawn is
    // taken away unless `keepOffers`.
    LayerMenu* lobby(int chips = 5000, bool keepOffers = false) {
        // A player with chips meets the welcome pack by chance, and it would take the selection.
        // Removing it makes the start the same on every run, and the extra frame lets the ring
        // return to the lobby.
        CasinoManager::share()->loadData(gameTestData("lobby/three_casinos.xml"));
        UserData::share()->setchip(chips);
        LayerMenu* menu = LayerMenu::create();
        menu->replaceScene();
        stepSeconds(0.5);
        if (engine::Node* pack = menu->getChildByName(LayerMenu::WELCOME_PACK_NAME); pack && !keepOffers) {
            pack->removeFromParent();
            stepFrames(1);
        }
        return menu;
    }
    // The frame after the press gives the ring time to move, so selected() can be asked straight
    // away.
    void key(KeyCode code) {
        game_testing::pressKey(code);
        stepFrames(1);
    }
    // Null when no button has the ring, as while the options overlay is open.
    static engine::ui::Widget* selected() { return game_testing::ringedButton(); }
    static engine::ui::Widget* playOnPage(LayerMenu* menu, int page) {
        return namedChild<engine::ui::Widget>(menu->getPageView()->getItem(page), "play_btn");
    }
    static engine::Node* exitDialog() {
        return engine::Director::getInstance()->getRunningScene()->getChildByTag(ZuExitDialog::BOARD_TAG);
    }
};

TEST_F(LobbyKeysTest, TheSelectionStartsOnPlayAndLeftAndRightPage) {
    LayerMenu* menu = lobby();
    EXPECT_EQ(selected(), playOnPage(menu, 0));
    // Left on the first page must neither wrap round to the last casino nor scroll.
    key(KeyCode::KEY_LEFT_ARROW);
    stepSeconds(LayerMenu::SCROLL_SECONDS + 0.1);
    EXPECT_EQ(menu->getPageView()->getCurrentPageIndex(), 0) << "no page to the left";
    key(KeyCode::KEY_RIGHT_ARROW);
    stepSeconds(LayerMenu::SCROLL_SECONDS + 0.1);
    EXPECT_EQ(menu->getPageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(UserData::share()->getMenuPageIndex(), 1);
    EXPECT_EQ(selected(), playOnPage(menu, 1)) << "the ring goes with the page";
    // Up leaves the pages for the lobby's own scene, the menu's first child, where the buy-chips
    // button hangs.
    key(KeyCode::KEY_UP_ARROW);
    EXPECT_EQ(selected(), namedChild<engine::ui::Widget>(menu->getChildren().at(0), "buy_chips_btn"))
        << "up, the nearest button that way";
    key(KeyCode::KEY_DOWN_ARROW);
    EXPECT_EQ(selected(), playOnPage(menu, 1));
}

// The ring settles, then rests: a still lobby draws nothing more, and a move draws only while the
// ring settles on its new button.
TEST_F(LobbyKeysTest, TheRingRestsOnceItHasSettled) {
    auto* director = engine::Director::getInstance();
    // Unless the director may skip unchanged frames, a frame count says nothing about whether the
    // ring is at rest.
    director->setSkipsUnchangedFrames(true);
    lobby();
    auto framesDrawn = [this, director](double seconds) {
        int drawn = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            stepFrames(1);
            drawn += director->wasFrameDrawn();
        }
        return drawn;
    };
    // The count of the first second is thrown away, as the ring is still settling on Play then.
    framesDrawn(1.0);
    EXPECT_EQ(framesDrawn(1.0), 0) << "a still lobby";
    key(KeyCode::KEY_UP_ARROW);
    const int settling = framesDrawn(1.0);
    EXPECT_GT(settling, 0);
    // The settle time is turned into frames at 60 a second, with two frames to spare. A settle
    // time of 0.25 seconds would allow 15 + 2 = 17.
    EXPECT_LE(settling, static_cast<int>(FocusRing::SETTLE_SECONDS * 60) + 2);
    EXPECT_EQ(framesDrawn(1.0), 0) << "at rest on its new button";
    // The director is shared, so the switch goes back for whatever runs after this test.
    director->setSkipsUnchangedFrames(false);
}

TEST_F(LobbyKeysTest, BackClosesEveryOverlayAndPopUpAndTheSelectionComesBack) {
    const struct {
        const char* name;
        std::function<void()> open;
        int chips;
        bool takesTheSelection;
    } cases[] = {
        {LayerCoin::NAME, [this] { key(KeyCode::KEY_C); }, 5000, true},
        {LayerOptions::OVERLAY_NAME, [this] { key(KeyCode::KEY_O); }, 5000, false},
        {LayerOptions::OVERLAY_NAME, [this] { key(KeyCode::KEY_MENU); }, 5000, false},
        {AskBuyCoin::NAME, [] { AskBuyCoin::create()->addToCurrentScene(); }, 5000, true},
        {AskWelcomePack::NAME, [] { AskWelcomePack::create()->addToCurrentScene(); }, 5000, true},
        // PLAY with fewer chips than the casino asks opens the out-of-chips offer.
        {LayerSorry::NAME, [this] { key(KeyCode::KEY_ENTER); }, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new lobby for each case brings the balance the case needs and leaves no pop-up from
        // the case before.
        LayerMenu* menu = lobby(c.chips);
        c.open();
        stepSeconds(0.5);
        ASSERT_NE(onScreen(c.name), nullptr);
        // The pop-ups and the store move the ring to a button of their own, so it may not stay on
        // Play underneath. The options overlay shows no ring at all.
        if (c.takesTheSelection) {
            ASSERT_NE(selected(), nullptr);
            EXPECT_NE(selected(), playOnPage(menu, 0));
        } else {
            EXPECT_EQ(selected(), nullptr) << "the overlay is one button: no ring around the screen";
        }
        key(KeyCode::KEY_BACK);
        stepSeconds(0.5);
        EXPECT_EQ(onScreen(c.name), nullptr);
        EXPECT_EQ(selected(), playOnPage(menu, 0));
        // The press that closes the overlay must not also reach the lobby below, where the same
        // key opens the exit dialog.
        EXPECT_EQ(exitDialog(), nullptr) << "one back closes one thing";
    }
}

// The store's packs run past its right edge: the arrows reach every one, the list scrolling along.
TEST_F(LobbyKeysTest, TheArrowsReachEveryPackOfTheStoreScrollingItsList) {
    // The packs are loaded before the store opens, so that its list has them to show.
    DataCoin::share()->load("data/store_data.xml");
    lobby();
    key(KeyCode::KEY_C);
    stepSeconds(0.5);
    auto* list = namedChild<engine::ui::ListView>(onScreen(LayerCoin::NAME)->getChildren().at(0), "listview");
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->getItems().size(), 5u);
    auto packButton = [list](size_t index) { return namedChild<engine::ui::Widget>(list->getItem(index), "button"); };
    EXPECT_EQ(selected(), packButton(0));
    // The button's centre is taken to world space and tested for touch there. A pack scrolled out
    // of the list's view fails this even though it exists and is visible as a node.
    auto inView = [](const engine::ui::Widget* button) {
        const engine::Size size = button->getContentSize();
        return button->isTouchableAt(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    };
    engine::ui::Widget* last = packButton(list->getItems().size() - 1);
    EXPECT_FALSE(inView(last)) << "the last pack starts out of view";
    // The loop presses right two times more than the way to the last pack needs: with 5 packs, 6
    // presses where 4 would do. The ring must stay on the last pack, not wrap round or leave the
    // list.
    for (size_t i = 1; i < list->getItems().size() + 2; ++i) key(KeyCode::KEY_RIGHT_ARROW);
    ASSERT_EQ(selected(), last);
    EXPECT_TRUE(inView(last)) << "scrolled into view";
    key(KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(selected(), packButton(list->getItems().size() - 2));
}

TEST_F(LobbyKeysTest, BackOpensTheExitDialogOnNoAndBackClosesIt) {
    lobby();
    key(KeyCode::KEY_BACK);
    stepSeconds(0.3);
    ASSERT_NE(exitDialog(), nullptr);
    // The dialog opens with the ring on "No", so a hasty Enter keeps the game running.
    auto* no = dynamic_cast<engine::ui::Button*>(selected());
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(no->getTitleText(), "No");
    // The ring came while the dialog was still popping open; it frames the open button, its
    // margin the same on screen as anywhere else.
    engine::Node* ring = no->getChildByName(FocusRing::NODE_NAME);
    ASSERT_NE(ring, nullptr);
    // The size is measured between two opposite corners in world space, so any scale on the dialog
    // or its button counts, which getContentSize() alone would leave out.
    auto onScreen = [](engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width, size.height}) - node->convertToWorldSpace({0.f, 0.f});
    };
    // The margin lies on both sides, hence twice: a button 300 wide with a margin of 6 would need
    // a ring of 312, give or take 1.
    EXPECT_NEAR(onScreen(ring).x, onScreen(no).x + 2 * FocusRing::MARGIN, 1.f);
    EXPECT_NEAR(onScreen(ring).y, onScreen(no).y + 2 * FocusRing::MARGIN, 1.f);
    EXPECT_GT(onScreen(no).x, 200.f) << "the answer's button is most of its half of the dialog";
    key(KeyCode::KEY_BACKSPACE);
    stepSeconds(0.5);
    EXPECT_EQ(exitDialog(), nullptr);
    // The dialog is gone, and the director must not be ending: going back is a refusal to quit,
    // not an answer of yes.
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());

    // Enter on "No" closes it too.
    key(KeyCode::KEY_BACK);
    stepSeconds(0.3);
    key(KeyCode::KEY_ENTER);
    stepSeconds(0.5);
    EXPECT_EQ(exitDialog(), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
}

TEST_F(LobbyKeysTest, EnterTakesTheWelcomeGiftAndTheSelectionGoesToPlay) {
    // With 0 chips the welcome pack is certain to come, and keepOffers stops lobby() from taking
    // it away.
    LayerMenu* menu = lobby(0, true);
    ASSERT_NE(menu->getChildByName(LayerMenu::WELCOME_PACK_NAME), nullptr);
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->getName(), "buy_btn");
    key(KeyCode::KEY_ENTER);
    stepSeconds(0.3);
    // The balance began at 0, so equality shows that the gift was given exactly once.
    EXPECT_EQ(UserData::share()->getChip(), AskWelcomePack::FREE_CHIPS);
    EXPECT_EQ(menu->getChildByName(LayerMenu::WELCOME_PACK_NAME), nullptr);
    EXPECT_EQ(selected(), playOnPage(menu, 0));
}

TEST_F(LobbyKeysTest, WithNavigationOffEveryKeyIsIgnored) {
    // The switch goes off before the lobby is built, so the menu never sees navigation on.
    Config::KEY_NAVIGATION = false;
    LayerMenu* menu = lobby();
    const size_t shown = engine::Director::getInstance()->getRunningScene()->getChildrenCount();
    // The loop walks the numeric values from KEY_NONE to KEY_Z, so it covers the keys whose codes
    // lie between those two. The 0.2 seconds after each key let something that opened or began to
    // scroll show itself in the checks below.
    for (int code = static_cast<int>(KeyCode::KEY_NONE); code <= static_cast<int>(KeyCode::KEY_Z); ++code) {
        key(static_cast<KeyCode>(code));
        stepSeconds(0.2);
    }
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), shown) << "nothing opened";
    EXPECT_EQ(menu->getPageView()->getCurrentPageIndex(), 0);
    EXPECT_EQ(exitDialog(), nullptr);
    // Not even a selection may exist: a ring on a button would mean that navigation had started
    // although nothing opened.
    EXPECT_EQ(ControllTivi::share()->getCurrentButton(), nullptr);
}

}  // namespace
