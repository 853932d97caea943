#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <random>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/PlatformLog.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string path) {
    // An empty path means "the base folder itself"; a slash would turn it into the filesystem root.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The file's bytes, or its first `maxBytes` when it is longer.
template <typename Bytes>
Bytes readFile(const std::string& path, size_t maxBytes = std::numeric_limits<size_t>::max()) {
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::error_code error;
    const auto fileSize = fs::file_size(path, error);
    // A pipe or device has no size to go by: read it to its end.
    if (error || !isRegularFile(path)) {
        Bytes bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
        if (bytes.size() > maxBytes) bytes.resize(maxBytes);
        return bytes;
    }
    const auto size = std::min<uintmax_t>(fileSize, maxBytes);
    // Sized once and read in one go: fonts and pictures are large, and a buffer grown byte by
    // byte would be slow and keep up to twice their size.
    Bytes bytes(static_cast<size_t>(size), '\0');
    if (size > 0 && !in.read(reinterpret_cast<char*>(&bytes[0]), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

std::string defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative data home.
    if (dataHome && dataHome[0] == '/') return withTrailingSlash(dataHome) + "blackjack/";
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return withTrailingSlash(home) + ".local/share/blackjack/";
}

// Paths whose last write failed. A save retried every round on a full disk is reported once,
// when it starts failing, not on every retry. Downloads write from worker threads, hence the lock.
std::mutex failingPathsMutex;
std::set<std::string> failingPaths;

void reportFailure(const char* action, const std::string& path, const std::string& reason) {
    {
        std::lock_guard<std::mutex> lock(failingPathsMutex);
        if (!failingPaths.insert(path).second) return;
    }
    PlatformLog::write(PlatformLog::Level::Warning, "FileUtils",
                       std::string("cannot ") + action + " " + path + ": " + reason);
}

void forgetFailure(const std::string& path) {
    std::lock_guard<std::mutex> lock(failingPathsMutex);
    failingPaths.erase(path);
}

bool makeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    std::error_code probe;
    if (fs::is_directory(folder, probe)) {
        forgetFailure(folder);
        return true;
    }
    reportFailure("create the folder", folder, error.message());
    return false;
}

bool writeAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The temporary file of a write: hidden, beside the target, the target's name and six letters
// chosen at random.
constexpr const char* kTemporarySuffix = ".XXXXXX";

std::string temporaryPrefix(const fs::path& target) { return "." + target.filename().string(); }

// Creates the temporary file of a write with the permissions the file should end with: a new file
// follows the process's umask as any file the user creates (the kernel applies it to 0666), and a
// rewrite keeps the mode of the file it replaces, so a save the player made private stays private.
// The descriptor, or -1 with errno set.
int createTemporary(std::string& temporary, const std::string& target) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 letters{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    const size_t lettersAt = temporary.size() - std::strlen(kTemporarySuffix) + 1;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        for (size_t i = lettersAt; i < temporary.size(); ++i) temporary[i] = kLetters[pick(letters)];
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return -1;
    }
    if (fd < 0) return -1;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        const int reason = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = reason;
        return -1;
    }
    return fd;
}

// Makes the names in `folder` durable: a rename inside it survives a power cut once this returns
// true. A filesystem that cannot sync a folder (EINVAL) keeps its names its own way.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int reason = errno;
    ::close(fd);
    errno = reason;
    return synced;
}

// A whole-file write waiting to replace its target.
struct Replacement {
    std::string_view bytes;
    std::string target;
    FileUtils::Durability durability;
};

// Writes the new bytes to a temporary file next to the target, synced when they are for the disk;
// its path, or the empty text (the failure reported, nothing left behind) when it cannot.
std::string writeTemporary(const Replacement& replacement) {
    const fs::path targetPath(replacement.target);
    std::string temporary = withTrailingSlash(targetPath.parent_path().string()) + temporaryPrefix(targetPath) +
                            kTemporarySuffix;
    int fd = createTemporary(temporary, replacement.target);
    if (fd < 0) {
        reportFailure("create a temporary file for", replacement.target, std::strerror(errno));
        return "";
    }
    const bool toDisk = replacement.durability == FileUtils::Durability::DISK;
    bool ok = writeAll(fd, replacement.bytes.data(), replacement.bytes.size()) && (!toDisk || ::fsync(fd) == 0);
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        reportFailure("write", replacement.target, reason);
        return "";
    }
    return temporary;
}

