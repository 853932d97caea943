#include "table/CardManager.h"

#include <algorithm>
#include <cstring>
#include <random>

#include <tinyxml2.h>

#include "engine/base/Random.h"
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

}  // namespace

CardManager* CardManager::share() {
    static CardManager* instance = new CardManager();
    return instance;
}

void CardManager::loadData(const std::string& path) {
    _availableCards.clear();
    _dealtCards.clear();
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
}

CardInfo CardManager::getRandomCard() {
    if (_availableCards.empty()) return CardInfo();
    size_t index = nextIndex();
    CardInfo card = _availableCards[index];
    _availableCards.erase(_availableCards.begin() + static_cast<std::ptrdiff_t>(index));
    _dealtCards.push_back(card);
    return card;
}

size_t CardManager::nextIndex() {
    while (!_stackedImages.empty()) {
        std::string image = _stackedImages.front();
        _stackedImages.pop_front();
        auto found = std::find_if(_availableCards.begin(), _availableCards.end(),
                                  [&image](const CardInfo& card) { return card.image == image; });
        if (found != _availableCards.end()) return static_cast<size_t>(found - _availableCards.begin());
    }
    // The table's one generator: the dealer's rule draws from it too, so a seeded run replays
    // the same cards and the same dealer decisions.
    std::uniform_int_distribution<size_t> pick(0, _availableCards.size() - 1);
    return pick(engine::randomEngine());
}

void CardManager::stackNextCards(const std::vector<std::string>& images) {
    _stackedImages.insert(_stackedImages.end(), images.begin(), images.end());
}

void CardManager::reset() {
    _availableCards.insert(_availableCards.end(), _dealtCards.begin(), _dealtCards.end());
    _dealtCards.clear();
}
