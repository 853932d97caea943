#include "platform/desktop/RunFolders.h"

#include <filesystem>
#include <system_error>

namespace desktop {

namespace fs = std::filesystem;

namespace {

// What the launch reads before anything else; a folder without them holds no game.
const char* const kGameFiles[] = {"data/card_data.xml", "data/menu_data.xml", "data/store_data.xml", "data/sound.json",
                                  "data/loading.json"};

}  // namespace

std::string checkResourceFolder(const std::string& path) {
    std::error_code error;
    if (!fs::is_directory(path, error)) return "the resources folder " + path + " is not a folder";
    for (const char* file : kGameFiles) {
        if (!fs::is_regular_file(fs::path(path) / file, error)) {
            return "the resources folder " + path + " holds no game resources (no " + file + ")";
        }
    }
    return "";
}

std::string prepareWritableFolder(const std::string& path) {
    std::error_code error;
    const fs::path folder = fs::absolute(path, error).lexically_normal();
    if (fs::is_directory(folder, error)) return "";
    if (fs::exists(folder, error)) return "the writable folder " + path + " is not a folder";
    // "a/b/" normalises to "a/b/" with an empty file name; its parent is then "a/b" itself.
    const fs::path parent = folder.has_filename() ? folder.parent_path() : folder.parent_path().parent_path();
    if (!fs::is_directory(parent, error)) {
        return "the folder " + parent.string() + " does not exist (only the last folder of " + path + " is created)";
    }
    if (!fs::create_directory(folder, error)) {
        return "cannot create the writable folder " + path + ": " + error.message();
    }
    return "";
}

}  // namespace desktop
