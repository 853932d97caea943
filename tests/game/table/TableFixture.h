#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lobby/CasinoData.h"
#include "support/EngineFixture.h"

class CardGroup;
class WorldGame;

namespace engine {
class Node;
class Scene;
namespace ui {
class Text;
}
}  // namespace engine

namespace table_testing {

// Limits and chips of a casino made for a test.
struct TestCasino {
    int minBet = 10;
    int maxBet = 1000;
    std::vector<int> chips{10, 50, 100, 500};
};

// A table on stage: the packaged scene files, a one-deck shoe whose next cards a test can choose,
// a fresh profile with a chosen balance, and the table opened for a casino of the test's own.
// Buttons are pressed by name through the engine's touch dispatch, as a finger would.
class TableFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the table for `limits` with `balance` chips; 4:3 uses the tablet scene files.
    WorldGame* openTable(const TestCasino& limits = {}, int balance = 5000, bool tablet = false);
    // Builds the table of the packaged catalogue's casino at `index` (its own dress and chips).
    WorldGame* openCatalogueTable(int index, int balance, bool tablet);
    // Taps the first shown node of the path ("deal_btn", "chips_node/chip_100").
    void tap(const std::string& path);
    // Whether a node of the path is shown.
    bool shown(const std::string& path) const;
    engine::Node* find(const std::string& path) const;
    std::string textOf(const std::string& path) const;
    // The next cards of the shoe, by face: "10_heart" stands for "card_10_heart.png".
    void stackShoe(const std::vector<std::string>& faces);
    // Stakes `chips` by tapping the tray, deals, and steps until the player may act (or the
    // round ends early); false if the deal never completed.
    bool stakeAndDeal(const std::vector<int>& chips);
    // Steps frames until `done` holds, at most `seconds` of game time; whether it held.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0);
    // The balance as the save file holds it now.
    int savedBalance() const;
    int balance() const;

    // What the round controller keeps, read through the table's own fields.
    CardGroup* playerHand(size_t index = 0) const;
    CardGroup* dealerHand() const;
    bool isStarted() const;
    bool isFinished() const;
    bool isHostTurn() const;
    bool isStandPending() const;
    bool isPlaying() const;
    // Staked chips on the panel: value to how many chips its stack stands for, and its picture.
    std::map<int, int> stacks() const;
    engine::Node* stackImage(int value) const;

    CasinoData* casino = nullptr;
    WorldGame* table = nullptr;

private:
    engine::Scene* prepareTable(int balance, bool tablet);
    WorldGame* openFor(engine::Scene* scene);
};

}  // namespace table_testing
