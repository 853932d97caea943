#pragma once

#include <map>
#include <string>
#include <vector>

#include "Picture.h"

namespace assets {

class OutputTree;

// Every picture the generator draws, by where it goes: frames of a sprite sheet (named by the
// sheet's path without extension, e.g. "sheets/cards" or "cos/sheets/screen") or single files.
class ArtSet {
public:
    // Adds a frame named `name` (ending in ".png") to the sheet at `sheet`.
    void addFrame(const std::string& sheet, const std::string& name, Picture picture);
    // Adds a single picture file at `path` (e.g. "res/felt.png").
    void addFile(const std::string& path, Picture picture);

    const Picture& frame(const std::string& sheet, const std::string& name) const;
    const Picture& file(const std::string& path) const;
    const std::map<std::string, std::map<std::string, Picture>>& sheets() const { return _sheets; }
    const std::map<std::string, Picture>& files() const { return _files; }

    // Packs each sheet into a texture with its property-list description and writes them and the
    // single files.
    void write(OutputTree& out) const;

private:
    std::map<std::string, std::map<std::string, Picture>> _sheets;
    std::map<std::string, Picture> _files;
};

}  // namespace assets
