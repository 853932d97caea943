/*
 * Turns a font name and point size into an open SDL_ttf font. getFont looks among the open fonts
 * first, and only on a miss gets the file's bytes through bytesOf and opens them. Sizes 24 and 32
 * of one file are two fonts over one byte buffer.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include "engine/base/Singletons.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

FontCache* FontCache::getInstance() {
    static FontCache* cache = nullptr;
    return engine::Singletons::instance(cache);
}

const std::vector<uint8_t>* FontCache::bytesOf(const std::string& fontFile) {
    // A file that failed before ends here, without another read or log line.
    if (_unusable.count(fontFile)) return nullptr;
    auto it = _files.find(fontFile);
    if (it != _files.end()) return it->second.get();
    auto bytes = std::make_unique<std::vector<uint8_t>>(FileUtils::getInstance()->getDataFromFile(fontFile));
    if (bytes->empty()) {
        PlatformLog::write(PlatformLog::Level::Error, "FontCache", "cannot read font " + fontFile);
        _unusable.insert(fontFile);
        return nullptr;
    }
    return _files.emplace(fontFile, std::move(bytes)).first->second.get();
}

TTF_Font* FontCache::getFont(const std::string& fontName, int pointSize) {
    if (fontName.empty() || pointSize <= 0) return nullptr;
    // Keyed by full path: the same name may mean another file once the search paths change.
    const std::string fontFile = FileUtils::getInstance()->fullPathOrName(fontName);
    const auto key = std::make_pair(fontFile, pointSize);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    // A failed start does not mark the file unusable, so the next call tries again.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        PlatformLog::write(PlatformLog::Level::Error, "FontCache", std::string("cannot start SDL_ttf: ") + TTF_GetError());
        return nullptr;
    }
    const std::vector<uint8_t>* bytes = bytesOf(fontFile);
    if (!bytes) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 hands the stream to SDL_ttf, which closes it even when opening fails.
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, pointSize) : nullptr;
    if (!font) {
        PlatformLog::write(PlatformLog::Level::Error, "FontCache", "cannot open font " + fontFile + ": " + TTF_GetError());
        _unusable.insert(fontFile);
        return nullptr;
    }
    _fonts[key] = font;
    return font;
}

void FontCache::removeAllFonts() {
    // Fonts close before their bytes are freed, because they still read from them. Pointers
    // getFont returned earlier are dangling afterwards.
    for (auto& entry : _fonts) TTF_CloseFont(entry.second);
    _fonts.clear();
    _files.clear();
    _unusable.clear();
}

}  // namespace engine
