/*
 * Loads one picture as a sprite and fits, shows and draws it for the widget that owns it; with no
 * sprite, layout, setVisible and draw do nothing.
 */
#include "engine/ui/WidgetImage.h"

#include "engine/scene/Sprite.h"

namespace engine::ui {

WidgetImage::~WidgetImage() = default;

bool WidgetImage::load(const std::string& file, Widget::TextureResType type) {
    _resource = {type, file};
    _sprite.reset();
    if (file.empty()) return false;
    Sprite* sprite = type == Widget::TextureResType::PLIST ? Sprite::createWithSpriteFrameName(file) : Sprite::create(file);
    if (!sprite) return false;
    _sprite = sprite;
    return true;
}

// Loads a sprite of its own, so scale, position and visibility are not carried over and layout
// must follow.
void WidgetImage::copyFrom(const WidgetImage& other) { load(other._resource.file, other._resource.type); }

Size WidgetImage::getSize() const { return _sprite ? _sprite->getContentSize() : Size(); }

void WidgetImage::layout(const Size& area, bool stretch, float zoom) {
    if (!_sprite) return;
    const Size& own = _sprite->getContentSize();
    // A picture 50 wide stretched to 200 gets scale 4, and with zoom 1.1 ends at 4.4. One without
    // width keeps 1, which avoids dividing by zero.
    float scaleX = stretch && own.width > 0.f ? area.width / own.width : 1.f;
    float scaleY = stretch && own.height > 0.f ? area.height / own.height : 1.f;
    _sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _sprite->setPosition(area.width / 2.f, area.height / 2.f);
    _sprite->setScale(scaleX * zoom, scaleY * zoom);
}

void WidgetImage::setVisible(bool visible) {
    if (_sprite) _sprite->setVisible(visible);
}

void WidgetImage::draw(Renderer* renderer, const DrawState& widgetState) {
    if (_sprite) _sprite->visit(renderer, widgetState);
}

}  // namespace engine::ui
