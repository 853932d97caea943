#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "table/CardInfo.h"
#include "table/TableBalance.h"
#include "table/TableNodes.h"

#include "common/ZuCallbackGuard.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class Card;
class CardGroup;
class CasinoData;
struct ResultCaption;

namespace engine {
struct Create;
class Sprite;
class StaticLayer;
namespace ui {
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

// The Blackjack table of one casino: built from "world_game.csb", it takes bets on its wooden
// panel, deals, plays the player's hands and the dealer's, settles them and starts over. A round
// runs in the per-frame update, scheduled by the deal and unscheduled by the reset; nearly every
// step waits until every card and hand has come to rest.
//
// The class is spread over files by concern: WorldGameScene (building and dressing the scene,
// buttons, pop-ups, leaving), WorldGameRound (the deal, the turns, the dealer), WorldGameBetting
// (chips, stacks, max, deal), WorldGameSplit, WorldGameSettlement and WorldGamePresentation (what
// the table adds so a round reads at a glance).
class WorldGame : public engine::Layer {
public:
    using TouchType = engine::ui::Widget::TouchEventType;
    // A stack of staked chips of one value: how many chips it stands for, and its picture.
    using BetStack = std::pair<int, engine::ui::ImageView*>;

    static constexpr const char* SCENE_FILE = "world_game.csb";

    static WorldGame* create();
    bool init() override;
    ~WorldGame() override;

    // Where the round stands, derived from the round's flags and timers (WorldGameRound.cpp).
    enum class Phase {
        Betting,       // the panel takes chips; no round runs
        Dealing,       // the first cards go out, one at a time
        PlayersTurn,   // hit, stand and the split offer; it lasts until the dealer's hole card has turned
        StandPending,  // a stand waits for its delay and for the table to rest before the turn moves on
        DealersTurn,   // the dealer draws until its die says stop
        Settling,      // the round is over: the hands are settled one after another
        Resetting,     // the last hand is settled; its result shows until the table resets for betting
    };
    Phase phase() const;

    // --- scene (WorldGameScene.cpp)
    // Binds the table to a casino and opens betting.
    void newGame(CasinoData* casino);
    // Dresses the scene for the casino and resets the controls; again at every round reset.
    void buildUI();
    // Moves the cloth, its colour and its light under one static layer, below every other part
    // of the table: they do not change during play, so they are composed once and then copied.
    void composeBackground();
    void addEventForButton();
    void showWoodenPart();
    void hideWoodenPart();
    // The not-enough-points message, shown by a refused stand.
    void showChuaDuDiem();
    void hideChuaDuDiem();
    // The bet message; an empty text keeps the text it had.
    void showChuaDatTien(const std::string& text);
    void hideChuaDatTien();
    void cb_menu(engine::Ref* sender, TouchType type);

    // The table's keys (WorldGameNavigation.cpp): D deal, H hit, S stand, X max, 1-9 the tray's
    // chips, Y and N the split offer, V the x10 video, back the menu or the split offer's "no".
    void registerNavigation();

    // --- round (WorldGameRound.cpp)
    void update(float dt) override;
    void startGame();
    // A card drawn from the shoe, on `target` at the shoe's place; null when the shoe is empty.
    engine::RefPtr<Card> distributeTheCard(engine::Node* target);
    // Every hand and card at rest.
    bool canDistributeTheCard() const;
    void matchAutoDistributeCard();
    bool matchAutoEndGame();
    void matchInTurnHostHouse();
    void checkAndAutoChangeTurnToHost();
    void changeTurnToHost();
    void matchHostDistributeTheCard();
    void cb_hit(engine::Ref* sender, TouchType type);
    void cb_stand(engine::Ref* sender, TouchType type);
    void delayTimeResetGame();
    void resetDelayTimeResetGame();

    // --- betting (WorldGameBetting.cpp)
    void loadChips();
    void cb_bet(engine::Ref* sender, TouchType type, int value, const std::string& picture);
    void cb_unbet(engine::Ref* sender, TouchType type, int value, const std::string& picture);
    void cb_max(engine::Ref* sender, TouchType type);
    void cb_deal(engine::Ref* sender, TouchType type);
    // Adds a chip of `value` to the table stake; `image` joins its stack or starts a new one.
    // With no image and value 0 it only lays the stacks out again.
    void addBet(int value, engine::ui::ImageView* image);
    // Gives the whole stake back to the balance and clears the stacks, as when no round can start.
    void returnStake();
    void setUIChipsText();

    // --- split (WorldGameSplit.cpp)
    void matchShowSplitNode();
    void cb_split(bool accept);
    void matchSplit();
    // Lays the player's hands out, the hand in play in the middle.
    void sortMyCardGroup();

    // --- settlement (WorldGameSettlement.cpp)
    void matchEndGame();
    void showUIWin();
    void showUILost();
    void showUIPushed();
    void moveCardGroupToRemovePoint(CardGroup* group);
    void hideUIEndGame();
    void resetGame();
    void cb_winx10(engine::Ref* sender, TouchType type);
    void cb_store(engine::Ref* sender, TouchType type);

