/*
 * Shows a texture rectangle inside a content rectangle that may be larger, as with trimmed frames.
 * The factories load or look up a source for an init method, which sets the anchor and then goes
 * through setTextureRect or setSpriteFrame. Those two keep the texel rectangle, its rotation, the
 * picture's place and the content size in step, and draw builds one batch from them.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Create.h"
#include "engine/platform/PlatformLog.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

namespace {

// Reads through the pointer, so both callers check for null first.
Rect wholeTexture(const Texture2D* texture) { return Rect(Vec2::ZERO, texture->getContentSize()); }
}  // namespace

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return texture ? createWithTexture(texture, wholeTexture(texture)) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createAutoreleased<Sprite>(&Sprite::initWithTexture, texture, rect, rotated);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleased<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) PlatformLog::write(PlatformLog::Level::Warning, "Sprite", "no sprite frame named " + name);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::~Sprite() = default;

bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture || !init()) return false;
    _texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    // Setting the same texture again leaves the current rectangle alone. A null texture keeps the
    // rectangle and content size, but draw then shows nothing.
    if (texture == _texture) return;
    _texture = texture;
    if (_texture) setTextureRect(wholeTexture(_texture));
}

void Sprite::setTexture(const std::string& filename) { setTexture(TextureCache::getInstance()->addImage(filename)); }

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rotated = rotated;
    // The picture is centred in the untrimmed area: 40 x 20 inside 60 x 30 lies at (10, 5). With
    // equal sizes it starts at (0, 0).
    _pictureInContent = Rect((untrimmedSize.width - rect.size.width) / 2.f, (untrimmedSize.height - rect.size.height) / 2.f,
                             rect.size.width, rect.size.height);
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    _texture = frame->getTexture();
    _rect = frame->getRect();
    _rotated = frame->isRotated();
    // The frame supplies the place itself, so an unevenly trimmed picture can lie off centre,
    // which setTextureRect cannot express.
    _pictureInContent = frame->getTrimmedRectInOriginal();
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!_texture) return nullptr;
    // The offset runs from the content's centre to the picture's. In content 60 x 30, a 40 x 20
    // picture at (0, 5) gives (-10, 0). Flips are not passed on to the frame.
    Vec2 offset(_pictureInContent.getMidX() - _contentSize.width / 2.f,
                _pictureInContent.getMidY() - _contentSize.height / 2.f);
    return SpriteFrame::createWithTexture(_texture, _rect, _rotated, offset, _contentSize);
}

void Sprite::draw(Renderer* renderer, const DrawState& state) {
    if (!_texture || state.opacity <= 0.f || _rect.size.width <= 0.f || _rect.size.height <= 0.f) return;
    Rect quad = _pictureInContent;
    // A flipped trimmed picture also moves to the mirrored place in its untrimmed rectangle.
    if (_flippedX) quad.origin.x = _contentSize.width - quad.getMaxX();
    // With height 30, a picture from 5 to 25 stays at 5, and one from 0 to 20 moves to 10.
    if (_flippedY) quad.origin.y = _contentSize.height - quad.getMaxY();

    QuadBatch batch(state);
    const Texture2D::TexParams& params = _texture->getTexParameters();
    const Size textureSize = _texture->getContentSize();
    // True when the rectangle leaves the texture on any side, such as 0 to 200 on a texture 64
    // wide.
    const bool pastEdges = _rect.getMinX() < 0.f || _rect.getMinY() < 0.f || _rect.getMaxX() > textureSize.width ||
                           _rect.getMaxY() > textureSize.height;
    // A rectangle inside the texture, or a rotated one, is drawn as a single quad even when the
    // texture repeats.
    if (_texture->isRepeating() && pastEdges && !_rotated) {
        batch.addTiledQuad(quad, _rect, textureSize, params.wrapS == Texture2D::Wrap::REPEAT,
                           params.wrapT == Texture2D::Wrap::REPEAT);
    } else {
        // The part is measured within the region, so starting at zero with the full size covers
        // all of it.
        batch.addQuad(quad, TextureRegion{_rect, _rotated}, Rect(Vec2::ZERO, _rect.size), _flippedX, _flippedY);
    }
    batch.draw(renderer, _texture);
}

}  // namespace engine
