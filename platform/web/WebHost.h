#pragma once

#include <memory>

#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/InputMapper.h"

namespace engine {
class SdlWindowRenderer;
}

namespace web {

// Runs the game in a browser page: the desktop host's run (engine set-up, sandbox host, store,
// scenario) on a canvas, one frame each time the browser draws one. Its files live in memory; the
// writable folder is copied to the browser's lasting storage after every write.
class WebHost {
public:
    explicit WebHost(const desktop::CommandLine& commandLine);
    ~WebHost();

    // Sets the game up and hands the frames to the browser; false when it could not start.
    bool start();

private:
    static void frameCallback(void* host);
    void frame();
    // Ends the run: saves, reports the scenario's outcome and stops the frames.
    void end();

    desktop::DesktopHost _host;
    std::unique_ptr<engine::SdlWindowRenderer> _window;
    desktop::InputMapper _input;
    double _lastFrameMilliseconds = 0.0;
    bool _firstFrameShown = false;
    int _width;
    int _height;
    bool _drawEveryFrame;
};

}  // namespace web
