#include "platform/desktop/InputMapper.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/View.h"
#include "platform/desktop/KeyNames.h"

namespace desktop {

using engine::Size;
using engine::Vec2;

void InputMapper::setWindowSize(int width, int height) {
    _windowSize = Size(static_cast<float>(width), static_cast<float>(height));
    // Both sizes are kept because the mouse reports window units while the view works in pixels.
    // They are stored even when no view exists yet.
    _pixelSize = _pixelSizeQuery ? _pixelSizeQuery(_windowSize) : _windowSize;
    if (engine::View* view = engine::Director::getInstance()->getOpenGLView())
        view->setFrameSize(_pixelSize.width, _pixelSize.height);
}

void InputMapper::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: engine::Director::getInstance()->end(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_APP_DIDENTERBACKGROUND: enterBackground(); break;
        case SDL_APP_WILLENTERFOREGROUND: enterForeground(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        // SDL copies touches to the mouse and the mouse to touches; only the original counts.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                beginTouch(Source::MOUSE, 0, designFromWindow(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && ownsTouch(Source::MOUSE, 0))
                _touch.moveTo(designFromWindow(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                ownsTouch(Source::MOUSE, 0))
                _touch.up(designFromWindow(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
                beginTouch(Source::FINGER, event.tfinger.fingerId, designFromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && ownsTouch(Source::FINGER, event.tfinger.fingerId))
                _touch.moveTo(designFromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && ownsTouch(Source::FINGER, event.tfinger.fingerId))
                _touch.up(designFromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        default: _gamepads.handleEvent(event); break;
    }
}

void InputMapper::handleWindowEvent(const SDL_WindowEvent& event) {
    // Shown, uncovered, resized or restored, the window may have lost the picture it showed.
    engine::Director::getInstance()->redrawNextFrame();
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: setWindowSize(event.data1, event.data2); break;
        case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED: enterForeground(); break;
        // A contact whose release the window will never see must not stay pressed.
        case SDL_WINDOWEVENT_FOCUS_LOST: _touch.cancel(); break;
        case SDL_WINDOWEVENT_CLOSE: engine::Director::getInstance()->end(); break;
        default: break;
    }
}

void InputMapper::handleKey(const SDL_KeyboardEvent& event) {
    // A held key is one press, as a phone's back key is.
    if (event.repeat) return;
    auto code = keyCodeFromSdl(event.keysym.sym);
    if (code == engine::EventKeyboard::KeyCode::KEY_NONE) return;
    sendKey(code, event.state == SDL_PRESSED);
}

Vec2 InputMapper::designFromWindow(float x, float y) const {
    // In a 1280-wide window with 2560 pixels the factor is 2, so a click at x = 100 becomes pixel
    // 200. A zero width, as before the first setWindowSize, falls back to 1 and avoids dividing by
    // zero.
    float toPixelsX = _windowSize.width > 0.f ? _pixelSize.width / _windowSize.width : 1.f;
    float toPixelsY = _windowSize.height > 0.f ? _pixelSize.height / _windowSize.height : 1.f;
    const engine::View* view = engine::Director::getInstance()->getOpenGLView();
    Vec2 pixels(x * toPixelsX, y * toPixelsY);
    return view ? view->frameToDesign(pixels) : pixels;
}

Vec2 InputMapper::designFromNormalised(float x, float y) const {
    const engine::View* view = engine::Director::getInstance()->getOpenGLView();
    // SDL gives finger positions as fractions from 0 to 1, so the pixel size alone scales them:
    // 0.5 on a 2560-pixel width is pixel 1280.
    Vec2 pixels(x * _pixelSize.width, y * _pixelSize.height);
    return view ? view->frameToDesign(pixels) : pixels;
}

void InputMapper::beginTouch(Source source, SDL_FingerID finger, const Vec2& location) {
    // A second finger, or a click during a finger's touch, is ignored rather than taking over. Its
    // later moves and release then fail ownsTouch, so they cannot disturb the first contact.
    if (_touch.isDown() || _inBackground) return;
    _source = source;
    _finger = finger;
    _touch.down(location);
}

bool InputMapper::ownsTouch(Source source, SDL_FingerID finger) const {
    // The mouse is a single pointer, so its id is not compared; a finger must be the very one that
    // began the touch.
    return _touch.isDown() && _source == source && (source == Source::MOUSE || _finger == finger);
}

void InputMapper::enterBackground() {
    // Minimising and the system's own background event can both arrive for one change; the flag
    // lets the application hear of it once.
    if (_inBackground) return;
    // The touch is cancelled before the application is told, so the game is not left with a
    // pressed contact while it is paused.
    _touch.cancel();
    _inBackground = true;
    if (auto* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
}

void InputMapper::enterForeground() {
    // Restoring a window that was only maximised is not a return from the background.
    if (!_inBackground) return;
    _inBackground = false;
    if (auto* app = engine::Application::getInstance()) app->applicationWillEnterForeground();
}

}  // namespace desktop
