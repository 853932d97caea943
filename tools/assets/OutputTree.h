#pragma once

#include <set>
#include <string>
#include <vector>

namespace assets {

// The folder the content is written into. A file is rewritten only when its bytes change, through
// a temporary file renamed over it, so a reader (a test, or a second build folder generating at the
// same time) sees the old file or the new one, never half of either.
class OutputTree {
public:
    explicit OutputTree(std::string root);

    // Writes `bytes` at `path` (relative to the root, "/"-separated), making folders as needed.
    void write(const std::string& path, const std::vector<unsigned char>& bytes);
    void write(const std::string& path, const std::string& text);

    // Removes files under the given folders that this run did not write (names the content no
    // longer has), so the tree holds exactly what the generator makes.
    void removeStale(const std::vector<std::string>& folders) const;

    const std::set<std::string>& written() const { return _written; }
    int changed() const { return _changed; }

private:
    std::string _root;
    std::set<std::string> _written;
    int _changed = 0;
};

// Writes `bytes` to the file at `fullPath` unless it already holds exactly them; true when it wrote.
bool writeIfChanged(const std::string& fullPath, const std::vector<unsigned char>& bytes);

}  // namespace assets
