#include "shell/PackagedData.h"

#include <filesystem>
#include <functional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "lobby/CasinoManager.h"
#include "lobby/LayerMenu.h"
#include "shell/LayerOptions.h"
#include "shell/TranScene.h"
#include "shop/AskBuyCoin.h"
#include "shop/AskWelcomePack.h"
#include "shop/DataCoin.h"
#include "shop/LayerCoin.h"
#include "shop/LayerSorry.h"
#include "shop/MyPurchase.h"
#include "support/Factory.h"
#include "support/Kit.h"
#include "support/Sound.h"
#include "table/CardManager.h"
#include "table/WorldGame.h"

namespace packaged_data {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSpriteSheetList = "data/loading.json";
constexpr const char* kSharedSceneFolder = "cos";

// The screens' scene files, as the screens ask for them: each must be there. Every other scene
// file found in the folders must load too.
const char* const kScreenFiles[] = {LayerMenu::SCENE_FILE,         LayerOptions::SCENE_FILE, TranScene::SCENE_FILE,
                                    MyPurchase::WAITING_NODE_FILE, LayerCoin::SCENE_FILE,    AskBuyCoin::SCENE_FILE,
                                    AskWelcomePack::SCENE_FILE,    LayerSorry::SCENE_FILE,   WorldGame::SCENE_FILE};

// The names a screen may ask for the scene file at `file` (its path under the resource root) by:
// relative to the screen's folder ("layer_menu.csb") or to the root ("cos/win.csb"), each that
// finds this very file; its full path when neither does (a file no screen reaches).
std::vector<std::string> requestNames(const std::string& root, const std::string& folder, const std::string& file) {
    const std::string prefix = folder + "/";
    std::vector<std::string> candidates{file}, names;
    if (file.compare(0, prefix.size(), prefix) == 0) candidates.push_back(file.substr(prefix.size()));
    for (const std::string& name : candidates)
        if (engine::FileUtils::getInstance()->fullPathForFilename(name) == root + file) names.push_back(name);
    if (names.empty()) names.push_back(root + file);
    return names;
}

// Every scene file below the folders, by its path under the resource root, in a stable order.
std::vector<std::string> sceneFilesIn(const std::string& root, const std::vector<std::string>& folders) {
    std::set<std::string> files;
    for (const std::string& folder : folders) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(fs::path(root) / folder, error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->path().extension() == ".csb") files.insert(fs::relative(entry->path(), root, error).string());
        }
    }
    return {files.begin(), files.end()};
}

}  // namespace

std::string load(const std::string& folder) {
    // The sprite sheets come first: scene files and cards refer to their frames.
    const std::pair<const char*, std::function<std::string(const std::string&)>> catalogues[] = {
        {kSpriteSheetList, [](const std::string& file) { return Kit::loadResource(file); }},
        {"data/card_data.xml", [](const std::string& file) { return CardManager::share()->loadData(file); }},
        {"data/menu_data.xml", [](const std::string& file) { return CasinoManager::share()->loadData(file); }},
        {"data/store_data.xml", [](const std::string& file) { return DataCoin::share()->load(file); }},
        {"data/sound.json", [](const std::string& file) { return Sound::share()->PreloadSound(file); }},
    };
    for (const auto& [file, loadFile] : catalogues) {
        const std::string problem = loadFile(file);
        if (!problem.empty()) return std::string(file) + ": it " + problem;
    }
    auto* files = engine::FileUtils::getInstance();
    const std::string root = files->getDefaultResourceRootPath();
    for (const char* file : kScreenFiles) {
        const std::string problem = Factory::share()->problemOf(file);
        if (problem.empty()) continue;
        // Named as found under the resources folder: the screen's folder or the shared one.
        const std::string found = files->fullPathForFilename(file);
        std::error_code error;
        return (found.empty() ? std::string(file) : fs::relative(found, root, error).string()) + ": " + problem;
    }
    for (const std::string& file : sceneFilesIn(root, {folder, kSharedSceneFolder})) {
        // Checked under the names screens use, so they build from the bytes checked here.
        for (const std::string& name : requestNames(root, folder, file)) {
            const std::string problem = Factory::share()->problemOf(name);
            if (!problem.empty()) return file + ": " + problem;
        }
    }
    return "";
}

}  // namespace packaged_data
