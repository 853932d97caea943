/*
 * Writes the whole fairness report as one Markdown string, from finished results to text.
 * reportMarkdown goes through the sections in reading order: house edge, best strategy, shoe,
 * dealer, settlement rules and splits. The figures with margins come from edgePerRound,
 * edgePerUnitStaked and share, and the helpers here only format them. The shoe and dealer sections
 * read the first result alone, while the comparison tables give each strategy a row or a column.
 */
#include "FairnessReport.h"

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "FairnessFigures.h"
#include "table/Money.h"
#include "table/TableRules.h"

namespace fairness {

namespace {

// The pattern must hold exactly one conversion, for a double; text beyond 63 characters is cut
// off.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Unlike the summary line, this shows no plus sign, since it also prints plain shares; a negative
// edge keeps its minus.
std::string percentWithMargin(const Interval& figure) {
    return format("%.3f %%", 100.0 * figure.value) + " \u00b1 " + format("%.3f %%", 100.0 * figure.margin);
}

// A count with its thousands grouped, as the game writes chip amounts.
std::string grouped(int64_t count) { return convertToMoney(std::to_string(count)); }

// Gives an average, not a percentage: 3 events in 40 rounds print as 0.07500. Without rounds it
// prints zero.
std::string perRound(int64_t count, int64_t rounds) {
    return format("%.5f", rounds ? static_cast<double>(count) / rounds : 0.0);
}

// Indexed by the rule number that RoundTally::rules uses, so the order must follow that numbering;
// the blank entry lets rule 1 sit at index 1.
const char* const kRuleNames[10] = {
    "",
    "five cards each, both up to 21: push",
    "player's five cards up to 21, dealer four or fewer: win",
    "dealer's five cards up to 21, player four or fewer: loss",
    "two-card 21 each: push",
    "player's two-card 21, dealer three cards or more: win",
    "dealer's two-card 21, player three cards or more: loss",
    "higher total up to 21, or the dealer busts: win",
    "dealer higher up to 21, or the player busts: loss",
    "equal totals, or both bust: push",
};

// A row of the strategy chart: the hand as the player sees it.
std::string handLabel(const Catalogue& catalogue, const HandStates& states, uint16_t hand) {
    // The pair test comes first because a pair has totals as well and would otherwise be labelled
    // soft or hard. A hand is soft as soon as it has more than one candidate total.
    if (states.isPair(hand)) {
        const std::vector<int>& kinds = states.kinds(hand);
        return "pair " + catalogue.kindLabel(kinds[0]) + "," + catalogue.kindLabel(kinds[1]);
    }
    return std::string(states.totals(hand).size() > 1 ? "soft " : "hard ") + std::to_string(states.best(hand));
}

void strategyChart(std::ostringstream& out, const Catalogue& catalogue, const HandStates& states, const Strategy& strategy,
                   int cards) {
    const size_t kinds = static_cast<size_t>(catalogue.kinds());
    // One row per hand as the player sees it, the most common of its hands deciding.
    std::map<std::pair<int, std::string>, uint16_t> rows;
    for (size_t hand = 0; hand < states.size(); ++hand) {
        const uint16_t state = static_cast<uint16_t>(hand);
        // Hands that pass on by themselves offer no decision, so they get no row.
        if (states.count(state) != cards || TableRules::passesOnAutomatically(states.best(state), cards)) continue;
        // The number only sorts the rows: hard hands by total, then soft ones from 50, then pairs
        // from 100. Hard 16 sorts at 16, soft 17 at 67 and a pair of kind 3 at 103.
        const int order = states.isPair(state) ? 100 + states.kinds(state)[0]
                                               : (states.totals(state).size() > 1 ? 50 : 0) + states.best(state);
        // emplace leaves an existing row alone, so among hands with the same label the one with
        // the lowest state number supplies the moves.
        rows.emplace(std::make_pair(order, handLabel(catalogue, states, state)), state);
    }
    if (rows.empty()) return;
    // The leading line break sets this table apart from the text or table before it; without the
    // blank line Markdown would run them together.
    out << "\n" << cards << " cards | ";
    for (size_t up = 0; up < kinds; ++up)
        out << catalogue.kindLabel(static_cast<int>(up)) << (up + 1 < kinds ? " | " : "\n");
    out << "---|";
    for (size_t up = 0; up < kinds; ++up) out << "---" << (up + 1 < kinds ? "|" : "\n");
    for (const auto& [key, state] : rows) {
        out << key.second << " | ";
        for (size_t up = 0; up < kinds; ++up) {
            // The strategy's tables are flat, with one run of up-card kinds per hand state: with
            // 10 kinds, state 5 against up-card 3 is cell 53.
            const size_t cell = state * kinds + up;
            // A split is asked before hit or stand, and only for pairs, so P hides whatever the
            // hit table holds for that cell.
            const char* move = states.isPair(state) && strategy.split[cell] ? "P" : (strategy.hit[cell] ? "H" : "S");
            out << move << (up + 1 < kinds ? " | " : "\n");
        }
    }
}

}  // namespace

std::string reportMarkdown(const Report& report, const Catalogue& catalogue, const HandStates& states) {
    std::ostringstream out;
    // front() needs at least one result, so the caller must not pass an empty report.
    const RoundTally& main = report.results.front().tally;
    out << "# Fairness report\n\n";
    out << "Each strategy played " << grouped(report.options.rounds) << " rounds of the table's rules (seed "
        << report.options.seed << ", " << report.options.threads << " threads, " << format("%.1f", report.seconds)
        << " s in all), one stake a hand, "
        << "from the packaged catalogue of " << catalogue.cards.size() << " cards refilled after every round. "
        << "Every figure carries its 95 % interval. A negative house edge means the player wins.\n\n";

    // The image links are relative: the report shows its charts only when the PNG files lie in the
    // same folder.
    out << "## House edge\n\n![house edge](house_edge.png)\n\n";
    out << "strategy | per round | per unit staked | hands per round\n---|---|---|---\n";
    for (const StrategyResult& result : report.results) {
        out << result.strategy.name << " | " << percentWithMargin(edgePerRound(result.tally)) << " | "
            << percentWithMargin(edgePerUnitStaked(result.tally)) << " | "
            << perRound(result.tally.hands, result.tally.rounds) << "\n";
    }
    out << "\n\"split-all\" hits below 17 and splits every pair offered, re-splits included; \"no-split\" hits below 17 and "
           "declines every offer; \"best\" is the strategy below. Per round counts the round's whole net against one stake; "
           "per unit staked divides by every stake placed, splits included.\n\n";

    out << "## The best strategy found\n\n";
    // The rules in this paragraph are typed out, not read from TableRules, so a change to the
    // table's rules has to be made here by hand as well.
    out << "Found by dynamic programming over the table's rules (its scoring, the automatic stand on 21, a bust or five "
           "cards, the refused stand below 16, split and re-split, the dealer's draw at 16 and 17 on five faces of six, "
           "the five-card and two-card-21 settlement rules) with every card drawn in the catalogue's proportions, as from "
           "a shoe that never runs down: for every hand and up-card it keeps the move of highest expected return, and "
           "split hands are solved together with re-splits until the values settle. The model gives a house edge of "
        << format("%+.3f %%", 100.0 * report.bestModelEdge)
        << " per round; the measured figure above is the real one-deck shoe's. H hit, S stand, P split; the "
           "columns are the dealer's up-card; hands that pass on by themselves are left out.\n";
    // The strategy is found by its name, and the pointer stays valid because the report is not
    // changed here. Without a result called "best" the charts are left out, though the paragraph
    // above is still written.
    const Strategy* best = nullptr;
    for (const StrategyResult& result : report.results)
        if (result.strategy.name == "best") best = &result.strategy;
    // A hand of MAX_CARDS cards cannot grow, so the last chart stops one card short of it.
    if (best)
        for (int cards = 2; cards < TableRules::MAX_CARDS; ++cards) strategyChart(out, catalogue, states, *best, cards);

    out << "\n## Shoe uniformity\n\n![card frequencies](card_frequencies.png)\n\n";
    out << "How often each card is dealt at each of the four cards of the deal (every round deals them; later draws "
           "depend on the play, so they are not uniform by design). Chi-square against equal shares:\n\n";
    out << "deal position | chi-square | degrees of freedom | p-value | least / most dealt card against its "
           "share\n---|---|---|---|---\n";
    // Positions count from 0 in the tally and from 1 in the table. A small p-value means that
    // equal shares would seldom produce a chi-square this large.
    for (int position = 0; position < RoundTally::kDealPositions; ++position) {
        const Uniformity u = uniformityAt(catalogue, main, position);
        out << position + 1 << " | " << format("%.1f", u.chiSquare) << " | " << u.freedom << " | "
            << format("%.3f", u.pValue) << " | " << format("%.4f", u.lowestShare) << " / " << format("%.4f", u.highestShare)
            << "\n";
    }

    out << "\n## The dealer\n\n![dealer's final totals](dealer_totals.png)\n\n";
    out << "Below five cards the dealer draws at 16 in " << percentWithMargin(share(main.dealerDrewAt16, main.dealerAt16))
        << " of " << grouped(main.dealerAt16) << " decisions and at 17 in "
        << percentWithMargin(share(main.dealerDrewAt17, main.dealerAt17)) << " of " << grouped(main.dealerAt17)
        << " (the rule: five in six, 83.333 %).\n\n";
    out << "The dealer's final total, over the " << grouped(main.dealerTurns) << " rounds that reached its turn:\n\n";
    out << "total | share\n---|---\n";
    // The totals are cut into three groups without overlap: below 16, 16 to BLACKJACK with a row
    // each, and everything above as bust. Moving one border means moving the matching loop bound
    // below too.
    int64_t lower = 0, bust = 0;
    for (int total = 0; total < RoundTally::kTotals; ++total) {
        if (total < 16) lower += main.dealerFinal[static_cast<size_t>(total)];
        if (total > TableRules::BLACKJACK) bust += main.dealerFinal[static_cast<size_t>(total)];
    }
    out << "15 or less (five cards) | " << percentWithMargin(share(lower, main.dealerTurns)) << "\n";
    for (int total = 16; total <= TableRules::BLACKJACK; ++total)
        out << total << " | " << percentWithMargin(share(main.dealerFinal[static_cast<size_t>(total)], main.dealerTurns))
            << "\n";
    out << "bust | " << percentWithMargin(share(bust, main.dealerTurns)) << "\n";
    // This count cuts across the totals, since a five-card hand also has a final total; it is not
    // a further slice to add to the rows above.
    out << "five cards up to 21 (any total) | " << percentWithMargin(share(main.dealerFiveCards, main.dealerTurns))
        << "\n\n";

    // These shares are taken over all rounds, not over the dealer's turns as in the table above.
    out << "Early ends on a two-card 21, per round: the dealer's " << percentWithMargin(share(main.earlyDealer, main.rounds))
        << ", the player's " << percentWithMargin(share(main.earlyPlayer, main.rounds)) << ", both "
        << percentWithMargin(share(main.earlyBoth, main.rounds)) << ".\n\n";

    out << "## Settlement rules\n\nThe share of settled hands that each rule decided (the first rule that applies):\n\nrule "
           "| what";
    for (const StrategyResult& result : report.results) out << " | " << result.strategy.name;
    out << "\n---|---";
    // A Markdown table needs as many separator cells as headings: two fixed ones plus one per
    // strategy, so three strategies make five columns.
    for (size_t i = 0; i < report.results.size(); ++i) out << "|---";
    out << "\n";
    for (int rule = 1; rule <= 9; ++rule) {
        out << rule << " | " << kRuleNames[rule];
        // Each share is taken over that strategy's own hands, as splitting changes how many hands
        // the same number of rounds produces.
        for (const StrategyResult& result : report.results)
            out << " | " << percentWithMargin(share(result.tally.rules[static_cast<size_t>(rule)], result.tally.hands));
        out << "\n";
    }

    out << "\n## Splits\n\nper round";
    for (const StrategyResult& result : report.results) out << " | " << result.strategy.name;
    out << "\n---";
    for (size_t i = 0; i < report.results.size(); ++i) out << "|---";
    out << "\n";
    // Pairs each label with a pointer to the tally's member, so one loop prints every row for
    // every strategy; a new int64_t counter needs only another entry here.
    const std::pair<const char*, int64_t RoundTally::*> rows[] = {
        {"split offers", &RoundTally::offers},
        {"splits", &RoundTally::splits},
        {"re-splits (after the round's first)", &RoundTally::resplits},
        {"rounds with a split", &RoundTally::roundsWithSplit},
        {"hands", &RoundTally::hands},
        {"shoe refills in the middle of a round", &RoundTally::refills},
    };
    for (const auto& [label, field] : rows) {
        out << label;
        for (const StrategyResult& result : report.results)
            out << " | " << perRound(result.tally.*field, result.tally.rounds);
        out << "\n";
    }
    return out.str();
}

}  // namespace fairness
