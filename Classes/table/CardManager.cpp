#include "table/CardManager.h"

#include <algorithm>
#include <cstring>

#include <tinyxml2.h>

#include "engine/base/Random.h"
#include "engine/base/Singletons.h"
#include "engine/platform/FileUtils.h"
#include "support/FileProblem.h"
#include "support/TextConversions.h"

namespace {

// The attribute "image" names the face; every other attribute, whatever its name, is one point
// value, in the order written, so the first numeric attribute is the long-hand value.
CardInfo cardFromElement(const tinyxml2::XMLElement& element) {
    CardInfo card;
    for (const tinyxml2::XMLAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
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
    static CardManager* instance = nullptr;
    return engine::Singletons::instance(instance);
}

std::string CardManager::loadData(const std::string& path) {
    _stackedImages.clear();
    std::vector<CardInfo> catalogue;
    // A missing file reads as empty text, which has no root element.
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());
    std::string problem = xmlProblem(document, path);
    if (const tinyxml2::XMLElement* root = document.RootElement()) {
        for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element;
             element = element->NextSiblingElement()) {
            catalogue.push_back(cardFromElement(*element));
            const CardInfo& card = catalogue.back();
            const bool valued = !card.values.empty() && card.values.front() >= 1 && card.values.front() <= 11;
            if (problem.empty() && (card.image.empty() || !valued)) {
                problem = "holds card " + std::to_string(catalogue.size()) + " without a face or a point value from 1 to 11";
            }
        }
    }
    if (problem.empty() && catalogue.size() < MIN_CARDS) {
        problem = "holds " + std::to_string(catalogue.size()) + " cards, fewer than a round deals";
    }
    _dealable = problem.empty();
    _shoe.load(std::move(catalogue));
    return problem;
}

CardInfo CardManager::getRandomCard() {
    const std::vector<CardInfo>& available = _shoe.available();
    if (available.empty()) return CardInfo();
    size_t place = available.size();
    while (place == available.size() && !_stackedImages.empty()) {
        const std::string image = _stackedImages.front();
        _stackedImages.pop_front();
        auto found = std::find_if(available.begin(), available.end(),
                                  [&image](const CardInfo& card) { return card.image == image; });
        place = static_cast<size_t>(found - available.begin());
    }
    // The table's one generator: the dealer's rule draws from it too, so a seeded run replays
    // the same cards and the same dealer decisions.
    if (place == available.size()) place = _shoe.pickPlace(engine::randomEngine());
    return _shoe.take(place);
}

void CardManager::reset() { _shoe.reset(); }

void CardManager::stackNextCards(const std::vector<std::string>& images) {
    _stackedImages.assign(images.begin(), images.end());
}

size_t CardManager::refillAround(const std::vector<CardInfo>& inPlay) { return _shoe.refillAround(inPlay); }
