/*
 * Shares textures by key and owns one reference to each entry: both ways of adding retain the new
 * texture, and every removal releases it. Lookups go through one search that tries the key as
 * given before resolving it as a file name, so keys that name no file work beside paths.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Singletons.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = nullptr;
    return engine::Singletons::instance(cache);
}

TextureCache::Textures::const_iterator TextureCache::find(const std::string& key) const {
    auto it = _textures.find(key);
    return it != _textures.end() ? it : _textures.find(FileUtils::getInstance()->fullPathOrName(key));
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string key = FileUtils::getInstance()->fullPathOrName(path);
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    // Only the header is read now: the pixels wait until something draws the texture.
    Texture2D* texture = Texture2D::createWithFile(key);
    if (!texture) return nullptr;
    // The factory returns an autoreleased texture, so the map's plain pointer needs a reference of
    // its own to outlive the pool.
    texture->retain();
    _textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    // An existing entry wins: `image` is then ignored, not swapped in.
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) return nullptr;
    texture->retain();
    _textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = find(key);
    return it == _textures.end() ? nullptr : it->second;
}

bool TextureCache::reloadTexture(const std::string& path) {
    std::string key = FileUtils::getInstance()->fullPathOrName(path);
    Texture2D* texture = getTextureForKey(key);
    if (!texture) return addImage(path) != nullptr;
    // The same object gets the new pixels, so pointers held by sprites stay valid; if decoding
    // fails it keeps the old ones.
    return texture->initWithFile(key, Texture2D::Decode::NOW);
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            // Erased before the release, which may destroy the texture, so that the map never
            // holds a dangling pointer.
            _textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = find(key);
    if (it == _textures.end()) return;
    Texture2D* texture = it->second;
    _textures.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    // The entries move to a local map first, so the cache is already empty while releases run
    // texture destructors and their observers.
    auto textures = std::move(_textures);
    _textures.clear();
    for (auto& entry : textures) entry.second->release();
}

}  // namespace engine
