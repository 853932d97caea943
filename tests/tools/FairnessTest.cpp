// The fairness tool: its statistics, its reproducible runs, and the report it writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "FairnessFigures.h"
#include "FairnessRun.h"
#include "support/EngineFixture.h"
#include "table/CardManager.h"

namespace {

namespace fs = std::filesystem;

struct ChiSquareCase {
    double statistic;
    int freedom;
    double pValue;
};

// Textbook quantiles: the 95th and 99.9th percentiles, and the median of 51 degrees of freedom.
TEST(FairnessFiguresTest, ChiSquarePValuesMatchTheTables) {
    const ChiSquareCase cases[] = {
        {3.841459, 1, 0.05}, {18.307038, 10, 0.05}, {29.588298, 10, 0.001},
        {50.335, 51, 0.5},   {68.669, 51, 0.05},    {0.0, 51, 1.0},
    };
    for (const ChiSquareCase& c : cases) {
        EXPECT_NEAR(fairness::chiSquarePValue(c.statistic, c.freedom), c.pValue, 2e-4) << c.statistic << " on " << c.freedom;
    }
}

TEST(FairnessFiguresTest, TheSummaryLineGivesTheHouseEdgeWithItsSign) {
    fairness::RoundTally tally;
    // Four rounds of one hand: lost, lost, won, pushed. The player lost one stake in four; the
    // spread of the nets is 0.829 a round, so the interval is 1.96 × 0.829 / 2.
    tally.rounds = 4;
    tally.net = -1;
    tally.netSquares = 3;
    tally.staked = tally.stakedSquares = 4;
    tally.netTimesStaked = -1;
    EXPECT_EQ(fairness::summaryLine("split-all", tally),
              "house edge (split-all): +25.000 % \u00b1 81.256 % per round, +25.000 % \u00b1 81.256 % per unit staked");
    tally.net = 1;
    tally.netTimesStaked = 1;
    EXPECT_EQ(fairness::summaryLine("best", tally).substr(0, 27), "house edge (best): -25.000 ");
}

TEST(FairnessCatalogueTest, RefusesWhatTheDriverCannotDealAsTheTableDoes) {
    std::vector<CardInfo> manyKinds;
    for (int value = 1; value <= 17; ++value) manyKinds.push_back({"card_" + std::to_string(value), {value}});
    const std::pair<const char*, std::vector<CardInfo>> cases[] = {
        {"empty", {}},
        {"without point values", {{"card_A", {1, 11}}, {"joker", {}}}},
        {"more than 16 different point values", manyKinds},
    };
    for (const auto& [what, cards] : cases) {
        std::string why;
        EXPECT_TRUE(fairness::Catalogue::from(cards, why).cards.empty()) << what;
        EXPECT_NE(why.find(what), std::string::npos) << why;
    }
    manyKinds.pop_back();
    std::string why;
    const fairness::Catalogue sixteen = fairness::Catalogue::from(manyKinds, why);
    EXPECT_EQ(sixteen.kinds(), 16) << why;
}

class FairnessRunTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CardManager::share()->loadData(std::string(BLACKJACK_RESOURCES) + "/data/card_data.xml");
        std::string why;
        catalogue = fairness::Catalogue::from(CardManager::share()->getAvailableCards(), why);
        ASSERT_EQ(catalogue.cards.size(), 52u) << why;
        states = std::make_unique<fairness::HandStates>(catalogue);
    }
    fairness::Catalogue catalogue;
    std::unique_ptr<fairness::HandStates> states;
};

TEST_F(FairnessRunTest, TheSameSeedGivesTheSameFiguresOnAnyNumberOfThreads) {
    const fairness::Strategy strategy = fairness::Strategy::hitBelow(*states, "split-all", 17, true);
    fairness::RunOptions options;
    options.rounds = 150000;
    options.seed = 7;
    options.threads = 1;
    const fairness::RoundTally alone = fairness::runStrategy(catalogue, *states, strategy, options);
    options.threads = 3;
    const fairness::RoundTally together = fairness::runStrategy(catalogue, *states, strategy, options);
    EXPECT_EQ(alone.rounds, 150000);
    EXPECT_EQ(together.net, alone.net);
    EXPECT_EQ(together.netSquares, alone.netSquares);
    EXPECT_EQ(together.splits, alone.splits);
    EXPECT_EQ(together.rules, alone.rules);
    EXPECT_EQ(together.dealerFinal, alone.dealerFinal);
    EXPECT_EQ(together.positions, alone.positions);
    options.seed = 8;
    EXPECT_NE(fairness::runStrategy(catalogue, *states, strategy, options).net, alone.net);
}

// The tool as run from the command line: one summary line per strategy in the exact format, the
// best strategy ahead of the others by far more than the intervals, and the report with its charts.
TEST(FairnessToolTest, WritesTheSummaryTheReportAndTheCharts) {
    const fs::path out = fs::temp_directory_path() / ("fairness_report_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = std::string(BLACKJACK_FAIRNESS_TOOL) + " --rounds 300000 --threads 2 --seed 3 --out " +
                                out.string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    ASSERT_EQ(pclose(pipe), 0) << output;

    const std::regex line(
        "house edge \\(([a-z-]+)\\): ([+-]\\d+\\.\\d{3}) % \u00b1 (\\d+\\.\\d{3}) % per round, "
        "[+-]\\d+\\.\\d{3} % \u00b1 \\d+\\.\\d{3} % per unit staked\n");
    std::map<std::string, double> edges;
    for (std::sregex_iterator match(output.begin(), output.end(), line), end; match != end; ++match)
        edges[(*match)[1]] = std::stod((*match)[2]);
    ASSERT_EQ(edges.size(), 3u) << output;
    EXPECT_LT(edges["best"] + 1.0, edges["no-split"]) << output;
    EXPECT_LT(edges["no-split"] + 1.0, edges["split-all"]) << output;

    for (const char* file : {"report.md", "house_edge.png", "dealer_totals.png", "card_frequencies.png"})
        EXPECT_GT(fs::file_size(out / file), 1000u) << file;
    fs::remove_all(out);
}

TEST(FairnessToolTest, RefusesABadFlag) {
    const std::string command = std::string(BLACKJACK_FAIRNESS_TOOL) + " --rounds none 2>/dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
}

}  // namespace
