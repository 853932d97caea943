#pragma once

#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"

namespace engine {

// A resizable desktop window and its SDL renderer. On a high-DPI screen the window has more
// pixels than points: the host sizes the View by getOutputSize() and maps mouse positions, which
// SDL reports in points, with windowToPixels, so drawing and input agree.
class SdlWindowRenderer : public SdlRenderer {
public:
    struct Options {
        std::string title = "Blackjack";
        int width = 1280;  // points
        int height = 720;  // points
        bool vsync = true;
        bool hidden = false;  // for tests that need a real window but not on screen
        // SDL's software renderer unless SDL_RENDER_DRIVER in the environment names another: it
        // draws exactly what offscreen frames and reference pictures show, and keeps a GPU driver
        // (tens of megabytes of libraries and buffers, loaded even to probe it) out of the process.
        bool software = false;
    };

    // Starts SDL's video subsystem and opens the window; null (SDL_GetError says why) on failure.
    static std::unique_ptr<SdlWindowRenderer> create(const Options& options);
    ~SdlWindowRenderer() override;

    // Shows the frame drawn since the last present.
    void present();

    // The window's size in points, the unit of SDL's mouse and window events.
    Size getWindowSize() const;
    // A position in window points (top-left origin) as a position in output pixels.
    Vec2 windowToPixels(const Vec2& windowPoint) const;

    SDL_Window* getWindow() const { return _window; }
    uint32_t getWindowID() const { return SDL_GetWindowID(_window); }

private:
    SdlWindowRenderer(SDL_Renderer* renderer, SDL_Window* window);

    SDL_Window* _window;
};

}  // namespace engine
