#include "profile/SaveXml.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <tinyxml2.h>

#include "engine/platform/FileUtils.h"
#include "support/TextConversions.h"

namespace {

constexpr const char* kFileName = "com_ko_rel.xml";
constexpr const char* kRootName = "ko_rel";

SaveXml* _saveXml = nullptr;
std::string _xmlfilePath;
bool _isFilePathInitialized = false;

// The document goes to disk through the file service's atomic replace: the new text is written
// beside the save file and renamed over it, so a crash mid-write leaves the old or the new
// content whole, never a truncated save that would lose the player's chips.
bool saveDocument(const tinyxml2::XMLDocument& document) {
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    std::string text(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
    return engine::FileUtils::getInstance()->writeStringToFile(text, _xmlfilePath);
}

// Parses the save file into `document` (created here, owned by the caller) and finds the entry
// named `key`. `root` is left null when the file is empty or has no root element.
tinyxml2::XMLElement* getXMLNodeForKey(const char* key, tinyxml2::XMLElement*& root,
                                       std::unique_ptr<tinyxml2::XMLDocument>& document) {
    root = nullptr;
    if (!key) return nullptr;
    document = std::make_unique<tinyxml2::XMLDocument>();
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(SaveXml::getXMLFilePath());
    if (text.empty()) return nullptr;
    document->Parse(text.data(), text.size());
    root = document->RootElement();
    if (!root) return nullptr;
    for (tinyxml2::XMLElement* node = root->FirstChildElement(); node; node = node->NextSiblingElement()) {
        if (std::strcmp(node->Name(), key) == 0) return node;
    }
    return nullptr;
}

// The entry's text converted, or the default when the key is missing or its entry holds no text
// (an entry written with the empty value has none).
template <typename T, typename Convert>
T readValue(const char* key, T defaultValue, Convert convert) {
    tinyxml2::XMLElement* root = nullptr;
    std::unique_ptr<tinyxml2::XMLDocument> document;
    tinyxml2::XMLElement* node = getXMLNodeForKey(key, root, document);
    if (!node || !node->FirstChild()) return defaultValue;
    return convert(node->FirstChild()->Value());
}

// The one writing path of every setter. An empty or unreadable save file stays as it is.
void storeValue(const char* key, const std::string& value) {
    if (!key) return;
    tinyxml2::XMLElement* root = nullptr;
    std::unique_ptr<tinyxml2::XMLDocument> document;
    tinyxml2::XMLElement* node = getXMLNodeForKey(key, root, document);
    if (node) {
        if (node->FirstChild()) {
            node->FirstChild()->SetValue(value.c_str());
        } else {
            node->InsertEndChild(document->NewText(value.c_str()));
        }
    } else if (root) {
        tinyxml2::XMLElement* entry = document->NewElement(key);
        entry->InsertEndChild(document->NewText(value.c_str()));
        root->InsertEndChild(entry);
    } else {
        return;
    }
    saveDocument(*document);
}

}  // namespace

SaveXml* SaveXml::getInstance() {
    if (_saveXml) return _saveXml;
    initXMLFilePath();
    if (!isXMLFileExist() && !createXMLFile()) return nullptr;
    _saveXml = new SaveXml();
    return _saveXml;
}

void SaveXml::destroyInstance() {
    engine::safeRelease(_saveXml);
    _isFilePathInitialized = false;
}

void SaveXml::setDelegate(SaveXml* other) {
    engine::safeRelease(_saveXml);
    _saveXml = other;
}

const std::string& SaveXml::getXMLFilePath() { return _xmlfilePath; }

bool SaveXml::isXMLFileExist() { return engine::FileUtils::getInstance()->isFileExist(_xmlfilePath); }

void SaveXml::initXMLFilePath() {
    if (_isFilePathInitialized) return;
    _xmlfilePath = engine::FileUtils::getInstance()->getWritablePath() + kFileName;
    _isFilePathInitialized = true;
}

bool SaveXml::createXMLFile() {
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    document.InsertEndChild(document.NewElement(kRootName));
    return saveDocument(document);
}

bool SaveXml::getBoolForKey(const char* key, bool defaultValue) {
    return readValue(key, defaultValue, [](const char* text) { return std::strcmp(text, "true") == 0; });
}

int SaveXml::getIntegerForKey(const char* key, int defaultValue) {
    return readValue(key, defaultValue, [](const char* text) { return std::atoi(text); });
}

float SaveXml::getFloatForKey(const char* key, float defaultValue) {
    return readValue(key, defaultValue, [](const char* text) { return static_cast<float>(std::atof(text)); });
}

double SaveXml::getDoubleForKey(const char* key, double defaultValue) {
    return readValue(key, defaultValue, [](const char* text) { return std::atof(text); });
}

std::string SaveXml::getStringForKey(const char* key, const std::string& defaultValue) {
    return readValue(key, defaultValue, [](const char* text) { return std::string(text); });
}

void SaveXml::setBoolForKey(const char* key, bool value) { setStringForKey(key, value ? "true" : "false"); }

void SaveXml::setIntegerForKey(const char* key, int value) {
    storeValue(key, intToStr(value));
}

void SaveXml::setFloatForKey(const char* key, float value) { setDoubleForKey(key, static_cast<double>(value)); }

void SaveXml::setDoubleForKey(const char* key, double value) {
    storeValue(key, formatText("%f", value));
}

void SaveXml::setStringForKey(const char* key, const std::string& value) { storeValue(key, value); }

void SaveXml::deleteValueForKey(const char* key) {
    tinyxml2::XMLElement* root = nullptr;
    std::unique_ptr<tinyxml2::XMLDocument> document;
    tinyxml2::XMLElement* node = getXMLNodeForKey(key, root, document);
    if (!node) return;
    root->DeleteChild(node);
    saveDocument(*document);
    flush();
}

std::map<std::string, std::string> SaveXml::LoadAll() {
    std::map<std::string, std::string> entries;
    if (!isXMLFileExist()) return entries;
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(_xmlfilePath);
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return entries;
    for (const tinyxml2::XMLElement* node = root->FirstChildElement(); node; node = node->NextSiblingElement()) {
        const char* value = node->GetText();
        entries[node->Name()] = value ? value : "";
    }
    return entries;
}
