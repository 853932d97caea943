/*
 * Collects drawn pictures by destination until write() sends them to the output tree. Both adders
 * refuse a name already taken, and both getters throw when asked for a missing one.
 */
#include "ArtSet.h"

#include <stdexcept>

#include "OutputTree.h"
#include "SheetPacker.h"

namespace assets {

void ArtSet::addFrame(const std::string& sheet, const std::string& name, Picture picture) {
    // operator[] creates the sheet on its first frame. emplace leaves an existing frame in place
    // and reports false, which becomes the throw.
    if (!_sheets[sheet].emplace(name, std::move(picture)).second)
        throw std::runtime_error("frame drawn twice: " + sheet + " " + name);
}

void ArtSet::addFile(const std::string& path, Picture picture) {
    if (!_files.emplace(path, std::move(picture)).second) throw std::runtime_error("file drawn twice: " + path);
}

const Picture& ArtSet::frame(const std::string& sheet, const std::string& name) const {
    auto s = _sheets.find(sheet);
    if (s == _sheets.end() || !s->second.count(name)) throw std::runtime_error("no frame " + sheet + " " + name);
    return s->second.at(name);
}

const Picture& ArtSet::file(const std::string& path) const {
    auto it = _files.find(path);
    if (it == _files.end()) throw std::runtime_error("no file " + path);
    return it->second;
}

void ArtSet::write(OutputTree& out) const {
    // The maps iterate in key order, so output order doesn't depend on drawing order.
    for (const auto& [sheet, frames] : _sheets) writeSheet(out, sheet, frames);
    for (const auto& [path, picture] : _files) out.write(path, picture.png());
}

}  // namespace assets
