/*
 * Writes generated files under a root folder, touching only those whose bytes differ, and deletes
 * leftovers. OutputTree records each path it is given, changed or not. removeStale compares the
 * disk with that record, so it must run after the last write, or files still to come would be
 * deleted.
 */
#include "OutputTree.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace assets {

namespace {
bool sameBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    // Comparing sizes first avoids reading a file that cannot match.
    if (static_cast<size_t>(in.tellg()) != bytes.size()) return false;
    in.seekg(0);
    std::vector<unsigned char> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}
}  // namespace

bool writeIfChanged(const std::string& fullPath, const std::vector<unsigned char>& bytes) {
    if (sameBytes(fullPath, bytes)) return false;
    fs::path target(fullPath);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    // The process id keeps two generators writing the same file from sharing a temporary file.
    std::string temporary = fullPath + ".tmp" + std::to_string(getpid());
    {
        // The temporary file lies beside the target, so the rename stays within one file system.
        // The block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    fs::rename(temporary, target);
    return true;
}

OutputTree::OutputTree(std::string root) : _root(std::move(root)) {
    // The root is later joined to paths by plain concatenation, so "out" must become "out/".
    if (!_root.empty() && _root.back() != '/') _root += '/';
}

void OutputTree::write(const std::string& path, const std::vector<unsigned char>& bytes) {
    // The path is recorded even if the file turns out unchanged; otherwise removeStale would
    // delete it.
    if (!_written.insert(path).second) throw std::runtime_error("written twice: " + path);
    if (writeIfChanged(_root + path, bytes)) ++_changed;
}

void OutputTree::write(const std::string& path, const std::string& text) {
    write(path, std::vector<unsigned char>(text.begin(), text.end()));
}

void OutputTree::removeStale(const std::vector<std::string>& folders) const {
    for (const std::string& folder : folders) {
        fs::path dir(_root + folder);
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> stale;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            // Another generator's file in the middle of being written is not stale.
            if (entry.path().filename().string().find(".tmp") != std::string::npos) continue;
            // This text must equal the path passed to write, so a file written as "./a.png" would
            // not match "a.png".
            std::string relative = fs::relative(entry.path(), fs::path(_root)).generic_string();
            if (!_written.count(relative)) stale.push_back(entry.path());
        }
        // Deletion waits until the walk is over, so the folder does not change under the iterator.
        for (const fs::path& path : stale) fs::remove(path);
    }
}

}  // namespace assets
