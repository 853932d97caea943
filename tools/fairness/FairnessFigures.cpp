/*
 * Turns the running sums of a RoundTally into printable figures: house edges and shares with 95 %
 * margins, and a chi-square test of how evenly the shoe deals. The sums suffice for every
 * estimate, so no single round has to be kept. Nothing here holds state, and a tally without
 * rounds gives a default result instead of a division by zero. uniformityAt builds the chi-square
 * statistic, and chiSquarePValue turns it into a probability through upperGamma.
 */
#include "FairnessFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace fairness {

namespace {

constexpr double kZ95 = 1.959964;

std::string percent(const Interval& figure) {
    char text[64];
    std::snprintf(text, sizeof text, "%+.3f %% \u00b1 %.3f %%", 100.0 * figure.value, 100.0 * figure.margin);
    return text;
}

// The regularised upper incomplete gamma function Q(a, x), by its series below a + 1 and its
// continued fraction above.
double upperGamma(double a, double x) {
    if (x <= 0.0) return 1.0;
    const double logPrefix = a * std::log(x) - x - std::lgamma(a);
    if (x < a + 1.0) {
        double term = 1.0 / a, sum = term;
        // Since x < a + 1, each factor x / (a + n) is below 1, so the terms shrink steadily until
        // they no longer change the sum.
        for (int n = 1; n < 10000 && std::fabs(term) > std::fabs(sum) * 1e-15; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return std::max(0.0, 1.0 - sum * std::exp(logPrefix));
    }
    // Lentz's method: c and d carry the continued fraction forward, and tiny replaces a value near
    // zero that would otherwise be divided by.
    const double tiny = 1e-300;
    double b = x + 1.0 - a, c = 1.0 / tiny, d = 1.0 / b, h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < 1e-15) break;
    }
    return std::exp(logPrefix) * h;
}

}  // namespace

// The tally counts the player's net, so the sign flips: a net of -2 over 100 rounds is an edge of
// +2 %. Rounding can push the variance just below zero, hence the clamp before the root.
Interval edgePerRound(const RoundTally& t) {
    if (t.rounds == 0) return {};
    const double n = static_cast<double>(t.rounds);
    const double mean = t.net / n;
    const double variance = std::max(0.0, t.netSquares / n - mean * mean);
    return {-mean, kZ95 * std::sqrt(variance / n)};
}

// Net and stake vary together from round to round, so the margin needs their cross products too.
// The residuals average zero by the choice of ratio, so no mean is subtracted.
Interval edgePerUnitStaked(const RoundTally& t) {
    if (t.rounds == 0 || t.staked == 0) return {};
    const double n = static_cast<double>(t.rounds);
    const double ratio = static_cast<double>(t.net) / t.staked;
    // The ratio's spread by the delta method: the residual of net against ratio × stake.
    const double residual = std::max(0.0,
                                     (t.netSquares - 2.0 * ratio * t.netTimesStaked + ratio * ratio * t.stakedSquares) / n);
    const double meanStake = t.staked / n;
    return {-ratio, kZ95 * std::sqrt(residual / n) / meanStake};
}

Interval share(int64_t k, int64_t n) {
    if (n == 0) return {};
    const double p = static_cast<double>(k) / n;
    return {p, kZ95 * std::sqrt(p * (1.0 - p) / n)};
}

std::string summaryLine(const std::string& name, const RoundTally& tally) {
    return "house edge (" + name + "): " + percent(edgePerRound(tally)) + " per round, " +
           percent(edgePerUnitStaked(tally)) + " per unit staked";
}

// With 2 degrees of freedom a statistic of 5.991 becomes Q(1, 2.9955), about 0.05.
double chiSquarePValue(double statistic, int freedom) {
    if (freedom <= 0) return 1.0;
    return upperGamma(freedom / 2.0, statistic / 2.0);
}

Uniformity uniformityAt(const Catalogue& catalogue, const RoundTally& tally, int position) {
    Uniformity result;
    const size_t cards = catalogue.cards.size();
    if (tally.positions.size() < static_cast<size_t>(position + 1) * cards || tally.rounds == 0) return result;
    // The shoe names identical cards by one index, so a card with 4 copies among 52 expects 4/52
    // of the rounds.
    std::map<uint8_t, int> copies;
    for (uint8_t card : catalogue.shoe) ++copies[card];
    const double rounds = static_cast<double>(tally.rounds);
    result.lowestShare = 1e300;
    for (const auto& [card, count] : copies) {
        const double expected = rounds * count / cards;
        const double seen = static_cast<double>(tally.positions[static_cast<size_t>(position) * cards + card]);
        result.chiSquare += (seen - expected) * (seen - expected) / expected;
        result.lowestShare = std::min(result.lowestShare, seen / expected);
        result.highestShare = std::max(result.highestShare, seen / expected);
    }
    result.freedom = static_cast<int>(copies.size()) - 1;
    result.pValue = chiSquarePValue(result.chiSquare, result.freedom);
    return result;
}

}  // namespace fairness
