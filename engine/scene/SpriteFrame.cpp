/*
 * Builds frames that describe one rectangle of a texture. The shorter factories and clone all end
 * in the five-argument createWithTexture, which passes initWithTexture to createAutoreleased. A
 * clone refers to the same texture, while its rectangle, offset and sizes are its own.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Create.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // An untrimmed picture: the original size equals the rectangle's and the offset is zero, so
    // getTrimmedRectInOriginal starts at (0,0).
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(&SpriteFrame::initWithTexture, texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    if (!texture) return false;
    setTexture(texture);
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

SpriteFrame::~SpriteFrame() = default;

void SpriteFrame::setTexture(Texture2D* texture) { _texture = texture; }

// Centres the trimmed size in the original, then shifts it by the offset. An original of 100x80
// trimmed to 60x40 with offset (5,-10) gives x = 20+5 = 25 and y = 20-10 = 10.
Rect SpriteFrame::getTrimmedRectInOriginal() const {
    const Size& trimmed = _rect.size;
    return Rect((_originalSize.width - trimmed.width) / 2.f + _offset.x,
                (_originalSize.height - trimmed.height) / 2.f + _offset.y, trimmed.width, trimmed.height);
}

SpriteFrame* SpriteFrame::clone() const { return createWithTexture(_texture, _rect, _rotated, _offset, _originalSize); }

}  // namespace engine
