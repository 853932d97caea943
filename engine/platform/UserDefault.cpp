#include "engine/platform/UserDefault.h"

#include <cctype>
#include <memory>

#include <tinyxml2.h>

#include "engine/base/Singletons.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

namespace {

constexpr const char* kRootName = "userDefaultRoot";

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// Keys become element names, so they follow the XML name rules the reader applies; anything else
// would write a file that no longer parses, losing every setting at the next start.
bool isElementName(const std::string& key) {
    auto startsName = [](unsigned char c) { return c >= 128 || std::isalpha(c) || c == '_' || c == ':'; };
    auto continuesName = [&](unsigned char c) { return startsName(c) || std::isdigit(c) || c == '.' || c == '-'; };
    if (key.empty() || !startsName(static_cast<unsigned char>(key[0]))) return false;
    for (unsigned char c : key)
        if (!continuesName(c)) return false;
    return true;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    auto& instance = instanceSlot();
    if (!instance) {
        instance.reset(new UserDefault());
        Singletons::registerTeardown(&instance, destroyInstance);
    }
    return instance.get();
}

void UserDefault::destroyInstance() { instanceSlot().reset(); }

std::string UserDefault::getFilePath() { return FileUtils::getInstance()->getWritablePath() + "UserDefault.xml"; }

// A missing or damaged file starts an empty store rather than failing the game's start.
UserDefault::UserDefault() {
    FileUtils::getInstance()->removeLeftoverTemporaryFiles(getFilePath());
    std::string text = FileUtils::getInstance()->getStringFromFile(getFilePath());
    tinyxml2::XMLDocument document;
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) return;
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::string(root->Name()) != kRootName) return;
    for (const auto* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* value = entry->GetText();
        _values[entry->Name()] = value ? value : "";
    }
}

const std::string* UserDefault::find(const std::string& key) const {
    auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : &entry->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::string* text = find(key);
    return text ? Value(*text).asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::string* text = find(key);
    return text ? Value(*text).asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const std::string* text = find(key);
    return text ? Value(*text).asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const std::string* text = find(key);
    return text ? Value(*text).asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

// Value's text forms are the stored forms: "true"/"false", decimal integers, and the shortest
// decimal that reads back as the same float or double.
void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, Value(value).asString()); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, Value(value).asString()); }
void UserDefault::setFloatForKey(const std::string& key, float value) { store(key, Value(value).asString()); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { store(key, Value(value).asString()); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { store(key, value); }

void UserDefault::store(const std::string& key, const std::string& value) {
    if (!isElementName(key)) {
        PlatformLog::write(PlatformLog::Level::Warning, "UserDefault",
                           "refusing key \"" + key + "\": not usable as an XML element name");
        return;
    }
    _values[key] = value;
    flush();
}

void UserDefault::deleteValueForKey(const std::string& key) {
    if (_values.erase(key) > 0) flush();
}

// Values travel as XML text, so the reader hands back a value of only blanks as empty and a
// CR LF line end as LF; every other character comes back as written.
void UserDefault::flush() {
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement(kRootName);
    document.InsertEndChild(root);
    for (const auto& [key, value] : _values) {
        tinyxml2::XMLElement* entry = document.NewElement(key.c_str());
        entry->SetText(value.c_str());
        root->InsertEndChild(entry);
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // The file write reports its own failure; the in-memory value stays for this run either way.
    FileUtils::getInstance()->writeStringToFile(printer.CStr(), getFilePath());
}

}  // namespace engine
