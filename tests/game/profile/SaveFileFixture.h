#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "profile/SaveXml.h"
#include "profile/UserData.h"
#include "support/EngineFixture.h"

// A writable folder of its own for each test, so that every test starts without a save file.
class TemporaryWritableFolder {
public:
    TemporaryWritableFolder() : _path(testing_support::makeTempFolder()) {
        engine::FileUtils::getInstance()->setWritablePath(_path);
        SaveXml::destroyInstance();
    }
    ~TemporaryWritableFolder() {
        SaveXml::destroyInstance();
        testing_support::removeFolder(_path);
    }
    TemporaryWritableFolder(const TemporaryWritableFolder&) = delete;
    TemporaryWritableFolder& operator=(const TemporaryWritableFolder&) = delete;

    const std::string& path() const { return _path; }
    std::string saveFilePath() const { return _path + "com_ko_rel.xml"; }

private:
    std::string _path;
};

// Counts the rewrites of the save file the profile asks for, and those that do not wait for the disk.
class CountingSaveXml : public SaveXml {
public:
    static CountingSaveXml* install() {
        SaveXml::destroyInstance();
        SaveXml::getInstance();  // creates the file and fixes its path
        auto* store = new CountingSaveXml();
        SaveXml::setDelegate(store);
        return store;
    }
    bool setStringsForKeys(const std::map<std::string, std::string>& entries) override {
        ++writes;
        return SaveXml::setStringsForKeys(entries);
    }
    bool setStringsForKeysWithoutSync(const std::map<std::string, std::string>& entries) override {
        ++writes;
        ++writesWithoutSync;
        return SaveXml::setStringsForKeysWithoutSync(entries);
    }
    int writes = 0;
    int writesWithoutSync = 0;
};

class SaveFileTest : public ::testing::Test {
protected:
    std::string readSaveFile() const { return engine::FileUtils::getInstance()->getStringFromFile(_folder.saveFilePath()); }
    void writeSaveFile(const std::string& text) const {
        engine::FileUtils::getInstance()->writeStringToFile(text, _folder.saveFilePath());
    }

    TemporaryWritableFolder _folder;
};
