#pragma once

#include <optional>
#include <string>

namespace desktop {

// Applies a run's deployment-setting overrides before the game starts: "settings.cfg" in the
// resources folder, then the one in the writable folder (so a machine's own file wins over the
// packaged one), then the --server flag, which points every publisher address at one server and,
// when the environment has PUBLISHER_API_KEY (the key that server was started with), takes it as
// the user-data API key. Problems go to stderr by file and line, naming the setting but never its
// value; files that do not exist are skipped silently.
// Key navigation starts as `windowed` (a desktop window is played with keys as often as with the
// mouse; a headless run keeps the game's default, off), the files may change it, and `navigation`,
// the --navigation flag, wins over both.
void applyDeploymentSettings(const std::string& resourceFolder, const std::string& writableFolder,
                             const std::string& serverUrl, bool windowed, std::optional<bool> navigation);

}  // namespace desktop
