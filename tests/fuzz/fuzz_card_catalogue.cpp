// The card catalogue (card_data.xml): whatever it holds, the shoe deals each loaded card once and
// a reset puts them all back.
#include "FuzzSupport.h"
#include "table/CardManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    CardManager* shoe = CardManager::share();
    shoe->loadData(fuzz::writeScratchFile("card_data.xml", fuzz::text(data, size)));
    const size_t cards = shoe->getAvailableCards().size();
    fuzz::check(shoe->getDealtCards().empty(), "a fresh catalogue has no dealt cards");
    for (size_t i = 0; i < cards; ++i) shoe->getRandomCard();
    fuzz::check(shoe->getAvailableCards().empty() && shoe->getDealtCards().size() == cards,
                "dealing every card moves each to the dealt pile once");
    shoe->reset();
    fuzz::check(shoe->getAvailableCards().size() == cards && shoe->getDealtCards().empty(), "a reset puts every card back");
    return 0;
}
