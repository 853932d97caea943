#include "profile/SaveXml.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <tinyxml2.h>

#include "engine/base/Singletons.h"
#include "engine/platform/FileUtils.h"
#include "profile/SaveFileRecovery.h"
#include "support/TextConversions.h"

namespace {

constexpr const char* kFileName = "com_ko_rel.xml";
constexpr const char* kRootName = "ko_rel";

SaveXml* _saveXml = nullptr;
std::string _xmlfilePath;
bool _isFilePathInitialized = false;

// The save file's text as this store last read or wrote it, and the file's stamp then: the next
// write starts from it instead of reading back what it has just written. A file changed since (by
// hand, by a sync tool, by damage) has another stamp and is read again. `kept` tells that the text
// was last written as a kept save, so the last good copy holds it on disk too.
struct KnownSave {
    bool known = false;
    bool kept = false;
    engine::FileUtils::FileStamp stamp;
    std::string text;
};
KnownSave _knownSave;

void rememberSave(const std::string& text, bool kept) {
    _knownSave.known = engine::FileUtils::getInstance()->getFileStamp(_xmlfilePath, _knownSave.stamp);
    _knownSave.text = _knownSave.known ? text : std::string();
    _knownSave.kept = _knownSave.known && kept;
}

// Whether the save file is still the one last read or written.
bool isKnownSaveCurrent() {
    engine::FileUtils::FileStamp stamp;
    return _knownSave.known && engine::FileUtils::getInstance()->getFileStamp(_xmlfilePath, stamp) &&
           stamp == _knownSave.stamp;
}

// The save file's text, from memory when the file is still the one last read or written.
std::string currentSaveText() {
    if (isKnownSaveCurrent()) return _knownSave.text;
    return engine::FileUtils::getInstance()->getStringFromFile(_xmlfilePath);
}

// The document goes to disk through the file service, which writes beside a file and renames
// over it, so a crash mid-write leaves the old or the new content whole, never a truncated save
// that would lose the player's chips. Text the save file already holds is not written again.
//
// A kept save (DISK) reaches the disk before it returns: the same text replaces the last good
// copy and the save file together, the copy's bytes synced before the renames and the folder
// after them. The save file's own bytes need no sync: if a power cut takes them before the system
// has written them out, the save no longer parses (a renamed file whose bytes never reached the
// disk reads as empty or as zeros) and gives way to the copy, which holds the same text.
//
// A save for the cache (CACHE) replaces the save file alone and is not waited for: a crash of the
// game keeps it, as the system holds it, and a power cut before the system writes it out brings
// back the last kept save, from the save file or, when that did not keep its bytes, from the copy,
// which still holds it.
//
// Only the declaration and the root are written, and only text that parses back: whatever else a
// damaged or edited file held must not make the next read fail. Text is printed as the document
// holds it: raw, character references and all, when it was read raw.
bool saveDocument(const tinyxml2::XMLDocument& document, engine::FileUtils::Durability durability) {
    using Durability = engine::FileUtils::Durability;
    tinyxml2::XMLDocument clean(document.ProcessEntities());
    clean.InsertEndChild(clean.NewDeclaration());
    clean.InsertEndChild(document.RootElement()->DeepClone(&clean));
    tinyxml2::XMLPrinter printer;
    clean.Print(&printer);
    std::string text(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
    tinyxml2::XMLDocument check;
    if (!save_file::parse(text, check)) return false;
    const bool kept = durability == Durability::DISK;
    if (text == _knownSave.text && (_knownSave.kept || !kept) && isKnownSaveCurrent()) return true;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const bool written = kept ? files->writeFilesTogether({{text, save_file::lastGoodPath(_xmlfilePath), Durability::DISK},
                                                           {text, _xmlfilePath, Durability::CACHE}})
                              : files->writeStringToFile(text, _xmlfilePath, Durability::CACHE);
    if (!written) return false;
    rememberSave(text, kept);
    return true;
}

// Parses the save file into `document`, first recovering it when it does not parse; false when
// no save could be put in place. A document made without entity processing keeps every value's
// text as the file spells it, which is how a rewrite leaves the entries it does not change exactly
// as they were: decoding "&#13;" and printing the character back would read as a line feed, and a
// value of references to blanks would read as no value at all.
bool loadDocument(tinyxml2::XMLDocument& document) {
    std::string text = currentSaveText();
    if (!save_file::parse(text, document)) {
        if (!save_file::recover(_xmlfilePath, SaveXml::createXMLFile)) return false;
        text = currentSaveText();
        if (!save_file::parse(text, document)) return false;
    }
    rememberSave(text, _knownSave.known && _knownSave.kept && text == _knownSave.text);
    return true;
}

// A key becomes an element name, so anything that tinyxml2 would print as broken XML is refused:
// the next read of the file would find no save at all.
bool isElementName(const std::string& key) {
    auto startsName = [](unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; };
    auto continuesName = [&](unsigned char c) { return startsName(c) || std::isdigit(c) || c == '-' || c == '.'; };
    if (key.empty() || !startsName(static_cast<unsigned char>(key[0]))) return false;
    for (char c : key) {
        if (!continuesName(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Finds the entry of `key` under `root`; the first one when the file holds it twice.
tinyxml2::XMLElement* findEntry(tinyxml2::XMLElement* root, const char* key) {
    for (tinyxml2::XMLElement* node = root->FirstChildElement(); node; node = node->NextSiblingElement()) {
        if (std::strcmp(node->Name(), key) == 0) return node;
    }
    return nullptr;
}

// An entry's value is its first text child, wherever a comment or another node puts it, so that
// the reader and the writer always see the same text. A const entry gives a const text.
template <typename Element>
auto valueOf(Element* entry) {
    for (auto* child = entry->FirstChild(); child; child = child->NextSibling()) {
        if (auto* text = child->ToText()) return text;
    }
    return decltype(entry->FirstChild()->ToText()){nullptr};
}

// A value as raw entry text that reads back as exactly `value`: the markup characters are escaped,
// and so are the characters the reader would not hand back as written (a carriage return becomes
// a line feed, a value of only blanks becomes no value).
std::string escapeValue(const std::string& value) {
    const bool onlyBlanks = value.find_first_not_of(" \t\n\r") == std::string::npos;
    std::string text;
    for (char c : value) {
        switch (c) {
            case '&': text += "&amp;"; break;
            case '<': text += "&lt;"; break;
            case '>': text += "&gt;"; break;
            case '\r': text += "&#13;"; break;
            case ' ':
            case '\t':
            case '\n':
                if (onlyBlanks) text += "&#" + std::to_string(static_cast<int>(c)) + ";";
                else text += c;
                break;
            default: text += c;
        }
    }
    return text;
}

// Every entry of a save, key to value text. The first entry of a key is the one the getters and
// setters use.
std::map<std::string, std::string> entriesOf(const tinyxml2::XMLDocument& document) {
    std::map<std::string, std::string> entries;
    const tinyxml2::XMLElement* root = document.RootElement();
    for (const tinyxml2::XMLElement* node = root->FirstChildElement(); node; node = node->NextSiblingElement()) {
        const tinyxml2::XMLText* value = valueOf(node);
        entries.emplace(node->Name(), value ? value->Value() : "");
    }
    return entries;
}

// Parses the save file into `document` (created here, owned by the caller; raw text when
// `decoded` is false, for rewriting) and finds the entry named `key`. `root` is left null when no
// save could be read.
tinyxml2::XMLElement* getXMLNodeForKey(const char* key, bool decoded, tinyxml2::XMLElement*& root,
                                       std::unique_ptr<tinyxml2::XMLDocument>& document) {
    root = nullptr;
    if (!key) return nullptr;
    document = std::make_unique<tinyxml2::XMLDocument>(decoded);
    if (!loadDocument(*document)) return nullptr;
    root = document->RootElement();
    return findEntry(root, key);
}

// The entry's text converted, or the default when the key is missing or its entry holds no text
// (an entry written with the empty value has none).
template <typename T, typename Convert>
T readValue(const char* key, T defaultValue, Convert convert) {
    tinyxml2::XMLElement* root = nullptr;
    std::unique_ptr<tinyxml2::XMLDocument> document;
    tinyxml2::XMLElement* node = getXMLNodeForKey(key, true, root, document);
    tinyxml2::XMLText* text = node ? valueOf(node) : nullptr;
    if (!text) return defaultValue;
    return convert(text->Value());
}

// The one writing path of every setter: all entries in one rewrite, every other entry's text kept.
bool storeValues(const std::map<std::string, std::string>& entries,
                 engine::FileUtils::Durability durability = engine::FileUtils::Durability::DISK) {
    for (const auto& entry : entries) {
        if (!isElementName(entry.first)) return false;
    }
    tinyxml2::XMLDocument document(false);
    if (!loadDocument(document)) return false;
    tinyxml2::XMLElement* root = document.RootElement();
    for (const auto& [key, value] : entries) {
        tinyxml2::XMLElement* node = findEntry(root, key.c_str());
        if (!node) {
            node = document.NewElement(key.c_str());
            root->InsertEndChild(node);
        }
        const std::string text = escapeValue(value);
        if (tinyxml2::XMLText* current = valueOf(node)) {
            current->SetValue(text.c_str());
        } else {
            node->InsertEndChild(document.NewText(text.c_str()));
        }
    }
    return saveDocument(document, durability);
}

}  // namespace

SaveXml* SaveXml::getInstance() {
    if (_saveXml) return _saveXml;
    initXMLFilePath();
    save_file::removeLeftovers(_xmlfilePath);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!isXMLFileExist() && !files->isFileExist(save_file::lastGoodPath(_xmlfilePath))) {
        if (!createXMLFile()) return nullptr;
    } else {
        tinyxml2::XMLDocument document;
        if (!loadDocument(document)) return nullptr;
    }
    _saveXml = new SaveXml();
    engine::Singletons::registerTeardown(&_saveXml, destroyInstance);
    return _saveXml;
}

void SaveXml::destroyInstance() {
    engine::safeRelease(_saveXml);
    _isFilePathInitialized = false;
    _knownSave = KnownSave();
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
    return saveDocument(document, engine::FileUtils::Durability::DISK);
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
    if (key) storeValues({{key, intToStr(value)}});
}

void SaveXml::setFloatForKey(const char* key, float value) { setDoubleForKey(key, static_cast<double>(value)); }

void SaveXml::setDoubleForKey(const char* key, double value) {
    if (key) storeValues({{key, formatText("%f", value)}});
}

void SaveXml::setStringForKey(const char* key, const std::string& value) {
    if (key) storeValues({{key, value}});
}

bool SaveXml::setStringsForKeys(const std::map<std::string, std::string>& entries) { return storeValues(entries); }

bool SaveXml::setStringsForKeysWithoutSync(const std::map<std::string, std::string>& entries) {
    return storeValues(entries, engine::FileUtils::Durability::CACHE);
}

void SaveXml::deleteValueForKey(const char* key) {
    tinyxml2::XMLElement* root = nullptr;
    std::unique_ptr<tinyxml2::XMLDocument> document;
    tinyxml2::XMLElement* node = getXMLNodeForKey(key, false, root, document);
    if (!node) return;
    root->DeleteChild(node);
    saveDocument(*document, engine::FileUtils::Durability::DISK);
    flush();
}

std::map<std::string, std::string> SaveXml::LoadAll() {
    tinyxml2::XMLDocument document;
    if (!loadDocument(document)) return {};
    return entriesOf(document);
}

std::map<std::string, std::string> SaveXml::LoadAll(const EntryCheck& check) {
    std::map<std::string, std::string> entries = LoadAll();
    const std::string problem = check(entries);
    if (problem.empty()) return entries;
    auto copyCheck = [&check](const tinyxml2::XMLDocument& copy) { return check(entriesOf(copy)); };
    if (!save_file::recover(_xmlfilePath, createXMLFile, problem, copyCheck)) return {};
    return LoadAll();
}
