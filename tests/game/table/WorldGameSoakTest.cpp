#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "FairnessFigures.h"
#include "FairnessRun.h"
#include "RoundDriver.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "game/support/GameTestData.h"
#include "game/table/SettleFixture.h"
#include "profile/SaveXml.h"
#include "profile/UserData.h"
#include "support/SaveKeys.h"
#include "table/Card.h"
#include "table/CardGroup.h"
#include "table/CardManager.h"
#include "table/TableSettlement.h"
#include "table/WorldGame.h"

// The soak: rounds of the table with every animation running (nothing drawn), played by the
// "split-all" player (minimum stake, hit below 17, answer every split offer yes, re-splits
// included, no x10) who acts only once the table has been at rest for a whole frame, so every
// offer and every early end has had its frame. After each round the balance, the stake and the
// save file must account for every chip, and a pair played without an offer fails the soak.
//
// Every round is seeded on its own and then replayed by the fairness tool's round driver from the
// same shoe and the same seed: the driver must deal the same cards, make the same moves and pay
// the same as the table, round by round. The soak's own figures then have to agree with the
// report's, an independent driver run of a million rounds, within their intervals.
//
// The suite plays 20,000 rounds in ten shards that ctest runs side by side;
//
//   BLACKJACK_SOAK_ROUNDS=100000 build/tests/game_tests --gtest_filter='WorldGameSoak*'
//
// plays that many in one process and prints, per shard, rounds per wall second, the offers,
// splits and pairs played without an offer, and the house edge with its 95 % interval. The save
// file lives in /dev/shm when there is one, so the figure is the game's and not the disk's.
namespace {

using table_testing::SettleFixture;

constexpr int kMinimumStake = 10;
constexpr int kOpeningBalance = 100000000;
constexpr int kShards = 10;
constexpr uint32_t kFirstSeed = 20260103;

int soakRounds() {
    const char* rounds = std::getenv("BLACKJACK_SOAK_ROUNDS");
    return rounds ? std::atoi(rounds) : 20000;
}

// What the soak counted over its rounds.
struct SoakFigures {
    int rounds = 0;
    long frames = 0;
    int offers = 0, splits = 0, pairsWithoutOffer = 0, refills = 0;
    // In stakes, for the house edge.
    double net = 0.0, netSquares = 0.0;
    // The same rounds' nets as the driver paid them, for the paired comparison.
    double difference = 0.0, differenceSquares = 0.0;
};

class WorldGameSoakTest : public SettleFixture, public testing::WithParamInterface<int> {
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
        ASSERT_NO_FATAL_FAILURE(takeTheCatalogue());
    }
    // The driver deals from the card manager's catalogue as loaded.
    void takeTheCatalogue() {
        std::string why;
        _catalogue = fairness::Catalogue::from(CardManager::share()->getAvailableCards(), why);
        ASSERT_FALSE(_catalogue.cards.empty()) << why;
        _states = std::make_unique<fairness::HandStates>(_catalogue);
        _driver = std::make_unique<fairness::RoundDriver>(_catalogue, *_states);
        _splitAll = fairness::Strategy::hitBelow(*_states, "split-all", 17, true);
    }
    void TearDown() override {
        SettleFixture::TearDown();
        if (!_memoryFolder.empty()) std::filesystem::remove_all(_memoryFolder);
    }

    // The card number the driver deals for a card of the table.
    uint8_t numberOf(const CardInfo& card) const {
        const auto found = std::find(_catalogue.cards.begin(), _catalogue.cards.end(), card);
        return static_cast<uint8_t>(found - _catalogue.cards.begin());
    }
    std::vector<uint8_t> numbersOf(const std::vector<CardInfo>& cards) const {
        std::vector<uint8_t> numbers;
        for (const CardInfo& card : cards) numbers.push_back(numberOf(card));
        return numbers;
    }
    std::vector<uint8_t> numbersOf(const CardGroup* hand) const {
        std::vector<uint8_t> numbers;
        for (Card* card : hand->getCards()) numbers.push_back(numberOf(card->getCardInfo()));
        return numbers;
    }

