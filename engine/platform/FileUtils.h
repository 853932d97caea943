#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// File services: the packaged resources (a root plus search paths) and the writable folder.
// A relative name is looked up under each search path in order, then from the resource root.
// A missing file reads as empty; nothing here throws.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return _resourceRoot; }

    // Search paths are relative to the resource root unless absolute; each is kept with a
    // trailing "/".
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The full path of the first existing match, or "" when nothing matches. An absolute name is
    // returned as it is when it exists. Matches of relative names are remembered (screens ask for
    // the same pictures and fonts many times); changing the search paths or the root, writing or
    // removing a file through this class, or purgeCachedEntries() forgets them.
    std::string fullPathForFilename(const std::string& filename) const;
    // The full path when the file is found, otherwise the name as given: the key under which the
    // texture, sprite-frame and font caches remember a file, so a name and its full path share one.
    std::string fullPathOrName(const std::string& filename) const;
    void purgeCachedEntries() const;
    bool isFileExist(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const;

    std::string getStringFromFile(const std::string& filename) const;
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    // At most the first `maxBytes` of the file: enough to read a picture's header.
    std::vector<uint8_t> getDataFromFile(const std::string& filename, size_t maxBytes) const;

    // The writable folder, always ending in "/"; created on demand.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // How far a write has gone when it returns. DISK: the bytes and the file's new name have
    // reached the disk (the file and then its folder synced), so a power cut keeps them. CACHE:
    // they are with the system, which writes them out in its own time; for content a power cut
    // may take back, or that another synced file holds too, as a crash of the game alone loses
    // nothing the system holds.
    enum class Durability { DISK, CACHE };
    // Whole-file writes to a path (absolute, or relative to the writable folder). They are
    // atomic: the bytes go to a temporary file in the same folder, which then replaces the old
    // file by rename, so a crash leaves either the old or the new content whole.
    bool writeStringToFile(const std::string& content, const std::string& path,
                           Durability durability = Durability::DISK) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const;
    // One file of a change that several files make together (writeFilesTogether).
    struct FileWrite {
        std::string_view content;
        std::string path;
        Durability durability;
    };
    // Several files replaced as one change: each is written beside its target first, and only
    // when every one is written are they renamed into place, in the given order, so a write that
    // fails (a full disk) replaces none of them. The bytes of each DISK file are synced before the
    // renames; when any file is DISK, each target's folder is synced once after them, which keeps
    // every new name of the change through a power cut, a CACHE file's too (its bytes are then
    // with the system: a file another one of the change backs up need not wait for them).
    bool writeFilesTogether(const std::vector<FileWrite>& files) const;
    bool removeFile(const std::string& path) const;
    // Removes the temporary files that writes of `path` interrupted by a crash left beside it;
    // the number removed. Called when a store opens its file, before it writes again.
    int removeLeftoverTemporaryFiles(const std::string& path) const;
    bool createDirectory(const std::string& path) const;

    // What tells a file's content apart without reading it: the same file, size and time of its
    // last change. Any rewrite, by this class or another program, gives another stamp; equal
    // stamps mean the content is what it was when the first one was taken.
    struct FileStamp {
        uint64_t device = 0, inode = 0, size = 0;
        int64_t modifiedNanoseconds = 0;
        bool operator==(const FileStamp& other) const {
            return device == other.device && inode == other.inode && size == other.size &&
                   modifiedNanoseconds == other.modifiedNanoseconds;
        }
    };
    // False when the file cannot be looked at.
    bool getFileStamp(const std::string& path, FileStamp& stamp) const;

    // Told of every whole-file write and removal that succeeded, with its full path: a browser
    // host, whose files live in memory, copies them to lasting storage then. Empty by default.
    using WriteListener = std::function<void(const std::string& path)>;
    void setWriteListener(WriteListener listener) { _writeListener = std::move(listener); }

private:
    std::string writablePathFor(const std::string& path) const;
    std::string searchResources(const std::string& filename) const;
    bool written(bool succeeded, const std::string& path) const;

    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
    WriteListener _writeListener;
};

}  // namespace engine
