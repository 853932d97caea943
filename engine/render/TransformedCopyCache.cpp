/*
 * Keeps ready-made turned and scaled pictures in render-target textures, stamped with the number
 * of the frame that last used them. A draw computes a key, builds the picture if the key is new,
 * then applies tint and blending on a plain copy; marking a picture as kept only renews its stamp.
 * The end of a frame compares stamps with the current number to choose what to drop, then advances
 * it, so it must follow all of that frame's draws and keeps. The byte total moves with every build
 * and drop.
 */
#include "engine/render/TransformedCopyCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

namespace {
int scaleModeOf(SDL_Texture* texture) {
    // This value stands if the query fails.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    return static_cast<int>(mode);
}
}  // namespace

bool TransformedCopyCache::Key::operator==(const Key& o) const {
    return texture == o.texture && version == o.version && sourceX == o.sourceX && sourceY == o.sourceY &&
           sourceW == o.sourceW && sourceH == o.sourceH && width == o.width && height == o.height && angle == o.angle &&
           flip == o.flip && scaleMode == o.scaleMode;
}

size_t TransformedCopyCache::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.texture);
    for (int part :
         {static_cast<int>(key.version), key.sourceX, key.sourceY, key.sourceW, key.sourceH, key.flip, key.scaleMode})
        hash = hash * 31 + std::hash<int>()(part);
    hash = hash * 31 + std::hash<float>()(key.width);
    hash = hash * 31 + std::hash<float>()(key.height);
    hash = hash * 31 + std::hash<double>()(key.angle);
    return hash;
}

TransformedCopyCache::Key TransformedCopyCache::keyOf(SDL_Texture* texture, unsigned int version, const SDL_Rect& source,
                                                      const SDL_FRect& target, double angle, SDL_RendererFlip flip) {
    // An upright picture is made at its target's size in whole pixels (build), so sizes that differ
    // only by rounding noise (the tiles of a scaled cloth, each placed elsewhere) share one picture.
    const bool upright = angle == 0.0;
    // Widths 99.6 and 100.4 both give 100, and 0.3 gives 1, since a texture cannot be empty.
    // Turned pictures keep the exact size, because it shapes their slanted edges.
    const auto wholePixels = [](float size) { return static_cast<float>(std::max(1L, std::lround(size))); };
    return Key{texture,
               version,
               source.x,
               source.y,
               source.w,
               source.h,
               upright ? wholePixels(target.w) : target.w,
               upright ? wholePixels(target.h) : target.h,
               angle,
               static_cast<int>(flip),
               scaleModeOf(texture)};
}

void TransformedCopyCache::keep(SDL_Texture* texture, unsigned int version, const SDL_Rect& source, const SDL_FRect& target,
                                double angle, SDL_RendererFlip flip) {
    // A lookup rather than operator[], so a picture not yet made does not leave an empty entry
    // behind.
    auto found = _entries.find(keyOf(texture, version, source, target, angle, flip));
    if (found != _entries.end()) found->second.lastFrame = _frame;
}

