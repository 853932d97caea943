#pragma once

#include <string>
#include <vector>

#include "BestStrategy.h"
#include "FairnessRun.h"

namespace fairness {

struct StrategyResult {
    Strategy strategy;
    RoundTally tally;
};

struct Report {
    RunOptions options;
    double seconds = 0.0;
    std::vector<StrategyResult> results;  // split-all first: the shoe and dealer figures are its
    double bestModelEdge = 0.0;
};

// The report's text in Markdown, with the charts beside it.
std::string reportMarkdown(const Report& report, const Catalogue& catalogue, const HandStates& states);
// Draws the three charts into `folder` in the fonts of `fontFolder` (the packaged "text.ttf" and
// "text_bold.ttf"); false with `why` when one cannot be drawn or written.
bool drawCharts(const Report& report, const Catalogue& catalogue, const std::string& fontFolder, const std::string& folder,
                std::string& why);

}  // namespace fairness
