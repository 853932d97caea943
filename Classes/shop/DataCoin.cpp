#include "shop/DataCoin.h"

#include <tinyxml2.h>

#include "engine/base/Singletons.h"
#include "engine/platform/FileUtils.h"
#include "support/FileProblem.h"

DataCoin* DataCoin::share() {
    static DataCoin* instance = nullptr;
    return engine::Singletons::instance(instance);
}

std::string DataCoin::load(const std::string& path) {
    _packs.clear();

    // A missing file reads as empty text, which has no root element.
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    document.Parse(text.data(), text.size());
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return xmlProblem(document, path);
    for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        // A later pack of the same id replaces the earlier one whole; attributes are not merged.
        Pack& pack = _packs[element->Name()];
        pack.clear();
        for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next()) {
            pack[attribute->Name()] = attribute->Value();
        }
    }
    return _packs.empty() ? "holds no coin pack" : "";
}

DataCoin::Pack DataCoin::getDataByPackId(const std::string& packId) const {
    auto found = _packs.find(packId);
    return found == _packs.end() ? Pack() : found->second;
}
