/*
 * Writes a run's settings into Config from the weakest source to the strongest, each later write
 * replacing an earlier one, so the order of the calls is the precedence.
 */
#include "platform/desktop/DeploymentSettings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "velmar/Classes/Config.h"

namespace desktop {

namespace {

constexpr const char* kSettingsFile = "settings.cfg";

void applyFile(const std::string& folder) {
    // An empty folder would otherwise make the path relative and pick up a settings.cfg from the
    // current directory.
    if (folder.empty()) return;
    const std::filesystem::path path = std::filesystem::path(folder) / kSettingsFile;
    std::error_code error;
    // With an error code this does not throw; a path that cannot be examined counts as absent.
    if (!std::filesystem::is_regular_file(path, error)) return;
    for (const std::string& problem : Config::applyOverridesFromFile(path.string()))
        std::fprintf(stderr, "blackjack: %s: %s\n", path.string().c_str(), problem.c_str());
}

}  // namespace

void applyDeploymentSettings(const std::string& resourceFolder, const std::string& writableFolder,
                             const std::string& serverUrl, bool windowed, std::optional<bool> navigation) {
    if (windowed) Config::KEY_NAVIGATION = true;
    applyFile(resourceFolder);
    applyFile(writableFolder);
    // Tests whether the flag was given, so an explicit "off" is applied too.
    if (navigation) Config::KEY_NAVIGATION = *navigation;
    if (serverUrl.empty()) return;
    Config::useServer(serverUrl);
    const char* serverKey = std::getenv("PUBLISHER_API_KEY");
    if (serverKey && *serverKey) Config::USER_DATA_API_KEY = serverKey;
}

}  // namespace desktop
