#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Ref.h"

// Named text values kept in one XML file in the writable folder: the save file. There is no
// cache: every read parses the whole file and every write rewrites it whole, so nothing waits to
// be flushed. Keys must be valid XML element names; a missing key (nullptr) reads the default and
// writes nothing, and a write that changes no text writes nothing either. Each kept write (every
// write but setStringsForKeysWithoutSync) also replaces the last good copy beside the file, and a
// file that no longer parses is moved aside and replaced by that copy (or a new save) before it
// is used.
class SaveXml : public engine::Ref {
public:
    // Creates the save file on first use; nullptr when it neither exists nor can be created.
    static SaveXml* getInstance();
    // Also forgets the file's path, so the next instance follows the current writable folder.
    static void destroyInstance();
    // Replaces the instance; a derived store can change how values are written.
    static void setDelegate(SaveXml* other);

    static const std::string& getXMLFilePath();
    static bool isXMLFileExist();
    static void initXMLFilePath();
    // A new save file holding only the empty root; whether the write succeeded.
    static bool createXMLFile();

    virtual bool getBoolForKey(const char* key, bool defaultValue);
    virtual int getIntegerForKey(const char* key, int defaultValue);
    virtual float getFloatForKey(const char* key, float defaultValue);
    virtual double getDoubleForKey(const char* key, double defaultValue);
    virtual std::string getStringForKey(const char* key, const std::string& defaultValue);

    // Bool goes through setStringForKey and float through setDoubleForKey, so overriding those
    // two changes every form.
    virtual void setBoolForKey(const char* key, bool value);
    virtual void setIntegerForKey(const char* key, int value);
    virtual void setFloatForKey(const char* key, float value);
    virtual void setDoubleForKey(const char* key, double value);
    virtual void setStringForKey(const char* key, const std::string& value);
    // Writes every entry in one rewrite of the file, so that values which belong together (a
    // balance and the record of what it paid for) reach the disk together or not at all. True
    // only when the new file is on disk; a refused key or a failed write leaves the file as it was.
    virtual bool setStringsForKeys(const std::map<std::string, std::string>& entries);
    // As setStringsForKeys, without waiting for the disk and leaving the last good copy as it is:
    // the new file is whole, and a crash of the game keeps it, but a power cut before the system
    // writes it out brings back the last kept write. For changes that write already accounts for.
    virtual bool setStringsForKeysWithoutSync(const std::map<std::string, std::string>& entries);

    // Every write is already with the system, and every kept one on disk.
    virtual void flush() {}
    virtual void deleteValueForKey(const char* key);

    bool getBoolForKey(const char* key) { return getBoolForKey(key, false); }
    int getIntegerForKey(const char* key) { return getIntegerForKey(key, 0); }
    float getFloatForKey(const char* key) { return getFloatForKey(key, 0.f); }
    double getDoubleForKey(const char* key) { return getDoubleForKey(key, 0.0); }
    std::string getStringForKey(const char* key) { return getStringForKey(key, std::string()); }

    // Every entry, key to value text; empty when the file is missing or unreadable.
    std::map<std::string, std::string> LoadAll();
    // Why entries that parse cannot be trusted (a value out of its range); the empty text when they can.
    using EntryCheck = std::function<std::string(const std::map<std::string, std::string>&)>;
    // Every entry, as LoadAll, of a save that passes `check`: a save that fails it is kept aside as
    // damaged and the last good copy takes its place when it passes, else a new save starts.
    std::map<std::string, std::string> LoadAll(const EntryCheck& check);

protected:
    SaveXml() = default;
};
