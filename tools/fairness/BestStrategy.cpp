/*
 * Finds the best move for each player hand against each up-card by working backwards from the
 * largest hands, and sums the house edge that results. For one up-card, playDealerOut spreads
 * probability over the dealer's final hands, netOf scores standing against them, and the values of
 * hitting and splitting are built from hands already solved. Every draw uses the same fixed
 * proportions, so hands can be valued independently of the cards already out. TableRules answers
 * the rule questions and HandStates turns hands into table indices.
 */
#include "BestStrategy.h"

#include <algorithm>

#include "table/TableSettlement.h"

namespace fairness {

namespace {

// Net result for a stake of one: taking off the stake makes a payout of 0 count as -1 and a payout
// of 1 as 0.
double netOf(const HandStates& states, uint16_t mine, uint16_t host) {
    const int rule = TableRules::settlementRule({states.count(mine), states.best(mine)},
                                                {states.count(host), states.best(host)});
    return TableRules::settlementPayout(TableRules::ruleResult(rule), 1, false) - 1.0;
}

// The chance that the dealer stops on a hand: the share of the die's faces that stop it.
double stopChance(const HandStates& states, uint16_t hand) {
    int stops = 0;
    for (int roll = 0; roll < TableRules::DIE_FACES; ++roll)
        stops += TableRules::dealerStandsOnRoll(states.best(hand), states.count(hand), roll);
    return static_cast<double>(stops) / TableRules::DIE_FACES;
}

// Adds the chance of ending on this hand to `finals` and shares the rest among the next cards:
// arriving with 0.1 and a stop chance of 0.25 records 0.025 and passes on 0.075. It adds because
// different orders of cards reach the same hand, so the caller supplies zeros. Only a certain stop
// ends the recursion, so every run of draws must reach one.
void playDealerOut(const HandStates& states, const std::vector<double>& draw, uint16_t hand, double chance,
                   std::vector<double>& finals) {
    const double stop = stopChance(states, hand);
    finals[hand] += chance * stop;
    if (stop >= 1.0) return;
    for (size_t kind = 0; kind < draw.size(); ++kind) {
        if (draw[kind] > 0.0)
            playDealerOut(states, draw, states.add(hand, static_cast<int>(kind)), chance * (1 - stop) * draw[kind], finals);
    }
}

}  // namespace

BestStrategy findBestStrategy(const Catalogue& catalogue, const HandStates& states) {
    const int kinds = catalogue.kinds();
    const size_t k = static_cast<size_t>(kinds);
    // The chance of each kind, the same for every draw: 4 cards of a kind among 52 give 4 / 52,
    // about 0.077.
    std::vector<double> draw(k);
    for (size_t kind = 0; kind < k; ++kind)
        draw[kind] = static_cast<double>(catalogue.kindCount[kind]) / catalogue.cards.size();

    BestStrategy best;
    best.strategy.name = "best";
    best.strategy.hit.assign(states.size() * k, 0);
    best.strategy.split.assign(states.size() * k, 0);

    for (int up = 0; up < kinds; ++up) {
        const uint16_t upHand = states.add(HandStates::EMPTY, up);
        // The dealer's final hands when the round reaches its turn: the hole card made no two-card 21.
        std::vector<double> finals(states.size(), 0.0);
        double reached = 0.0;
        for (size_t hole = 0; hole < k; ++hole) {
            const uint16_t two = states.add(upHand, static_cast<int>(hole));
            // The player decides nothing in a round that ends here, so these hole cards stay out
            // of the dealer's chances.
            if (TableRules::endsEarly(TableRules::FIRST_DEAL_CARDS, states.best(two), 0, 0, 0)) continue;
            reached += draw[hole];
            playDealerOut(states, draw, two, draw[hole], finals);
        }
        // Makes the chances sum to 1 given that the round goes on. If the skipped hole cards weigh
        // 0.3, the rest are divided by 0.7. At least one hole card must let the round continue.
        for (double& chance : finals) chance /= reached;
        std::vector<std::pair<uint16_t, double>> outcomes;
        for (size_t hand = 0; hand < finals.size(); ++hand)
            if (finals[hand] > 0.0) outcomes.emplace_back(static_cast<uint16_t>(hand), finals[hand]);

        // Values of playing on from each hand, from five cards down to two; hands of one card
        // (after a split) take their second card at once.
        std::vector<double> value(states.size(), 0.0), single(k, 0.0);
        // Row by hand, column by up-card: hand 10 with 13 kinds and up-card 3 is cell 133.
        auto cell = [&](size_t hand) { return hand * k + static_cast<size_t>(up); };
        // Works out one hand's value and records its move. It reads the values of hands one card
        // larger, so those must be solved first.
        auto solve = [&](size_t hand) {
            double stand = 0.0;
            for (const auto& [host, chance] : outcomes) stand += chance * netOf(states, static_cast<uint16_t>(hand), host);
            // There is no choice on such a hand, so its move cells keep their initial 0.
            if (TableRules::passesOnAutomatically(states.best(static_cast<uint16_t>(hand)),
                                                  states.count(static_cast<uint16_t>(hand)))) {
                value[hand] = stand;
                return;
            }
            double hit = 0.0;
            for (size_t kind = 0; kind < k; ++kind)
                hit += draw[kind] * value[states.add(static_cast<uint16_t>(hand), static_cast<int>(kind))];
            const bool mayStand = TableRules::mayStand(states.best(static_cast<uint16_t>(hand)));
            // A tie goes to standing. Where standing is refused, the hit counts even if it is
            // worth less.
            double play = (mayStand && stand >= hit) ? stand : hit;
            best.strategy.hit[cell(hand)] = !(mayStand && stand >= hit);
            if (states.isPair(static_cast<uint16_t>(hand))) {
                const std::vector<int>& pair = states.kinds(static_cast<uint16_t>(hand));
                // Each half carries its own stake, so the two values add up: halves worth -0.1
                // each make -0.2, which still beats playing on at -0.3.
                const double split = single[static_cast<size_t>(pair[0])] + single[static_cast<size_t>(pair[1])];
                best.strategy.split[cell(hand)] = split > play;
                play = std::max(play, split);
            }
            value[hand] = play;
        };
        for (int count = TableRules::MAX_CARDS; count >= 3; --count)
            for (size_t hand = 0; hand < states.size(); ++hand)
                if (states.count(static_cast<uint16_t>(hand)) == count) solve(hand);
        // Two-card hands and split hands depend on each other through re-splits: repeat until
        // the values settle (each repetition shrinks the change by the chance of a pair).
        for (int pass = 0; pass < 60; ++pass) {
            for (size_t hand = 0; hand < states.size(); ++hand)
                if (states.count(static_cast<uint16_t>(hand)) == 2) solve(hand);
            // Runs after the two-card hands so that it averages their fresh values, which the next
            // pass then uses for splits. In the first pass a split hand counts as 0.
            for (size_t kind = 0; kind < k; ++kind) {
                double sum = 0.0;
                const uint16_t one = states.add(HandStates::EMPTY, static_cast<int>(kind));
                for (size_t next = 0; next < k; ++next) sum += draw[next] * value[states.add(one, static_cast<int>(next))];
                single[kind] = sum;
            }
        }

        // The model's return of a round with this up-card, early ends included.
        for (size_t hole = 0; hole < k; ++hole) {
            const uint16_t host = states.add(upHand, static_cast<int>(hole));
            const bool dealer21 = TableRules::endsEarly(TableRules::FIRST_DEAL_CARDS, states.best(host), 0, 0, 0);
            for (size_t first = 0; first < k; ++first) {
                for (size_t second = 0; second < k; ++second) {
                    const uint16_t mine = states.add(states.add(HandStates::EMPTY, static_cast<int>(first)),
                                                     static_cast<int>(second));
                    const bool player21 = TableRules::endsEarly(0, 0, 1, TableRules::FIRST_DEAL_CARDS, states.best(mine));
                    const double chance = draw[up] * draw[hole] * draw[first] * draw[second];
                    // Subtracting turns the player's return into the house's edge. A round that
                    // ends early is settled at once; otherwise value[mine] applies, which was
                    // worked out for just those hole cards that let the round go on.
                    best.modelEdge -= chance * ((dealer21 || player21) ? netOf(states, mine, host) : value[mine]);
                }
            }
        }
    }
    return best;
}

}  // namespace fairness