    virtual int getBet() const { return _bet; }
    virtual void setBet(int bet) { _bet = bet; }

    // Rounds since the last interstitial ad, for the process.
    static int _gameOverTime;

protected:
    WorldGame() = default;

    // Dealt, looked at for a two-card 21, not finished, and the dealer has not taken over.
    bool isPlayersTurn() const;
    // The steps of `update` by phase (WorldGameRound.cpp). A pending stand counts down and, once
    // the table rests, passes the turn to the previous hand or the dealer.
    void takePendingStand(float dt);
    // The first look for a two-card 21, then the player's or the dealer's next step.
    void playTurn();
    // Once the table rests: the pause after the round's end, then one hand settled after another
    // and finally the reset; false when the reset ended the round this frame.
    bool settleAtRest(float dt);
    // The hand in play, or null before the deal.
    CardGroup* currentGroup() const;
    // Deals one card to `group` face-down and fans it in; false when the shoe gave none.
    bool dealCardTo(CardGroup* group, int zOrder = -1);
    // A new empty hand at `anchor`'s place, with a score badge from `scoreFile` and, for the
    // player, a bet label.
    engine::RefPtr<CardGroup> createGroup(engine::Node* anchor, const std::string& scoreFile, bool withBetNode);
    void releaseGroups();
    // Starts a pending stand that takes effect `delay` seconds on, once the table rests.
    void startPendingStand(float delay);
    // The casino's picture of the chip of `value`; empty when the casino has no such chip.
    std::string chipPicture(int value) const;
    int minBet() const;
    int maxBet() const;
    int balance() const;
    void setBalance(int chips);
    // The balance and the table stake in one save (WorldGameStake.cpp).
    void setBalanceAndStake(int chips, int stake);

    // The bet message, shown until `holds` turns false at a change of the balance or the stake.
    void showBetMessage(const std::string& text, const std::function<bool()>& holds);

    // --- settlement helpers (WorldGameSettlement.cpp)
    // Adds a result banner to "result_node"; null when its scene file is missing.
    engine::Node* showResult(const std::string& file);
    // Writes the settled hand's caption beneath the result just shown.
    void addResultCaption(const ResultCaption& caption);
    // Each chip still on the table flies into the balance label and goes.
    void flyChipsToBalance(const engine::Vector<engine::Node*>& chips);

    // --- presentation (WorldGamePresentation.cpp)
    // The casino's felt on `pattern`, its trim and betting oval on the felt's print.
    void dressFelt(engine::Sprite* pattern);
    // The two-card 21s that ended the round early read "BLACKJACK" on their badges.
    void markBlackjacks();
    // After a split: every hand's place ("HAND 2 / 3") under its cards, the one in play marked,
    // and a tab at the screen's edge with the total and stake of each hand waiting off screen.
    void showHandPlaces();

    // --- shoe (WorldGameShoe.cpp)
    // The next card of the shoe, which is first refilled around the cards on the table when empty.
    CardInfo drawFromShoe();
    std::vector<CardInfo> cardsOnTable() const;

    CasinoData* _casino = nullptr;
    engine::Node* _rootNode = nullptr;
    // The scene's parts the round drives, found when the table is built.
    TableNodes _nodes;
    engine::StaticLayer* _background = nullptr;
    engine::Node* _myCardNode = nullptr;
    engine::Node* _hostCardNode = nullptr;
    engine::ui::ImageView* _shoeNode = nullptr;
    engine::ui::Text* _chipsText = nullptr;
    engine::ui::Text* _betText = nullptr;
    engine::RefPtr<CardGroup> _hostGroup;
    std::vector<engine::RefPtr<CardGroup>> _myGroups;
    int _currentGroup = 0;
    bool _isHostTurn = false;
    bool _isStarted = false;
    bool _isFinished = false;
    // The round has been looked at for a two-card 21 since the deal was completed.
    bool _isEarlyEndChecked = false;
    float _endGameDelay = 0.f;
    float _nextHandDelay = 0.f;
    engine::Node* _splitNode = nullptr;
    int _bet = 0;
    std::map<int, BetStack> _betStacks;
    std::map<int, engine::ui::ImageView*> _chipButtons;
    bool _isPlaying = false;
    bool _isStandPending = false;
    float _standTimer = -1.f;
    float _settleTimer = -1.f;
    engine::Node* _chuaDuDiemNode = nullptr;
    engine::Node* _chuaDatTienNode = nullptr;
    // Whether the cause of the bet message on screen still holds; empty while none shows.
    std::function<bool()> _betMessageHolds;
    bool _isUsingX10 = false;
    // The balance on the felt while the panel is away.
    TableBalance _tableBalance;
    // Callbacks handed to the ads manager and the chip store reach nothing once the table has gone.
    ZuCallbackGuard _callbackGuard;
    friend struct engine::Create;
};
