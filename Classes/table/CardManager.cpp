#include "table/CardManager.h"

#include <algorithm>
#include <cstring>
#include <random>

#include <tinyxml2.h>

#include "engine/base/Random.h"
#include "engine/base/Singletons.h"
#include "engine/platform/FileUtils.h"
#include "support/TextConversions.h"

namespace {

// The attribute "image" names the face; every other attribute, whatever its name, is one point
// value, in the order written, so the first numeric attribute is the long-hand value.
CardInfo cardFromElement(const tinyxml2::XMLElement& element) {
    CardInfo card;
    for (const tinyxml2::XMLAttribute* attribute = element.FirstAttribute(); attribute;
         attribute = attribute->Next()) {
        if (std::strcmp(attribute->Name(), "image") == 0) {
            card.image = attribute->Value();
        } else {
            card.values.push_back(strTo<int>(attribute->Value()));
        }
    }
    return card;
}

bool sameCard(const CardInfo& a, const CardInfo& b) { return a.image == b.image && a.values == b.values; }

}  // namespace

CardManager* CardManager::share() {
    static CardManager* instance = nullptr;
    return engine::Singletons::instance(instance);
}

void CardManager::loadData(const std::string& path) {
    _availableCards.clear();
    _dealtCards.clear();
    _catalogue.clear();
    _freshDeckOpened = false;
    _stackedImages.clear();

    // A missing file reads as empty text, which has no root element.
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return;
    for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        _availableCards.push_back(cardFromElement(*element));
    }
    _catalogue = _availableCards;
}

CardInfo CardManager::getRandomCard() {
    if (_availableCards.empty()) return CardInfo();
    size_t index = _availableCards.size();
    while (index == _availableCards.size() && !_stackedImages.empty()) {
        const std::string image = _stackedImages.front();
        _stackedImages.pop_front();
        auto found = std::find_if(_availableCards.begin(), _availableCards.end(),
                                  [&image](const CardInfo& card) { return card.image == image; });
        index = static_cast<size_t>(found - _availableCards.begin());
    }
    if (index == _availableCards.size()) {
        // The table's one generator: the dealer's rule draws from it too, so a seeded run
        // replays the same cards and the same dealer decisions.
        std::uniform_int_distribution<size_t> pick(0, _availableCards.size() - 1);
        index = pick(engine::randomEngine());
    }
    CardInfo card = _availableCards[index];
    _availableCards.erase(_availableCards.begin() + static_cast<std::ptrdiff_t>(index));
    _dealtCards.push_back(card);
    return card;
}

void CardManager::reset() {
    if (_freshDeckOpened) {
        _availableCards = _catalogue;
        _freshDeckOpened = false;
    } else {
        _availableCards.insert(_availableCards.end(), _dealtCards.begin(), _dealtCards.end());
    }
    _dealtCards.clear();
}

void CardManager::stackNextCards(const std::vector<std::string>& images) {
    _stackedImages.assign(images.begin(), images.end());
}

size_t CardManager::refillAround(const std::vector<CardInfo>& inPlay) {
    std::vector<CardInfo> stillOut;
    std::vector<CardInfo> discards = _dealtCards;
    for (const CardInfo& card : inPlay) {
        auto found = std::find_if(discards.begin(), discards.end(),
                                  [&card](const CardInfo& dealt) { return sameCard(dealt, card); });
        if (found == discards.end()) continue;
        stillOut.push_back(*found);
        discards.erase(found);
    }
    if (discards.empty()) {
        discards = _catalogue;
        _freshDeckOpened = true;
    }
    _availableCards.insert(_availableCards.end(), discards.begin(), discards.end());
    _dealtCards = std::move(stillOut);
    return discards.size();
}
