// The fairness report: plays the table's rules for many rounds with three strategies and writes
// what it measured (house edges, the shoe's uniformity, the dealer, the settlement rules, splits).
//
//   fairness [--rounds N] [--seed S] [--threads T] [--out DIR]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "BestStrategy.h"
#include "FairnessFigures.h"
#include "FairnessReport.h"
#include "FairnessRun.h"
#include "table/CardManager.h"

namespace {

// The defaults named here are only text; the values come from Flags and RunOptions and must be
// kept in step by hand.
const char* const kUsage =
    "usage: fairness [--rounds N] [--seed S] [--threads T] [--out DIR]\n"
    "  --rounds N   rounds per strategy (default 10000000)\n"
    "  --seed S     seeds every thread's generator, so a run is reproducible (default 1)\n"
    "  --threads T  threads to play on (default: every core)\n"
    "  --out DIR    folder for report.md and the charts (default fairness-report)\n";

struct Flags {
    fairness::RunOptions run;
    std::string out = "fairness-report";
};

// Takes a whole decimal number of at least `low`, which must not be negative, and leaves `value`
// alone on failure.
bool parseNumber(const char* text, long long low, unsigned long long& value) {
    char* end = nullptr;
    // strtoull sets errno on overflow but does not clear it, so an older error would otherwise be
    // taken for this one.
    errno = 0;
    const unsigned long long parsed = std::strtoull(text, &end, 10);
    // Text without digits and trailing characters such as "10k" are refused. The minus is tested
    // because strtoull accepts it and wraps, turning "-5" into a huge number.
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || parsed < static_cast<unsigned long long>(low))
        return false;
    value = parsed;
    return true;
}

// False, with the reason on standard error, for an unknown flag or a bad value.
bool parseFlags(int argc, char** argv, Flags& flags) {
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    flags.run.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Handled before the check for a value, since it is the one flag that takes none.
        if (flag == "--help") {
            std::cout << kUsage;
            std::exit(0);
        }
        if (i + 1 >= argc) {
            std::cerr << "fairness: " << flag << " needs a value\n" << kUsage;
            return false;
        }
        const char* value = argv[++i];
        unsigned long long number = 0;
        if (flag == "--out") {
            flags.out = value;
        } else if (flag == "--rounds" && parseNumber(value, 1, number)) {
            flags.run.rounds = static_cast<int64_t>(number);
        } else if (flag == "--seed" && parseNumber(value, 0, number)) {
            flags.run.seed = number;
        } else if (flag == "--threads" && parseNumber(value, 1, number) && number <= 1024) {
            flags.run.threads = static_cast<int>(number);
        } else {
            // A known flag with a bad number also ends up here, because parsing is part of each
            // branch's condition.
            std::cerr << "fairness: bad flag or value: " << flag << " " << value << "\n" << kUsage;
            return false;
        }
    }
    return true;
}

}  // namespace

// Returns 2 for bad flags, 1 when the cards, the folder or the output fail, and 0 when the report
// and charts are done.
int main(int argc, char** argv) {
    Flags flags;
    if (!parseFlags(argc, argv, flags)) return 2;

    CardManager::share()->loadData(std::string(BLACKJACK_RESOURCES) + "/data/card_data.xml");
    std::string why;
    const fairness::Catalogue catalogue = fairness::Catalogue::from(CardManager::share()->getAvailableCards(), why);
    // An empty catalogue is how from() reports failure, with the reason in `why`.
    if (catalogue.cards.empty()) {
        std::cerr << "fairness: " << why << "\n";
        return 1;
    }
    // Made before the long run, so that an unusable folder is found at once and not after all
    // rounds are played. A folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(flags.out, error);
    if (error) {
        std::cerr << "fairness: cannot make " << flags.out << ": " << error.message() << "\n";
        return 1;
    }

    const fairness::HandStates states(catalogue);
    const fairness::BestStrategy best = fairness::findBestStrategy(catalogue, states);
    fairness::Report report;
    report.options = flags.run;
    report.bestModelEdge = best.modelEdge;
    const fairness::Strategy strategies[] = {
        fairness::Strategy::hitBelow(states, "split-all", 17, true),
        fairness::Strategy::hitBelow(states, "no-split", 17, false),
        best.strategy,
    };

    // Progress is rewritten in place with carriage returns, which would only clutter a log file.
    const bool terminal = isatty(STDERR_FILENO);
    // The clock starts after the best strategy is found, so the reported seconds cover the play
    // alone.
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < std::size(strategies); ++i) {
        auto progress = [&](int64_t played) {
            if (!terminal) return;
            // The 3.0 is the number of strategies and must change with the array. Halfway through
            // the second of three 10,000,000-round runs this is 15,000,000 / 30,000,000, or 50 %.
            const double done = (static_cast<double>(i) * flags.run.rounds + played) / (3.0 * flags.run.rounds);
            std::fprintf(stderr, "\rfairness: %-9s %3.0f %%  (%lld of %lld rounds)   ", strategies[i].name.c_str(),
                         100.0 * done, static_cast<long long>(played), static_cast<long long>(flags.run.rounds));
            std::fflush(stderr);
        };
        report.results.push_back(
            {strategies[i], fairness::runStrategy(catalogue, states, strategies[i], flags.run, progress)});
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Blanks 80 columns and returns to the line's start, so the summary does not print over
    // leftover progress.
    if (terminal) std::fprintf(stderr, "\r%80s\r", "");

    for (const fairness::StrategyResult& result : report.results)
        std::cout << fairness::summaryLine(result.strategy.name, result.tally) << "\n";

    const std::string markdown = fairness::reportMarkdown(report, catalogue, states);
    std::ofstream file(flags.out + "/report.md");
    file << markdown;
    // Closed before the test because buffered text may fail to reach the disk only at this point;
    // a file that never opened fails the same test.
    file.close();
    if (!file) {
        std::cerr << "fairness: cannot write " << flags.out << "/report.md\n";
        return 1;
    }
    // The report is already on disk by now, so a failure here leaves report.md behind although the
    // exit code is 1.
    if (!fairness::drawCharts(report, catalogue, std::string(BLACKJACK_RESOURCES) + "/fonts", flags.out, why)) {
        std::cerr << "fairness: " << why << "\n";
        return 1;
    }
    std::printf("%lld rounds per strategy in %.1f s on %d threads; report: %s/report.md\n",
                static_cast<long long>(flags.run.rounds), report.seconds, flags.run.threads, flags.out.c_str());
    return 0;
}
