#pragma once

#include <map>
#include <string>

namespace engine {

// The key/value settings store, kept as "UserDefault.xml" in the writable folder. Every set
// writes the whole file (atomically, through FileUtils); reads come from memory.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Forgets the in-memory copy, so the next access reads the file of the current writable folder.
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    void deleteValueForKey(const std::string& key);
    void flush();

    static std::string getFilePath();

private:
    UserDefault();
    const std::string* find(const std::string& key) const;
    void store(const std::string& key, const std::string& value);

    std::map<std::string, std::string> _values;
};

}  // namespace engine
