#pragma once

#include <string>

namespace desktop {

// Applies a run's deployment-setting overrides before the game starts: "settings.cfg" in the
// resources folder, then the one in the writable folder (so a machine's own file wins over the
// packaged one), then the --server flag, which points every publisher address at one server and,
// when the environment has PUBLISHER_API_KEY (the key that server was started with), takes it as
// the user-data API key. Problems go to stderr by file and line, naming the setting but never its
// value; files that do not exist are skipped silently.
void applyDeploymentSettings(const std::string& resourceFolder, const std::string& writableFolder,
                             const std::string& serverUrl);

}  // namespace desktop
