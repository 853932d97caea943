#pragma once

#include <SDL.h>

#include <cstddef>
#include <unordered_map>

#include "engine/base/Color.h"

namespace engine {

// For SDL's software renderer, where every turned or scaled copy costs a rotation or a scaled
// blit into scratch surfaces each frame: each picture is turned and scaled once into a texture
// of its own, which later frames blit as it is for as long as the picture is drawn the same way.
// Pictures not drawn in a frame are dropped at its end. Drawing every turned or scaled picture
// through here, the first time too, keeps it on the same pixels from frame to frame.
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
    void endFrame();
    // Drops the pictures made from `texture`, before it is destroyed.
    void forget(SDL_Texture* texture);
    void clear();
    size_t size() const { return _entries.size(); }

private:
    struct Key {
        SDL_Texture* texture;
        unsigned int version;
        int sourceX, sourceY, sourceW, sourceH;
        int width, height;  // eighths of a pixel
        int angle;          // hundredths of a degree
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
    };

    // Destroys and forgets the pictures whose key and entry `drop` picks.
    template <typename Drop>
    void dropWhere(Drop drop);
    bool build(Entry& entry, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, double angle,
               SDL_RendererFlip flip);

    SDL_Renderer* _renderer;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    unsigned long _frame = 1;
};

}  // namespace engine
