#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "game/table/SettleFixture.h"
#include "profile/SaveXml.h"
#include "profile/UserData.h"
#include "support/SaveKeys.h"
#include "table/CardGroup.h"
#include "table/TableRules.h"
#include "table/WorldGame.h"

// Chip conservation over many rounds of a simple player: stake the minimum, split every pair
// offered, hit below 17, stand otherwise. Every animation runs; nothing is drawn. After each round
// the balance and the stake must equal what they were less the hands' stakes plus the payouts the
// decision table gives, and the save file must agree with the profile.
//
//   BLACKJACK_SOAK_ROUNDS=10000 build/tests/game_tests --gtest_filter='WorldGameSoak*'
//
// prints rounds per wall second and the house edge with its 95 % confidence interval. The save
// file lives in /dev/shm when there is one, so the figure is the game's and not the disk's.
namespace {

using table_testing::SettleFixture;

constexpr int kMinimumStake = 10;
constexpr int kOpeningBalance = 1000000;

int soakRounds() {
    const char* rounds = std::getenv("BLACKJACK_SOAK_ROUNDS");
    return rounds ? std::atoi(rounds) : 1000;
}

class WorldGameSoakTest : public SettleFixture {
protected:
    void SetUp() override {
        SettleFixture::SetUp();
        if (std::filesystem::is_directory("/dev/shm")) {
            _memoryFolder = "/dev/shm/blackjack_soak_" + std::to_string(::getpid()) + "/";
            std::filesystem::create_directories(_memoryFolder);
            engine::FileUtils::getInstance()->setWritablePath(_memoryFolder);
            SaveXml::destroyInstance();
            UserData::share()->Load();
        }
    }
    void TearDown() override {
        SettleFixture::TearDown();
        if (!_memoryFolder.empty()) std::filesystem::remove_all(_memoryFolder);
    }

    // The hand in play stands at the player's place.
    CardGroup* handInPlay() const {
        for (size_t i = 0; CardGroup* hand = playerHand(i); ++i)
            if (!hand->getChecked() && hand->getReadPosition() == find("my_card_node")->getPosition()) return hand;
        return nullptr;
    }
    // One move of the simple player, when one is due.
    void moveIfDue() {
        if (!table->canDistributeTheCard() || isStandPending()) return;
        if (shown("split_node/yes_btn")) {
            tap("split_node/yes_btn");
        } else if (shown("in_game_node/hit_btn")) {
            CardGroup* hand = handInPlay();
            if (hand && hand->getNumberCard() >= 2)
                tap(hand->bestScore() < 17 ? "in_game_node/hit_btn" : "in_game_node/stand_btn");
        }
    }
    // What the decision table pays for the hands as they stand, and what they staked.
    void tallyPayouts(int& staked, int& paid) const {
        const TableRules::HandTally host{dealerHand()->getNumberCard(), dealerHand()->bestScore()};
        staked = paid = 0;
        for (size_t i = 0; CardGroup* hand = playerHand(i); ++i) {
            const TableRules::HandTally mine{hand->getNumberCard(), hand->bestScore()};
            staked += hand->getBet();
            paid += TableRules::settlementPayout(TableRules::settleHand(mine, host), hand->getBet(), false);
        }
    }

    // The reset saved every counter the round changed.
    static bool saveFileHoldsTheCounters() {
        UserData* profile = UserData::share();
        SaveXml* file = SaveXml::getInstance();
        return file->getIntegerForKey(save_keys::WON, 0) == profile->getWonGlobal() &&
               file->getIntegerForKey(save_keys::LOST, 0) == profile->getLostGlobal() &&
               file->getIntegerForKey(save_keys::PUSHED, 0) == profile->getPushedGlobal() &&
               file->getIntegerForKey(save_keys::WON_FOR_ASK_BUY_COIN, 0) == profile->getNumWonForAskBuyCoin();
    }

    std::string _memoryFolder;
};

TEST_F(WorldGameSoakTest, ChipsAreConservedRoundAfterRound) {
#ifndef NDEBUG
    GTEST_SKIP() << "the soak runs in the Release build";
#endif
    engine::seedRandom(12345);
    ASSERT_NE(openFreshTable(kOpeningBalance), nullptr);
    const int rounds = soakRounds();
    long frames = 0;
    double sum = 0.0, sumOfSquares = 0.0;
    const auto start = std::chrono::steady_clock::now();

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        if (table->getBet() == 0) tap("chips_node/chip_" + std::to_string(kMinimumStake));
        const long before = static_cast<long>(balance()) + table->getBet();
        tap("deal_btn");
        int staked = 0, paid = 0;
        bool tallied = false;
        for (int frame = 0; isPlaying(); ++frame, ++frames) {
            ASSERT_LT(frame, 60 * 120) << "the round did not end";
            if (!tallied && isFinished()) {
                tallyPayouts(staked, paid);
                tallied = true;
            }
            if (!isFinished()) moveIfDue();
            stepFrames(1);
        }
        ASSERT_TRUE(tallied);
        const long after = static_cast<long>(balance()) + table->getBet();
        ASSERT_EQ(after, before - staked + paid);
        ASSERT_EQ(savedBalance(), balance());
        ASSERT_EQ(SaveXml::getInstance()->getIntegerForKey(save_keys::TABLE_STAKE, -1), table->getBet());
        ASSERT_TRUE(saveFileHoldsTheCounters());
        const double net = static_cast<double>(paid - staked) / kMinimumStake;
        sum += net;
        sumOfSquares += net * net;
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double mean = sum / rounds;
    const double deviation = std::sqrt(std::max(0.0, sumOfSquares / rounds - mean * mean));
    const double margin = 1.96 * deviation / std::sqrt(static_cast<double>(rounds));
    std::printf("soak: %d rounds, %ld frames, %.1f rounds per wall second; house edge %.2f %% +- %.2f %% (95 %%)\n",
                rounds, frames, rounds / seconds, -100.0 * mean, 100.0 * margin);
}

}  // namespace
