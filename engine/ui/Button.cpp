/*
 * Shows a button as one of three pictures with an optional title over it. Changes to pictures,
 * text or font go through imageChanged, which adapts the size, lays out the face and has
 * onPressStateChanged pick the picture. That method goes by the enabled and highlighted flags and
 * also starts the zoom, whose scheduled callback moves _zoom step by step while layoutFace applies
 * it to pictures and title alike.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Label.h"

namespace engine::ui {

namespace {
const char* const ZOOM_KEY = "button.zoom";
}

Button* Button::create() { return createAutoreleased<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(true);
    return true;
}

Button::~Button() = default;

// --- pictures

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    _normal.load(normal, type);
    _pressed.load(pressed, type);
    _disabled.load(disabled, type);
    imageChanged();
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
    _normal.load(file, type);
    imageChanged();
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) {
    _pressed.load(file, type);
    imageChanged();
}

void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
    _disabled.load(file, type);
    imageChanged();
}

void Button::imageChanged() {
    // The size comes first because the layout works from it; the press state comes last because a
    // newly loaded picture may now be the one to show.
    adaptSizeToContent();
    layoutFace();
    onPressStateChanged();
}

Size Button::getContentNaturalSize() const {
    // A pressed or disabled picture has no say in the size, so a change of state does not resize
    // the button.
    if (_normal.isLoaded()) return _normal.getSize();
    return _title ? _title->getContentSize() : Size();
}

// --- title

Label* Button::titleRenderer() {
    // The label is made on first need, so a button without a title has none and the getters answer
    // with defaults. It is not added as a child; draw visits it.
    if (!_title) {
        _title = Label::create();
        _title->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    }
    return _title;
}

void Button::setTitleText(const std::string& text) {
    titleRenderer()->setString(text);
    imageChanged();
}

std::string Button::getTitleText() const { return _title ? _title->getString() : std::string(); }

void Button::setTitleFontName(const std::string& fontFile) {
    titleRenderer()->setFontFile(fontFile);
    imageChanged();
}

std::string Button::getTitleFontName() const { return _title ? _title->getFontFile() : std::string(); }

void Button::setTitleFontSize(float size) {
    titleRenderer()->setFontSize(size);
    imageChanged();
}

float Button::getTitleFontSize() const { return _title ? _title->getFontSize() : 0.f; }

void Button::setTitleColor(const Color3B& color) { titleRenderer()->setTextColor(Color4B(color, 255)); }

Color3B Button::getTitleColor() const {
    if (!_title) return Color3B::WHITE;
    const Color4B& c = _title->getTextColor();
    return Color3B(c.r, c.g, c.b);
}

// --- states

void Button::onPressStateChanged() {
    // Disabled wins over pressed. A state without a picture of its own falls back to the normal
    // one, so exactly one of the three is set visible.
    bool disabled = !isEnabled();
    bool pressed = !disabled && isHighlighted();
    bool ownPressed = pressed && _pressed.isLoaded();
    bool ownDisabled = disabled && _disabled.isLoaded();
    _normal.setVisible(!ownPressed && !ownDisabled);
    _pressed.setVisible(ownPressed);
    _disabled.setVisible(ownDisabled);
    if (_pressedActionEnabled) zoomTowards(pressed ? 1.f + _zoomScale : 1.f);
}

void Button::zoomTowards(float target) {
    // Ends a zoom under way; the new one starts from the current _zoom, so a quick release turns
    // back without a jump.
    unschedule(ZOOM_KEY);
    // A zero scale would give a speed of zero, and a _zoom left off its target would never reach
    // it.
    if (!isRunning() || _zoomScale == 0.f) {
        _zoom = target;
        layoutFace();
        return;
    }
    // The absolute value keeps the speed positive for a button that shrinks: a scale of -0.1 gives
    // a target of 0.9.
    const float speed = std::fabs(_zoomScale) / ZOOM_DURATION;
    schedule(
        [this, target, speed](float delta) {
            float step = speed * delta;
            // The last step lands on the target exactly, which the comparison below relies on:
            // with 0.02 left and a step of 0.03, _zoom becomes the target.
            _zoom = std::fabs(target - _zoom) <= step ? target : _zoom + (target > _zoom ? step : -step);
            layoutFace();
            if (_zoom == target) unschedule(ZOOM_KEY);
        },
        0.f, ZOOM_KEY);
}

// --- layout and drawing

void Button::onSizeChanged() {
    Widget::onSizeChanged();
    layoutFace();
}

void Button::layoutFace() {
    bool stretch = !_ignoreSize;
    // Hidden pictures are laid out too, so a change of state only has to switch visibility.
    for (WidgetImage* image : {&_normal, &_pressed, &_disabled}) image->layout(_contentSize, stretch, _zoom);
    if (_title) {
        _title->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        _title->setPosition(_contentSize.width / 2.f, _contentSize.height / 2.f);
        _title->setScale(_zoom);
    }
}

void Button::draw(Renderer* renderer, const DrawState& state) {
    for (WidgetImage* image : {&_normal, &_pressed, &_disabled}) image->draw(renderer, state);
    if (_title) _title->visit(renderer, state);
}

// --- cloning

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copySpecialProperties(const Widget* model) {
    auto* button = dynamic_cast<const Button*>(model);
    if (!button) return;
    _normal.copyFrom(button->_normal);
    _pressed.copyFrom(button->_pressed);
    _disabled.copyFrom(button->_disabled);
    if (button->_title) {
        Label* title = titleRenderer();
        title->setFontFile(button->_title->getFontFile());
        title->setFontSize(button->_title->getFontSize());
        title->setTextColor(button->_title->getTextColor());
        title->setString(button->_title->getString());
    }
    _zoomScale = button->_zoomScale;
    _pressedActionEnabled = button->_pressedActionEnabled;
    // Comes after the zoom fields are copied, as it ends in onPressStateChanged, which reads them.
    imageChanged();
}

}  // namespace engine::ui
