/*
 * Draws a picture as up to nine quads, so that its corners keep their size when there is room for
 * them. The create calls lead to a sprite frame, which initWithSpriteFrame stores with the insets.
 * Each draw works out the effective insets, splits both axes into spans and fills one batch, so
 * new insets or a new content size show at the next draw.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/platform/PlatformLog.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

namespace {
// Three spans covering [0, total] in the destination: the fixed caps keep their length unless
// the total is too short for them, then they shrink in proportion and the middle vanishes.
struct Spans {
    float first, middle, last;
};
// With caps 20 and 30, a total of 200 gives 20, 150, 30; a total of 25 gives a shrink of 0.5 and
// so 10, 0, 15. Testing for positive caps keeps the division away from zero.
Spans stretch(float firstCap, float lastCap, float total) {
    float caps = firstCap + lastCap;
    if (caps > total && caps > 0.f) {
        float shrink = total / caps;
        return {firstCap * shrink, 0.f, lastCap * shrink};
    }
    return {firstCap, total - caps, lastCap};
}
}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    SpriteFrame* frame = texture ? SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()))
                                 : nullptr;
    return frame ? createWithSpriteFrame(frame, capInsets) : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createAutoreleased<Scale9Sprite>(&Scale9Sprite::initWithSpriteFrame, frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) PlatformLog::write(PlatformLog::Level::Warning, "Scale9Sprite", "no sprite frame named " + name);
    return frame ? createWithSpriteFrame(frame, capInsets) : nullptr;
}

Scale9Sprite::~Scale9Sprite() = default;

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !init()) return false;
    _frame = frame;
    _capInsets = capInsets;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Reads the frame's size, so _frame has to be stored first.
    setContentSize(getOriginalSize());
    return true;
}

Size Scale9Sprite::getOriginalSize() const { return _frame ? _frame->getRect().size : Size::ZERO; }

Rect Scale9Sprite::effectiveInsets() const {
    Size picture = getOriginalSize();
    // An origin set with a zero size counts as real insets, not as the default. A 90 x 60 picture
    // gets (30, 20, 30, 20) by default.
    if (_capInsets.size.width <= 0.f && _capInsets.size.height <= 0.f && _capInsets.origin == Vec2::ZERO)
        return Rect(picture.width / 3.f, picture.height / 3.f, picture.width / 3.f, picture.height / 3.f);
    // Insets reaching outside the picture are kept inside it.
    float left = std::clamp(_capInsets.getMinX(), 0.f, picture.width);
    float top = std::clamp(_capInsets.getMinY(), 0.f, picture.height);
    // Clamping from left rather than 0 keeps the width from going negative. In a picture 100 wide,
    // insets from 80 to 130 become 80 to 100.
    float right = std::clamp(_capInsets.getMaxX(), left, picture.width);
    float bottom = std::clamp(_capInsets.getMaxY(), top, picture.height);
    return Rect(left, top, right - left, bottom - top);
}

void Scale9Sprite::draw(Renderer* renderer, const DrawState& state) {
    if (!_frame || !_frame->getTexture() || state.opacity <= 0.f) return;
    const Size picture = getOriginalSize();
    const Rect insets = effectiveInsets();
    // Source columns and rows in the picture's texels (rows from the top).
    const float srcX[4] = {0.f, insets.getMinX(), insets.getMaxX(), picture.width};
    const float srcY[4] = {0.f, insets.getMinY(), insets.getMaxY(), picture.height};
    Spans across = stretch(srcX[1], picture.width - srcX[2], _contentSize.width);
    Spans down = stretch(srcY[1], picture.height - srcY[2], _contentSize.height);
    // The outer edges come from the content size itself, so rounding in the spans cannot move
    // them. With height 100 and spans 20, 50 and 30, dstY is 100, 80, 30, 0.
    const float dstX[4] = {0.f, across.first, across.first + across.middle, _contentSize.width};
    // Node space grows upwards: the picture's top row is the content's top edge.
    const float dstY[4] = {_contentSize.height, _contentSize.height - down.first,
                           _contentSize.height - down.first - down.middle, 0.f};

    QuadBatch batch(state);
    const TextureRegion region = _frame->getRegion();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect part(srcX[column], srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row]);
            // dstY falls as row rises, so the cell's lower edge is dstY[row + 1].
            Rect local(dstX[column], dstY[row + 1], dstX[column + 1] - dstX[column], dstY[row] - dstY[row + 1]);
            // An inset on the picture's edge leaves a row or column without texels, and caps that
            // fill the content leave the middle without room; such cells are skipped.
            if (part.size.width > 0.f && part.size.height > 0.f && local.size.width > 0.f && local.size.height > 0.f)
                batch.addQuad(local, region, part);
        }
    }
    batch.draw(renderer, _frame->getTexture());
}

}  // namespace engine
