/*
 * Turns an XML file into the list of casino records that the lobby reads by position. loadData
 * walks the children of the root and has casinoFromElement build one record from each, so an index
 * in the list is the element's place in the file. The first load that yields a casino fixes the
 * list, and later loads return at once. Callers of getDataAtIndex get a borrowed pointer, as the
 * list holds the reference.
 */
#include "lobby/CasinoManager.h"

#include <algorithm>

#include <tinyxml2.h>

#include "engine/base/Singletons.h"
#include "engine/platform/FileUtils.h"
#include "support/DigitNameXml.h"
#include "support/FileProblem.h"
#include "support/TextConversions.h"

namespace {

// An absent attribute comes back as a null pointer, which must not be turned into a std::string,
// so it reads as empty text.
std::string attributeText(const tinyxml2::XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

engine::RefPtr<CasinoData> casinoFromElement(const tinyxml2::XMLElement& element) {
    auto casino = engine::adoptRef(new CasinoData());
    casino->name = DigitNameXml::nameOf(element);
    casino->title = attributeText(element, "title");
    casino->badge_icon = attributeText(element, "badge_icon");
    casino->bg = attributeText(element, "bg");
    casino->min_stack = attributeText(element, "min_stack");
    casino->min_bet = attributeText(element, "min_bet");
    casino->max_bet = attributeText(element, "max_bet");
    casino->card_decks = attributeText(element, "card_decks");
    casino->card_icon = attributeText(element, "card_icon");
    casino->sabot_bot = attributeText(element, "sabot_bot");
    casino->sabot_top = attributeText(element, "sabot_top");
    casino->felt = attributeText(element, "felt");
    casino->felt_trim = attributeText(element, "felt_trim");
    casino->bet_circle = attributeText(element, "bet_circle");
    // A chip element is named after its value; the later of two equal values wins.
    for (const tinyxml2::XMLElement* chip = element.FirstChildElement(); chip; chip = chip->NextSiblingElement()) {
        // The map sorts by number, so chips listed as 100, 5, 25 come out as 5, 25, 100.
        casino->chips[strTo<int>(DigitNameXml::nameOf(*chip))] = attributeText(*chip, "icon");
    }
    return casino;
}

}  // namespace

CasinoManager* CasinoManager::_instance = nullptr;

CasinoManager* CasinoManager::share() { return engine::Singletons::instance(_instance); }

void CasinoManager::destroyInstance() { engine::Singletons::reset(_instance); }

CasinoData* CasinoManager::getDataAtIndex(int index) const {
    // Must come before the clamp: with no records `last` would be -1, and std::clamp needs its
    // lower bound not above its upper one. With five casinos, index 7 gives the record at 4 and
    // index -2 the one at 0.
    if (_data.empty()) return nullptr;
    int last = static_cast<int>(_data.size()) - 1;
    return _data[static_cast<size_t>(std::clamp(index, 0, last))];
}

std::string CasinoManager::loadData(const std::string& path) {
    if (!_data.empty()) return "";

    // A missing file reads as empty text, which has no root element.
    DigitNameXml document;
    document.parse(engine::FileUtils::getInstance()->getStringFromFile(path));
    const tinyxml2::XMLElement* root = document.root();
    if (!root) return xmlProblem(document.document(), path);
    for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        _data.push_back(casinoFromElement(*element));
    }
    // A root without children leaves the list empty, so a later call may still fill it from
    // another file.
    return _data.empty() ? "holds no casino" : "";
}
