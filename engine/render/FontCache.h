#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open TrueType fonts by file and point size, shared by every label that uses them. A font file
// is read once through FileUtils (so search paths apply) and its bytes stay in memory for as
// long as any size of it is open, because SDL_ttf reads glyphs from them lazily.
class FontCache {
public:
    static FontCache* getInstance();

    // Null (and a log line, once per file) when the file is missing or not a font.
    TTF_Font* getFont(const std::string& fontFile, int pointSize);
    // Closes every font; labels open them again when they next lay out their text.
    void removeAllFonts();

private:
    FontCache() = default;
    ~FontCache() { removeAllFonts(); }
    const std::vector<uint8_t>* bytesOf(const std::string& fontFile);

    std::map<std::string, std::unique_ptr<std::vector<uint8_t>>> _files;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
    // Files that could not be read or opened: reported once, not on every layout.
    std::set<std::string> _unusable;
    friend class Singletons;
};

}  // namespace engine
