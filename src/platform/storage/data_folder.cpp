/*
 * Reads and replaces whole files, and holds a lock on one folder for as long as a DataFolder
 * lives. Names given by callers go through locate() before they reach the file system, and read()
 * and write() then hand the path to readFile and replaceFile. A replacement is written beside its
 * target, synced and renamed over it. The constructor makes the folder, checks access, takes the
 * lock and only then tries a write, so a refused second game never touches the files of the first.
 */
#include "platform/storage/data_folder.h"

#include "platform/core/fault.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace korvanta::inline storage {

namespace fs = std::filesystem;

namespace {

// A single write may take only part of the bytes: if 4 of 10 are written, the next turn goes on
// with the other 6. A call interrupted by a signal has written nothing and is simply repeated.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A rename is only sure to outlast a power cut once its folder is synced.
void syncFolder(const fs::path& folder) {
    // The parent of a bare name such as "a.png" is empty and stands for the current folder.
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

} // namespace

std::optional<std::string> readFile(const fs::path& path, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // Checked before the string is allocated, so an oversized file costs no memory.
    if (error || size > maxBytes) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since it was measured gives too few bytes and fails here, rather than
    // being padded with zeros. An empty file is a success with an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    // An error here needs no handling: without the folder, the open below fails.
    fs::create_directories(path.parent_path(), ignored);
    const std::string temporary = path.string() + ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // The bytes must be on the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    // Closing comes first in the condition, so that the file is closed even when writing failed.
    if (::close(file) != 0 || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

DataFolder::DataFolder(fs::path path) : folder(std::move(path)) {
    const auto unwritable = [&](const std::string& why) {
        return LaunchError(fmt::format("cannot write to the data folder {}: {}", folder.string(), why));
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw unwritable(error.message());
    if (::access(folder.c_str(), W_OK | X_OK) != 0) throw unwritable(std::strerror(errno));
    // The folder itself is locked, so a refused start leaves nothing behind, and a killed game no stale lock.
    lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) throw unwritable(std::strerror(errno));
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock);
        throw LaunchError(fmt::format("another game is already using the data folder {}", folder.string()));
    }
    // Permissions do not tell of a full disk or of a file system that takes no files.
    if (!write(".writable", "1")) {
        const std::string why = std::strerror(errno);
        ::close(lock);
        throw unwritable(why);
    }
    fs::remove(folder / ".writable", error);
}

DataFolder::~DataFolder() { ::close(lock); }

fs::path DataFolder::defaultPath() {
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "korvanta";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/korvanta";
    throw LaunchError("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

fs::path DataFolder::locate(std::string_view name) const {
    // Drops a leading slash, so "/a.png" means "a.png" in the folder; joining an absolute path
    // would replace the folder altogether.
    const fs::path relative = fs::path(name).relative_path();
    // ".." is matched as a whole part: "a/../b" is a stop, "a..b" is not. A zero character would
    // cut the name short in the system calls, which take C strings.
    if (relative.empty() || name.find('\0') != name.npos || std::ranges::find(relative, "..") != relative.end())
        fail(fmt::format("\"{}\" names no file of the data folder", name));
    return folder / relative;
}

bool DataFolder::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(locate(name), ignored);
}

std::optional<std::string> DataFolder::read(std::string_view name, std::size_t maxBytes) const {
    return readFile(locate(name), maxBytes);
}

bool DataFolder::write(std::string_view name, std::string_view bytes) const { return replaceFile(locate(name), bytes); }

std::optional<std::string> DataFolder::setAside(std::string_view name) const {
    std::string aside = fmt::format("{}.damaged", name);
    // A rename would overwrite an earlier damaged file, so the names tried are "a.json.damaged",
    // "a.json.damaged2", "a.json.damaged3" and so on.
    for (int attempt = 2; exists(aside); ++attempt) aside = fmt::format("{}.damaged{}", name, attempt);
    if (::rename(locate(name).c_str(), locate(aside).c_str()) != 0) return std::nullopt;
    return aside;
}

} // namespace korvanta::inline storage
