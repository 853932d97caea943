#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Image;
class Texture2D;

// Textures by key, so that every sprite of the same file shares one texture. A file's key is its
// full path as FileUtils resolves it, so "a.png" and its full path name the same texture.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture of a file, made on first use from the file's header (its pixels are decoded
    // when first needed); null when the file is missing or not a picture.
    Texture2D* addImage(const std::string& path);
    // Caches a texture made from pixels already in memory under `key` (a label, a download...).
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;

    // Reads the file again into the cached texture (or loads it the first time), so sprites that
    // already show it pick up the new pixels; false when the file cannot be read.
    bool reloadTexture(const std::string& path);

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache() = default;
    ~TextureCache() { removeAllTextures(); }
    using Textures = std::unordered_map<std::string, Texture2D*>;
    // The entry under `key`, or else under the full path it names.
    Textures::const_iterator find(const std::string& key) const;

    Textures _textures;
    friend class Singletons;
};

}  // namespace engine
