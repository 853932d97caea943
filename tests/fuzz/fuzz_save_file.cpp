// The save file as the disk, a sync tool or an edit may leave it: the store opens it (recovering
// it when it does not parse), and a write of one key keeps every other entry's text and leaves a
// file that parses.
#include <filesystem>
#include <map>

#include <tinyxml2.h>

#include "FuzzSupport.h"
#include "profile/SaveXml.h"
#include "profile/UserData.h"

namespace {

constexpr const char* kKey = "zzfuzzkey";

bool parses(const std::string& path) {
    tinyxml2::XMLDocument document;
    return document.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS && document.RootElement();
}

// Damaged files are kept aside by design; one run's must not pile up over millions of inputs.
void removeKeptFiles() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::scratchFolder(), error)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    SaveXml::destroyInstance();
    std::filesystem::remove(fuzz::scratchFolder() + "com_ko_rel.xml.last-good");
    const std::string path = fuzz::writeScratchFile("com_ko_rel.xml", fuzz::text(data, size));
    SaveXml* store = SaveXml::getInstance();
    fuzz::check(store != nullptr, "a damaged save is replaced by a new one");
    fuzz::check(parses(path), "the save parses once the store is open");

    std::map<std::string, std::string> before = store->LoadAll();
    before.erase(kKey);
    fuzz::check(store->setStringsForKeys({{kKey, "7"}}), "a write to a writable folder succeeds");
    fuzz::check(parses(path), "a file that parses before a write parses after it");
    std::map<std::string, std::string> after = store->LoadAll();
    fuzz::check(after[kKey] == "7", "the written key reads back");
    after.erase(kKey);
    fuzz::check(after == before, "a write of one key leaves every other entry as it was");

    UserData::share()->Load();
    removeKeptFiles();
    return 0;
}