bool TransformedCopyCache::draw(SDL_Texture* texture, unsigned int version, const SDL_Rect& source, const SDL_FRect& target,
                                double angle, SDL_RendererFlip flip, const Color4B& color, bool opaque) {
    const Key key = keyOf(texture, version, source, target, angle, flip);
    // Inserts an empty entry when the key is new. The reference stays valid because nothing else
    // is inserted or erased before it is last used.
    Entry& entry = _entries[key];
    entry.lastFrame = _frame;
    if (!entry.picture) {
        if (!build(entry, texture, source, key.width, key.height, key.angle, flip)) {
            // Without this the failed entry would stay in the map with no picture.
            _entries.erase(key);
            return false;
        }
        // Counted only after the build, which sets the width and height that the size comes from.
        _bytes += entry.bytes();
    }
    // Set on each draw, since one picture serves targets of different tints.
    SDL_SetTextureColorMod(entry.picture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(entry.picture, color.a);
    // Only an upright picture fills its texture: a turned one has transparent corners.
    SDL_SetTextureBlendMode(entry.picture, opaque && key.angle == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The picture may be larger than the target, so the two are matched by centre. A 100x50 target
    // at (10, 20) turned by 30 degrees has a 114x96 picture, placed at (3, -3) around the centre
    // (60, 45).
    const float centreX = target.x + target.w / 2.f, centreY = target.y + target.h / 2.f;
    const SDL_FRect placed{centreX - entry.width / 2.f, centreY - entry.height / 2.f, static_cast<float>(entry.width),
                           static_cast<float>(entry.height)};
    SDL_RenderCopyF(_renderer, entry.picture, nullptr, &placed);
    return true;
}

bool TransformedCopyCache::build(Entry& entry, SDL_Texture* texture, const SDL_Rect& source, float targetWidth,
                                 float targetHeight, double angle, SDL_RendererFlip flip) {
    // A turned rectangle's bounding box, with a pixel of room each side for rounding; an upright
    // one exactly.
    int width = std::max(1, static_cast<int>(std::lround(targetWidth)));
    int height = std::max(1, static_cast<int>(std::lround(targetHeight)));
    if (angle != 0.0) {
        const double radians = angle * M_PI / 180.0;
        const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
        // For 100x50 at 30 degrees: 86.6 + 25 rounds up to 112, plus 2 makes 114; the height is 50
        // + 43.3, rounded up to 94, plus 2 makes 96.
        width = static_cast<int>(std::ceil(targetWidth * c + targetHeight * s)) + 2;
        height = static_cast<int>(std::ceil(targetWidth * s + targetHeight * c)) + 2;
    }
    SDL_Texture* picture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!picture) return false;
    // Remembered because a build can happen in the middle of a frame that itself draws into a
    // texture; it is set back once the picture is done.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, picture) != 0) {
        SDL_DestroyTexture(picture);
        return false;
    }
    // Clears to full transparency, so what a turned picture leaves uncovered stays see-through.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // The texels as they are, alpha included: tint and blending come when the picture is drawn.
    Uint8 r, g, b, a;
    SDL_BlendMode blend;
    // The source texture is shared with other drawing, so its modulation and blend mode are saved
    // here and put back after the copy.
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // A turned picture is drawn at its unturned size in the middle of the box: 100x50 in 114x96
    // starts at (7, 23). The null centre in the copy then turns it about that middle.
    const SDL_FRect inside = angle == 0.0 ? SDL_FRect{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)}
                                          : SDL_FRect{(width - targetWidth) / 2.f, (height - targetHeight) / 2.f,
                                                      targetWidth, targetHeight};
    SDL_RenderCopyExF(_renderer, texture, &source, &inside, angle, nullptr, flip);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderTarget(_renderer, previous);
    entry.picture = picture;
    entry.width = width;
    entry.height = height;
    return true;
}

template <typename Drop>
void TransformedCopyCache::dropWhere(Drop drop) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (!drop(it->first, it->second)) {
            ++it;
            continue;
        }
        if (it->second.picture) SDL_DestroyTexture(it->second.picture);
        // Subtracted before the erase, while the entry can still be read.
        _bytes -= it->second.bytes();
        it = _entries.erase(it);
    }
}

void TransformedCopyCache::endFrame() {
    // An upright scaled picture (a card turning over shows each face at its own widths) is rarely
    // drawn again and cheap to make: only turned ones wait for a later frame.
    dropWhere([this](const Key& key, const Entry& entry) { return key.angle == 0.0 && entry.lastFrame != _frame; });
    if (_bytes > kBudgetBytes) {
        // Down to three quarters of the budget at once, so that a full cache is not trimmed
        // every frame; the pictures of this frame stay.
        std::vector<std::pair<unsigned long, size_t>> byAge;
        for (const auto& entry : _entries) byAge.emplace_back(entry.second.lastFrame, entry.second.bytes());
        // Oldest frame first, so the loop gives up the least recently used pictures.
        std::sort(byAge.begin(), byAge.end());
        size_t kept = _bytes;
        unsigned long oldestKept = 0;
        for (const auto& [lastFrame, bytes] : byAge) {
            // Stops at three quarters of the budget (9 of 12 MB) or at the first picture used this
            // frame. If this frame's pictures alone exceed the budget, `oldestKept` stays 0 and
            // nothing is dropped.
            if (kept <= kBudgetBytes / 4 * 3 || lastFrame >= _frame) break;
            kept -= bytes;
            // The cut falls between frames, so pictures of one age go together. With 13 MB held, 2
            // MB from frame 5 and three 1 MB pictures from frame 7, counting stops at 9 MB after
            // two of the three, yet all three go and 8 MB remain.
            oldestKept = lastFrame + 1;
        }
        dropWhere([oldestKept](const Key&, const Entry& entry) { return entry.lastFrame < oldestKept; });
    }
    // Comes last: advanced any earlier, the pictures just drawn would look stale to the tests
    // above.
    ++_frame;
}

void TransformedCopyCache::forget(SDL_Texture* texture) {
    // Keys hold the bare pointer, and a later texture may get the same address; a leftover entry
    // could then match it and show the old picture.
    dropWhere([texture](const Key& key, const Entry&) { return key.texture == texture; });
}

void TransformedCopyCache::clear() {
    dropWhere([](const Key&, const Entry&) { return true; });
}

}  // namespace engine
