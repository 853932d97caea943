#include "table/WorldGame.h"

#include "table/CardGroup.h"
#include "table/TableRules.h"

// What the table shows beyond the round's own nodes, so the player can read a round at a glance.

void WorldGame::markBlackjacks() {
    for (CardGroup* hand : {_hostGroup.get(), currentGroup()}) {
        if (hand && hand->getNumberCard() == 2 && hand->bestScore() == TableRules::BLACKJACK) hand->setShowsBlackjack(true);
    }
}