    // The hand in play stands at the player's place.
    CardGroup* handInPlay() const {
        for (size_t i = 0; CardGroup* hand = playerHand(i); ++i)
            if (!hand->getChecked() && hand->getReadPosition() == find("my_card_node")->getPosition()) return hand;
        return nullptr;
    }
    // Dealt, the player's turn, every hand and card at rest and no stand waiting.
    bool atRest() const { return table->phase() == WorldGame::Phase::PlayersTurn && table->canDistributeTheCard(); }
    // One move of the split-all player, when one is due; `moves` records it as the driver does.
    void moveIfDue(std::string& moves, SoakFigures& figures) {
        if (shown("split_node/yes_btn")) {
            tap("split_node/yes_btn");
            moves += 'P';
            ++figures.splits;
            return;
        }
        if (!shown("in_game_node/hit_btn")) return;
        CardGroup* hand = handInPlay();
        if (!hand || hand->getNumberCard() < 2) return;
        if (hand->getNumberCard() == 2 && TableRules::isPair(hand->getCardAtIndex(0)->getCardInfo().values,
                                                             hand->getCardAtIndex(1)->getCardInfo().values)) {
            ++figures.pairsWithoutOffer;
        }
        const bool hit = hand->bestScore() < 17;
        tap(hit ? "in_game_node/hit_btn" : "in_game_node/stand_btn");
        moves += hit ? 'H' : 'S';
    }
    // What the decision table pays each hand as the hands stand, in stakes.
    std::vector<int> payouts() const {
        const TableRules::HandTally host{dealerHand()->getNumberCard(), dealerHand()->bestScore()};
        std::vector<int> paid;
        for (size_t i = 0; CardGroup* hand = playerHand(i); ++i) {
            const TableRules::HandTally mine{hand->getNumberCard(), hand->bestScore()};
            paid.push_back(TableRules::settlementPayout(TableRules::settleHand(mine, host), 1, false));
        }
        return paid;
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

    // Plays round `round` on the table and replays it on the driver.
    void playRound(int round, SoakFigures& figures) {
        const uint32_t seed = kFirstSeed + static_cast<uint32_t>(round);
        CardManager* shoe = CardManager::share();
        _driver->shoe().assign(numbersOf(shoe->getAvailableCards()), numbersOf(shoe->getDealtCards()));
        engine::seedRandom(seed);

        if (table->getBet() == 0) tap("chips_node/chip_" + std::to_string(kMinimumStake));
        const long before = static_cast<long>(balance()) + table->getBet();
        tap("deal_btn");
        std::string moves;
        std::vector<std::vector<uint8_t>> hands;
        std::vector<uint8_t> dealer;
        std::vector<int> paid;
        bool offerShown = false;
        int offers = 0;
        for (int frame = 0; isPlaying(); ++frame, ++figures.frames) {
            ASSERT_LT(frame, 60 * 120) << "the round did not end";
            if (paid.empty() && isFinished()) {
                paid = payouts();
                for (size_t i = 0; CardGroup* hand = playerHand(i); ++i) hands.push_back(numbersOf(hand));
                dealer = numbersOf(dealerHand());
            }
            const bool restedBefore = atRest();
            stepFrames(1);
            const bool offered = shown("split_node/yes_btn");
            offers += offered && !offerShown;
            offerShown = offered;
            if (restedBefore && atRest()) moveIfDue(moves, figures);
        }
        ASSERT_FALSE(paid.empty());
        const long after = static_cast<long>(balance()) + table->getBet();
        int staked = static_cast<int>(paid.size()), net = -staked;
        for (int payout : paid) net += payout;
        ASSERT_EQ(after, before + static_cast<long>(net) * kMinimumStake);
        ASSERT_EQ(savedBalance(), balance());
        ASSERT_EQ(SaveXml::getInstance()->getIntegerForKey(save_keys::TABLE_STAKE, -1), table->getBet());
        ASSERT_TRUE(saveFileHoldsTheCounters());

        std::mt19937 random(seed);
        fairness::RoundLog log;
        fairness::RoundTally counted;
        _driver->playRound(_splitAll, random, counted, &log);
        EXPECT_EQ(log.hands, hands) << "the hands' cards";
        EXPECT_EQ(log.dealer, dealer) << "the dealer's cards";
        EXPECT_EQ(log.moves, moves) << "the player's moves";
        EXPECT_EQ(log.payouts, paid) << "the payouts";
        EXPECT_EQ(counted.offers, offers) << "the split offers";
        ASSERT_FALSE(HasFailure()) << "the driver played round " << round << " (seed " << seed << ") otherwise";

        ++figures.rounds;
        figures.refills += static_cast<int>(counted.refills);
        figures.offers += offers;
        figures.net += net;
        figures.netSquares += static_cast<double>(net) * net;
        figures.difference += net - log.net;
        figures.differenceSquares += static_cast<double>(net - log.net) * (net - log.net);
    }

    // Plays rounds [first, last) and prints what the soak counted.
    SoakFigures soak(int first, int last) {
        SoakFigures figures;
        const auto start = std::chrono::steady_clock::now();
        for (int round = first; round < last; ++round) {
            SCOPED_TRACE(round);
            playRound(round, figures);
            if (HasFatalFailure()) break;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const Interval edge = edgeOf(figures);
        std::printf(
            "soak: %d rounds, %ld frames, %.1f rounds per wall second; %d split offers, %d splits, %d pairs "
            "played without an offer, %d shoe refills; house edge %+.3f %% \u00b1 %.3f %% per round (95 %%)\n",
            figures.rounds, figures.frames, figures.rounds / seconds, figures.offers, figures.splits,
            figures.pairsWithoutOffer, figures.refills, 100.0 * edge.value, 100.0 * edge.margin);
        EXPECT_EQ(figures.pairsWithoutOffer, 0);
        EXPECT_EQ(figures.splits, figures.offers) << "every offer is answered yes";
        return figures;
    }
    using Interval = fairness::Interval;
    static Interval edgeOf(const SoakFigures& figures) {
        const double n = figures.rounds;
        const double mean = figures.net / n;
        return {-mean, 1.96 * std::sqrt(std::max(0.0, figures.netSquares / n - mean * mean) / n)};
    }

    std::string _memoryFolder;
    fairness::Catalogue _catalogue;
    std::unique_ptr<fairness::HandStates> _states;
    std::unique_ptr<fairness::RoundDriver> _driver;
    fairness::Strategy _splitAll;
};

TEST_P(WorldGameSoakTest, ChipsAreConservedAndTheFairnessDriverPlaysEveryRoundAlike) {
#ifndef NDEBUG
    GTEST_SKIP() << "the soak runs in the Release build";
#endif
    ASSERT_NE(openFreshTable(kOpeningBalance), nullptr);
    const SoakFigures figures = soak(soakRounds() * GetParam() / kShards, soakRounds() * (GetParam() + 1) / kShards);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(figures.splits, 0);

    // Paired with the driver on the same seeds, the soak's edge differs from the driver's by less
    // than a hundredth of a stake with 95 % confidence: any difference of 1 % would show.
    const double n = figures.rounds;
    const double pairedMean = figures.difference / n;
    const double pairedMargin = 1.96 * std::sqrt(std::max(0.0, figures.differenceSquares / n - pairedMean * pairedMean) / n);
    EXPECT_LT(std::fabs(pairedMean) + pairedMargin, 0.01);

    // Against the report's figure, an independent driver run: the two intervals overlap.
    fairness::RunOptions options;
    options.rounds = 1000000;
    options.seed = GetParam();
    const Interval report = fairness::edgePerRound(fairness::runStrategy(_catalogue, *_states, _splitAll, options));
    const Interval soaked = edgeOf(figures);
    EXPECT_LT(std::fabs(soaked.value - report.value), soaked.margin + report.margin)
        << "soak " << 100.0 * soaked.value << " %, report " << 100.0 * report.value << " %";
}

// A shoe of ten cards, most of them pairs, runs out in the middle of many rounds: the table
// refills it around the cards on the table (or opens a fresh deck), and the driver must refill
// it alike.
TEST_F(WorldGameSoakTest, AShoeUsedUpInTheMiddleOfARoundRefillsAlike) {
#ifndef NDEBUG
    GTEST_SKIP() << "the soak runs in the Release build";
#endif
    ASSERT_NE(openFreshTable(kOpeningBalance), nullptr);
    CardManager::share()->loadData(gameTestData("table/small_shoe.xml"));
    ASSERT_NO_FATAL_FAILURE(takeTheCatalogue());
    const SoakFigures figures = soak(0, 300);
    EXPECT_GT(figures.refills, 20);
}

INSTANTIATE_TEST_SUITE_P(Shards, WorldGameSoakTest, testing::Range(0, kShards));

}  // namespace
