// Peak resident memory of a whole headless session of the real game: the splash, the lobby with
// its welcome pack, the first casino's table and ten rounds played, with every frame drawn
// offscreen as a screen would show it. "budget_pct" is the share of
// 75 MB (half of a low-end phone's budget for a game) that the peak takes; "rounds" is how many
// rounds the save file counts, at least ten.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/EngineFixture.h"
#include "support/SaveKeys.h"

namespace {

constexpr double kBudgetMegabytes = 75.0;
constexpr int kRounds = 10;

// Each hand hits three times at the hit button's place: a bust, 21 or five cards end the turn by
// themselves, and a hit touch that comes after the turn falls on the dealer's turn, the result or
// the max-bet button of the next stake, none of which deals. The bet of the first round is staked
// again by every reset.
std::string sessionScenario() {
    std::string scenario =
        "until AskWelcomePack/buy_btn 5\nwait 0.6\ntap AskWelcomePack/buy_btn\nwait 0.6\n"
        "touch 640 130\nuntil deal_btn 5\nwait 0.6\ntap chips_node/chip_50\nwait 0.4\n";
    for (int round = 0; round < kRounds; ++round) {
        scenario += "until deal_btn 30\nwait 2.5\ntap deal_btn\nwait 5\n";
        for (int hit = 0; hit < 3; ++hit) scenario += "touch 1150 150\nwait 1.6\n";
    }
    return scenario + "until deal_btn 30\nwait 1\nquit\n";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Won, lost and pushed rounds of the save file.
int roundsSaved(const std::string& saveFile) {
    const std::string save = readFile(saveFile);
    int rounds = 0;
    for (const char* key : {save_keys::WON, save_keys::LOST, save_keys::PUSHED}) {
        const std::string open = std::string("<") + key + ">";
        const size_t at = save.find(open);
        if (at != std::string::npos) rounds += std::atoi(save.c_str() + at + open.size());
    }
    return rounds;
}

void BM_SessionPeakMemory(benchmark::State& state) {
    double peakMegabytes = 0.0;
    int rounds = 0;
    for (auto _ : state) {
        const std::string folder = testing_support::makeTempFolder();
        const std::string scenario = folder + "session.scenario";
        std::ofstream(scenario) << sessionScenario();
        const pid_t child = fork();
        if (child == 0) {
            execl(BLACKJACK_BINARY, "blackjack", "--headless", "--draw-every-frame", "--seed", "5", "--writable",
                  (folder + "writable").c_str(), "--script", scenario.c_str(), "--sandbox", "network=off",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
        rounds = roundsSaved(folder + "writable/com_ko_rel.xml");
        testing_support::removeFolder(folder);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || rounds < kRounds) {
            state.SkipWithError("the session did not play its rounds");
            break;
        }
    }
    state.counters["peak_MB"] = peakMegabytes;
    state.counters["rounds"] = rounds;
    state.counters["budget_pct"] = 100.0 * peakMegabytes / kBudgetMegabytes;
}
BENCHMARK(BM_SessionPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
