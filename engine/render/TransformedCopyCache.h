#pragma once

#include <SDL.h>

#include <cstddef>
#include <unordered_map>

#include "engine/base/Color.h"

namespace engine {

// For SDL's software renderer, where every turned or scaled copy costs a rotation or a scaled
// blit into scratch surfaces each frame: each picture is turned and scaled once into a texture
// of its own, which later frames blit as it is. A picture is made from its key alone (the exact
// angle and size; for an upright one the size in whole pixels, all that its picture depends on),
// so it has the same pixels whichever frame made it, and a frame drawn only in part shows what
// the whole frame would. The pictures a frame draws or keeps stay; the other turned ones stay
// while all of them fit a memory budget (those drawn least lately go first), so that a card
// flying as one did at an earlier deal finds its pictures made. Drawing every
// turned or scaled picture through here, the first time too, keeps it on the same pixels from
// frame to frame.
class TransformedCopyCache {
public:
    explicit TransformedCopyCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TransformedCopyCache() { clear(); }
    TransformedCopyCache(const TransformedCopyCache&) = delete;
    TransformedCopyCache& operator=(const TransformedCopyCache&) = delete;

    // Draws `source` of `texture` over `target`, turned clockwise by `angle` degrees about the
    // target's centre and flipped, tinted by `color`, from the cache. False when the picture
    // cannot be prepared: the caller draws it itself. `version` tells a texture's pixels apart;
    // an `opaque` picture (no transparent texel, full alpha) is copied without blending.
    bool draw(SDL_Texture* texture, unsigned int version, const SDL_Rect& source, const SDL_FRect& target, double angle,
              SDL_RendererFlip flip, const Color4B& color, bool opaque);
    // Keeps the picture `draw` would draw, if it has been made, through this frame's end: it is
    // still on screen, in a part of the frame not drawn again.
    void keep(SDL_Texture* texture, unsigned int version, const SDL_Rect& source, const SDL_FRect& target, double angle,
              SDL_RendererFlip flip);
    // Lets go the pictures neither drawn nor kept this frame: upright ones at once, turned ones
    // the least lately used first while all of them hold more than the budget.
    void endFrame();
    // Drops the pictures made from `texture`, before it is destroyed.
    void forget(SDL_Texture* texture);
    void clear();
    size_t size() const { return _entries.size(); }
    // A card's turned picture is ~75 KB at 1280x720: enough for most of the flights that come
    // back at later deals, for ~7 MB more at the table's peak in a window.
    static constexpr size_t kBudgetBytes = 12u << 20;

private:
    struct Key {
        SDL_Texture* texture;
        unsigned int version;
        int sourceX, sourceY, sourceW, sourceH;
        float width, height;
        double angle;
        int flip;
        int scaleMode;  // smooth and sharp pictures differ
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        SDL_Texture* picture = nullptr;
        int width = 0, height = 0;
        unsigned long lastFrame = 0;
        size_t bytes() const { return static_cast<size_t>(width) * height * 4; }
    };

    static Key keyOf(SDL_Texture* texture, unsigned int version, const SDL_Rect& source, const SDL_FRect& target,
                     double angle, SDL_RendererFlip flip);
    // Destroys and forgets the pictures whose key and entry `drop` picks.
    template <typename Drop>
    void dropWhere(Drop drop);
    // Makes the picture of `source` of `texture` at `width` x `height` pixels, turned by `angle`.
    bool build(Entry& entry, SDL_Texture* texture, const SDL_Rect& source, float width, float height, double angle,
               SDL_RendererFlip flip);

    SDL_Renderer* _renderer;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    unsigned long _frame = 1;
    size_t _bytes = 0;
};

}  // namespace engine
