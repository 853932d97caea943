/*
 * Turns a capture request into deferred work for the renderer: the target path is settled at once,
 * and the picture is saved when the frame arrives.
 */
#include "engine/utils/ScreenCapture.h"

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine::utils {

void captureScreen(const std::function<void(bool succeeded, const std::string& outputFile)>& afterCaptured,
                   const std::string& filename) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->isAbsolutePath(filename) ? filename : files->getWritablePath() + filename;
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer) {
        if (afterCaptured) afterCaptured(false, path);
        return;
    }
    // The callback and path are captured by copy because this lambda can run after captureScreen
    // has returned.
    renderer->captureNextFrame([afterCaptured, path](Image* frame) {
        const bool saved = Renderer::saveFramePicture(frame, path);
        if (afterCaptured) afterCaptured(saved, path);
    });
}

}  // namespace engine::utils
