#include "table/WorldGame.h"

#include "table/Card.h"
#include "table/CardGroup.h"
#include "table/CardManager.h"

CardInfo WorldGame::drawFromShoe() {
    CardManager* shoe = CardManager::share();
    // One deck can run out in a round of many split hands; the discards go back in, as a dealer
    // reshuffles them, and the cards on the table stay where they are.
    if (shoe->getAvailableCards().empty() && !shoe->getDealtCards().empty()) shoe->refillAround(cardsOnTable());
    return shoe->getRandomCard();
}

std::vector<CardInfo> WorldGame::cardsOnTable() const {
    std::vector<CardInfo> cards;
    auto collect = [&cards](const CardGroup* group) {
        for (Card* card : group->getCards()) cards.push_back(card->getCardInfo());
    };
    for (const CardGroup* group : _myGroups) collect(group);
    if (_hostGroup) collect(_hostGroup);
    return cards;
}
