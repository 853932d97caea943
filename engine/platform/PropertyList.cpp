/*
 * Turns property-list XML into nested Values. The text is parsed into a tinyxml2 document, the
 * element to start from is picked, and readElement descends from there, calling itself for
 * dictionary values and array items. Parse failures give an empty Value rather than an error.
 */
#include "engine/platform/PropertyList.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
const char* textOf(const tinyxml2::XMLElement* element) {
    const char* text = element->GetText();
    return text ? text : "";
}

Value readElement(const tinyxml2::XMLElement* element) {
    const char* name = element->Name();
    if (std::strcmp(name, "dict") == 0) {
        ValueMap map;
        // Keys and values alternate; a key without a value is dropped.
        for (const auto* key = element->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
            // The next sibling of any name is the candidate value, so in key a, key b, integer 3
            // the first key meets another key and is skipped, leaving b = 3. A repeated key keeps
            // its last value.
            const auto* value = key->NextSiblingElement();
            if (value && std::strcmp(value->Name(), "key") != 0) map[textOf(key)] = readElement(value);
        }
        return Value(std::move(map));
    }
    if (std::strcmp(name, "array") == 0) {
        ValueVector items;
        for (const auto* item = element->FirstChildElement(); item; item = item->NextSiblingElement())
            items.push_back(readElement(item));
        return Value(std::move(items));
    }
    // The numeric readers take the leading number and ignore the rest: "12px" gives 12, and text
    // without digits gives 0.
    if (std::strcmp(name, "integer") == 0) return Value(static_cast<int>(std::strtol(textOf(element), nullptr, 10)));
    if (std::strcmp(name, "real") == 0) return Value(std::strtod(textOf(element), nullptr));
    if (std::strcmp(name, "true") == 0) return Value(true);
    if (std::strcmp(name, "false") == 0) return Value(false);
    return Value(textOf(element));
}
}  // namespace

Value PropertyList::parse(const std::string& xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return Value();
    const tinyxml2::XMLElement* root = document.FirstChildElement("plist");
    // A document without a plist wrapper is read from its first element.
    const tinyxml2::XMLElement* top = root ? root->FirstChildElement() : document.FirstChildElement();
    return top ? readElement(top) : Value();
}

ValueMap PropertyList::readMapFromFile(const std::string& path) {
    Value top = parse(FileUtils::getInstance()->getStringFromFile(path));
    return top.getType() == Value::Type::MAP ? top.asValueMap() : ValueMap();
}

}  // namespace engine
