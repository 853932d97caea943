/*
 * Plays rounds card by card and adds the results to a RoundTally, asking TableRules for the rules
 * and HandStates for the totals. playRound clears the table, deals four cards and, unless the
 * round ends early, runs playHands and then playDealer; it settles every hand against the dealer
 * and resets the shoe last. Each card comes through draw, so the order of calls is the order in
 * which random numbers are used, and moving a call changes what follows. draw may also read _hands
 * and _dealer for a refill, so both must match the table whenever it is called.
 */
#include "RoundDriver.h"

#include "table/TableSettlement.h"

namespace fairness {

// The dealer's up-card plays no part here: all cells of one state get the same answer. The split
// answer is filled in for every cell, though playHands reads it only where a split is offered.
Strategy Strategy::hitBelow(const HandStates& states, const std::string& name, int standFrom, bool splitPairs) {
    Strategy strategy;
    strategy.name = name;
    const size_t cells = states.size() * static_cast<size_t>(states.kindCount());
    strategy.hit.resize(cells);
    strategy.split.assign(cells, splitPairs ? 1 : 0);
    for (size_t cell = 0; cell < cells; ++cell) {
        // Undoes the index state × kinds + up-kind: with 10 kinds, cells 30 to 39 all belong to
        // state 3.
        strategy.hit[cell] = states.best(static_cast<uint16_t>(cell / static_cast<size_t>(states.kindCount()))) < standFrom;
    }
    return strategy;
}

void RoundTally::add(const RoundTally& o) {
    // Scalar counters are merged through this list alone, so one added to RoundTally must be
    // entered here too or it is lost when tallies are joined.
    static constexpr int64_t RoundTally::*kCounts[] = {
        &RoundTally::rounds,          &RoundTally::net,
        &RoundTally::netSquares,      &RoundTally::staked,
        &RoundTally::stakedSquares,   &RoundTally::netTimesStaked,
        &RoundTally::hands,           &RoundTally::offers,
        &RoundTally::splits,          &RoundTally::resplits,
        &RoundTally::roundsWithSplit, &RoundTally::dealerAt16,
        &RoundTally::dealerDrewAt16,  &RoundTally::dealerAt17,
        &RoundTally::dealerDrewAt17,  &RoundTally::dealerTurns,
        &RoundTally::dealerFiveCards, &RoundTally::earlyDealer,
        &RoundTally::earlyPlayer,     &RoundTally::earlyBoth,
        &RoundTally::refills,
    };
    for (int64_t RoundTally::*count : kCounts) this->*count += o.*count;
    for (size_t i = 0; i < rules.size(); ++i) rules[i] += o.rules[i];
    for (size_t i = 0; i < dealerFinal.size(); ++i) dealerFinal[i] += o.dealerFinal[i];
    // A tally that has seen no draw has no positions yet; growing it with zeros lets it take in
    // one that has.
    if (positions.size() < o.positions.size()) positions.resize(o.positions.size());
    for (size_t i = 0; i < o.positions.size(); ++i) positions[i] += o.positions[i];
}

RoundDriver::RoundDriver(const Catalogue& catalogue, const HandStates& states) : _catalogue(catalogue), _states(states) {
    _shoe.load(catalogue.shoe);
    _hands.reserve(16);
}

uint8_t RoundDriver::draw(std::mt19937& random, RoundTally& tally) {
    if (_shoe.available().empty()) {
        // As the table does: the discards go back in around the cards on the table, listed hand
        // by hand in the table's order and the dealer's last.
        std::vector<uint8_t> onTable;
        // Only the first `count` places are cards in the hand: after a split, place 1 of the old
        // hand still holds the card that moved away.
        for (const Hand& hand : _hands) onTable.insert(onTable.end(), hand.cards.begin(), hand.cards.begin() + hand.count);
        onTable.insert(onTable.end(), _dealer.cards.begin(), _dealer.cards.begin() + _dealer.count);
        _shoe.refillAround(onTable);
        ++tally.refills;
    }
    const uint8_t card = _shoe.take(_shoe.pickPlace(random));
    if (_drawsThisRound < RoundTally::kDealPositions) {
        if (tally.positions.empty()) tally.positions.assign(RoundTally::kDealPositions * _catalogue.cards.size(), 0);
        // With 52 catalogue cards, card 7 drawn third (position 2) is counted at 2 × 52 + 7 = 111.
        ++tally.positions[static_cast<size_t>(_drawsThisRound) * _catalogue.cards.size() + card];
    }
    ++_drawsThisRound;
    return card;
}

// The hand must have room on entry, as its array holds five cards. The state is advanced with the
// card, so the totals never need to be added up again.
void RoundDriver::dealTo(Hand& hand, std::mt19937& random, RoundTally& tally) {
    const uint8_t card = draw(random, tally);
    hand.cards[hand.count++] = card;
    hand.state = _states.add(hand.state, _catalogue.kindOfCard[card]);
}

void RoundDriver::playHands(const Strategy& strategy, int upKind, std::mt19937& random, RoundTally& tally, RoundLog* log) {
    const size_t kinds = static_cast<size_t>(_states.kindCount());
    int splitsThisRound = 0;
    // Hands are played from the last down to the first: a split puts the new hand after the one
    // split and plays it first.
    for (size_t current = 0;;) {
        // A split leaves both hands with one card, and each gets its second only when its turn
        // comes. After 8-8 is split, the new hand is filled and played out before the first hand
        // draws.
        if (_hands[current].count == 1) dealTo(_hands[current], random, tally);
        bool splitNow = false;
        for (;;) {
            Hand& hand = _hands[current];
            const int best = _states.best(hand.state);
            if (TableRules::passesOnAutomatically(best, hand.count)) break;
            const size_t cell = hand.state * kinds + static_cast<size_t>(upKind);
            // A declined offer goes straight on to the hit or stand choice below, in the same pass
            // and with the same cell.
            if (hand.count == 2 && !hand.offerSpent && best <= TableRules::BLACKJACK - 1 && _states.isPair(hand.state)) {
                ++tally.offers;
                if (strategy.split[cell]) {
                    splitNow = true;
                    break;
                }
                hand.offerSpent = true;
                if (log) log->moves += 'K';
            }
            if (!strategy.hit[cell] && TableRules::mayStand(best)) {
                if (log) log->moves += 'S';
                break;
            }
            // A stand below the lowest standing total is refused, so a strategy can only hit there.
            if (log) log->moves += 'H';
            dealTo(hand, random, tally);
        }
        if (splitNow) {
            if (log) log->moves += 'P';
            ++tally.splits;
            // The first split of a round is no re-split: three splits count as two re-splits.
            if (splitsThisRound++ > 0) ++tally.resplits;
            Hand& hand = _hands[current];
            Hand moved;
            moved.cards[0] = hand.cards[1];
            moved.count = 1;
            // A state can only gain cards, so both halves are built again from EMPTY. Neither has
            // its offer spent, so either may be split again if it draws another pair.
            moved.state = _states.add(HandStates::EMPTY, _catalogue.kindOfCard[moved.cards[0]]);
            hand.count = 1;
            hand.state = _states.add(HandStates::EMPTY, _catalogue.kindOfCard[hand.cards[0]]);
            // The insert may move the vector's storage, so `hand` must not be used after it.
            _hands.insert(_hands.begin() + static_cast<std::ptrdiff_t>(current) + 1, moved);
            ++current;
            continue;
        }
        // Tested before the step down because `current` is unsigned and would wrap below 0.
        if (current == 0) break;
        --current;
    }
    if (splitsThisRound > 0) ++tally.roundsWithSplit;
}

void RoundDriver::playDealer(std::mt19937& random, RoundTally& tally) {
    ++tally.dealerTurns;
    for (;;) {
        // The table rolls at every decision, whatever the total, before it looks at the rule.
        const int roll = TableRules::rollDealerDie(random);
        const int best = _states.best(_dealer.state);
        const bool stands = TableRules::dealerStandsOnRoll(best, _dealer.count, roll);
        // These count decisions, not turns: a dealer who draws at 16 and then stands at 17 adds
        // one to both totals but only to the drew count of 16. A hand already at MAX_CARDS is left
        // out.
        if (_dealer.count < TableRules::MAX_CARDS) {
            if (best == 16) {
                ++tally.dealerAt16;
                tally.dealerDrewAt16 += !stands;
            } else if (best == 17) {
                ++tally.dealerAt17;
                tally.dealerDrewAt17 += !stands;
            }
        }
        if (stands) break;
        dealTo(_dealer, random, tally);
    }
    const int best = _states.best(_dealer.state);
    // Totals are clamped to the array, so a best of 34 is counted in slot 31.
    ++tally.dealerFinal[static_cast<size_t>(std::min(std::max(best, 0), RoundTally::kTotals - 1))];
    if (_dealer.count == TableRules::MAX_CARDS && best <= TableRules::BLACKJACK) ++tally.dealerFiveCards;
}

int RoundDriver::playRound(const Strategy& strategy, std::mt19937& random, RoundTally& tally, RoundLog* log) {
    // The last round's cards must be gone before the first draw, or a refill would take them for
    // cards on the table.
    _hands.assign(1, Hand());
    _dealer = Hand();
    _drawsThisRound = 0;
    // The deal: player, dealer, player, dealer.
    dealTo(_hands[0], random, tally);
    dealTo(_dealer, random, tally);
    dealTo(_hands[0], random, tally);
    dealTo(_dealer, random, tally);

    const int dealerBest = _states.best(_dealer.state);
    const int playerBest = _states.best(_hands[0].state);
    // Each side is asked about with the other's figures at zero, so the two answers are
    // independent and a tie can be told from a single early end.
    const bool dealer21 = TableRules::endsEarly(TableRules::FIRST_DEAL_CARDS, dealerBest, 0, 0, 0);
    const bool player21 = TableRules::endsEarly(0, 0, 1, TableRules::FIRST_DEAL_CARDS, playerBest);
    if (dealer21 || player21) {
        tally.earlyDealer += dealer21 && !player21;
        tally.earlyPlayer += player21 && !dealer21;
        tally.earlyBoth += dealer21 && player21;
    } else {
        // The up-card is the first card dealt to the dealer.
        playHands(strategy, _catalogue.kindOfCard[_dealer.cards[0]], random, tally, log);
        playDealer(random, tally);
    }

    const TableRules::HandTally host{_dealer.count, _states.best(_dealer.state)};
    int net = 0;
    for (const Hand& hand : _hands) {
        const int rule = TableRules::settlementRule({hand.count, _states.best(hand.state)}, host);
        const int payout = TableRules::settlementPayout(TableRules::ruleResult(rule), 1, false);
        ++tally.rules[static_cast<size_t>(rule)];
        // With a stake of 1 the payout of 2, 1 or 0 becomes +1, 0 or -1, so a split with one hand
        // won and one lost nets 0.
        net += payout - 1;
        if (log) {
            log->hands.emplace_back(hand.cards.begin(), hand.cards.begin() + hand.count);
            log->rules.push_back(rule);
            log->payouts.push_back(payout);
        }
    }
    // The dealer's cards and the net are overwritten, but moves, hands, rules and payouts are
    // appended, so each round needs a fresh log.
    if (log) {
        log->dealer.assign(_dealer.cards.begin(), _dealer.cards.begin() + _dealer.count);
        log->net = net;
    }
    const int64_t staked = static_cast<int64_t>(_hands.size());
    ++tally.rounds;
    tally.net += net;
    // Squares and products are taken per round, not per hand, since split hands share a dealer.
    // Two lost hands give net -2 and staked 2, adding 4, 4 and -4 to the three sums.
    tally.netSquares += static_cast<int64_t>(net) * net;
    tally.staked += staked;
    tally.stakedSquares += staked * staked;
    tally.netTimesStaked += net * staked;
    tally.hands += staked;
    _shoe.reset();
    return net;
}

}  // namespace fairness