// The new bytes go to temporary files next to their targets, and only then replace the targets by
// rename, which is atomic within a folder: a crash at any point leaves each file with either its
// old or its new content whole, never a mix or a truncated file, and a write that fails replaces
// nothing. For the disk, the bytes are synced before the renames and the folders after them, so
// a power cut keeps the new content under the targets' names.
bool replaceFiles(const std::vector<Replacement>& replacements) {
    std::vector<std::string> temporaries;
    auto discardFrom = [&temporaries](size_t first) {
        for (size_t i = first; i < temporaries.size(); ++i) ::unlink(temporaries[i].c_str());
    };
    for (const Replacement& replacement : replacements) {
        temporaries.push_back(writeTemporary(replacement));
        if (temporaries.back().empty()) {
            temporaries.pop_back();
            discardFrom(0);
            return false;
        }
    }
    for (size_t i = 0; i < replacements.size(); ++i) {
        if (::rename(temporaries[i].c_str(), replacements[i].target.c_str()) != 0) {
            reportFailure("write", replacements[i].target, std::strerror(errno));
            discardFrom(i);
            return false;
        }
        forgetFailure(replacements[i].target);
    }
    const bool toDisk = std::any_of(replacements.begin(), replacements.end(), [](const Replacement& replacement) {
        return replacement.durability == FileUtils::Durability::DISK;
    });
    if (!toDisk) return true;
    std::set<std::string> synced;
    for (const Replacement& replacement : replacements) {
        const std::string folder = fs::path(replacement.target).parent_path().string();
        if (!synced.insert(folder).second) continue;
        if (!syncFolder(folder)) {
            reportFailure("sync the folder of", replacement.target, std::strerror(errno));
            return false;
        }
    }
    return true;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    _resourceRoot = withTrailingSlash(path);
    purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    for (const std::string& path : paths) _searchPaths.push_back(withTrailingSlash(path));
    purgeCachedEntries();
}

void FileUtils::purgeCachedEntries() const { _fullPathCache.clear(); }

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : "";
    auto cached = _fullPathCache.find(filename);
    if (cached != _fullPathCache.end()) return cached->second;
    std::string found = searchResources(filename);
    // Only matches are kept: a file that appears later must still be found.
    if (!found.empty()) _fullPathCache.emplace(filename, found);
    return found;
}

std::string FileUtils::fullPathOrName(const std::string& filename) const {
    std::string full = fullPathForFilename(filename);
    return full.empty() ? filename : full;
}

std::string FileUtils::searchResources(const std::string& filename) const {
    for (const std::string& searchPath : _searchPaths) {
        std::string folder = isAbsolutePath(searchPath) ? searchPath : _resourceRoot + searchPath;
        std::string candidate = folder + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = _resourceRoot + filename;
    return isRegularFile(candidate) ? candidate : "";
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    return readFile<std::string>(fullPathForFilename(filename));
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    return readFile<std::vector<uint8_t>>(fullPathForFilename(filename));
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename, size_t maxBytes) const {
    return readFile<std::vector<uint8_t>>(fullPathForFilename(filename), maxBytes);
}

std::string FileUtils::getWritablePath() const {
    std::string path = _writablePath.empty() ? defaultWritablePath() : _writablePath;
    makeFolder(path);
    return path;
}

// An empty path goes back to the user's data folder. A relative one is fixed against the current
// folder now, so later changes of the working folder do not move the saves.
void FileUtils::setWritablePath(const std::string& path) {
    std::error_code error;
    _writablePath = path.empty() ? "" : withTrailingSlash(fs::absolute(path, error).string());
}

std::string FileUtils::writablePathFor(const std::string& path) const {
    return isAbsolutePath(path) ? path : getWritablePath() + path;
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& path, Durability durability) const {
    return writeFilesTogether({{content, path, durability}});
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const {
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    return writeFilesTogether({{bytes, path, Durability::DISK}});
}

bool FileUtils::writeFilesTogether(const std::vector<FileWrite>& files) const {
    purgeCachedEntries();
    std::vector<Replacement> replacements;
    for (const FileWrite& file : files) replacements.push_back({file.content, writablePathFor(file.path), file.durability});
    if (!replaceFiles(replacements)) return false;
    for (const Replacement& replacement : replacements) written(true, replacement.target);
    return true;
}

bool FileUtils::getFileStamp(const std::string& path, FileStamp& stamp) const {
    struct stat status {};
    if (::stat(writablePathFor(path).c_str(), &status) != 0) return false;
    stamp.device = static_cast<uint64_t>(status.st_dev);
    stamp.inode = static_cast<uint64_t>(status.st_ino);
    stamp.size = static_cast<uint64_t>(status.st_size);
    stamp.modifiedNanoseconds = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return true;
}

bool FileUtils::removeFile(const std::string& path) const {
    purgeCachedEntries();
    const std::string target = writablePathFor(path);
    return written(::unlink(target.c_str()) == 0, target);
}

bool FileUtils::written(bool succeeded, const std::string& path) const {
    if (succeeded && _writeListener) _writeListener(path);
    return succeeded;
}

int FileUtils::removeLeftoverTemporaryFiles(const std::string& path) const {
    fs::path target(writablePathFor(path));
    const std::string prefix = temporaryPrefix(target);
    const size_t length = prefix.size() + std::strlen(kTemporarySuffix);
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (name.size() != length || name.compare(0, prefix.size(), prefix) != 0 || name[prefix.size()] != '.') continue;
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && fs::remove(entry->path(), ignored)) ++removed;
    }
    if (removed > 0) purgeCachedEntries();
    return removed;
}

bool FileUtils::createDirectory(const std::string& path) const { return makeFolder(writablePathFor(path)); }

}  // namespace engine
