#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Singletons;
class Node;
}  // namespace engine

// Where screens get their scene files: the bytes of each file are read once and kept, and every
// request builds a fresh node tree with its timeline running on the root and attached to it as
// the root's user object, so a screen plays "show" or "fadeIn" on the tree it was given.
class Factory : public engine::Ref {
public:
    static Factory* share();

    // A new tree of the file (or one taken back from the store), autoreleased; null when the file
    // is missing or not a scene file, and on every later request for it. The caller adds it to a
    // parent, which keeps it alive. The first failure of each file is logged with its name and
    // reason.
    engine::Node* getNodeCSB(const std::string& file);
    // Why the file cannot give a screen its tree (missing, does not parse, a malformed tree or
    // timeline); empty when it can. Reads the tree as a build does but builds none, so no text is
    // laid out; the bytes are kept as for getNodeCSB, so a screen later builds from exactly the
    // bytes that were checked.
    std::string problemOf(const std::string& file);
    // Hides the tree and keeps it for the next request of the same file.
    void addToStore(const std::string& file, engine::Node* node);
    // A copy of the file's bytes, read on first use (empty when the file could not be read).
    std::vector<uint8_t> getDataCSB(const std::string& file);
    // Reads the file's bytes into the cache; whether the read gave any.
    bool addDataCSB(const std::string& file);
    // Empties the store of trees.
    void clear();

    // By scene file name exactly as asked for: the file's bytes, kept for the process once read
    // (an empty entry for a file that could not be read, so it is not read again).
    static std::map<std::string, std::vector<uint8_t>> _dataCSB;
    // By scene file name: trees handed back for reuse.
    static std::map<std::string, std::vector<engine::RefPtr<engine::Node>>> _totalNodes;

private:
    // A new tree of the file's `bytes` with its timeline running on it, autoreleased; null with
    // `problem` saying why.
    static engine::Node* buildTree(const std::string& file, const std::vector<uint8_t>& bytes, std::string& problem);

    Factory() = default;
    friend class engine::Singletons;
};
