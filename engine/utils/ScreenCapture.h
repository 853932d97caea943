#pragma once

#include <functional>
#include <string>

namespace engine::utils {

// Saves the next complete frame as a PNG. A relative `filename` lands in the writable folder. The
// callback runs on the main thread when that frame has been drawn, with whether the file was
// written and its full path; without a renderer that keeps pixels it reports failure.
void captureScreen(const std::function<void(bool succeeded, const std::string& outputFile)>& afterCaptured,
                   const std::string& filename);

}  // namespace engine::utils
