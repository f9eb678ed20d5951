#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvanta::inline storage {

/// The game's private folder, held by one game at a time. Files are named relative to it ("Vestara.json",
/// "albums/a.png"); a name that would lead outside it is a stop. Safe to use from any thread.
class DataFolder {
public:
    /// Creates and locks the folder. Throws a LaunchError when it cannot be written or another game holds it.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    /// "korvanta" in the user's XDG data folder.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return folder; }
    bool exists(std::string_view name) const;
    /// Nothing when the file is missing, unreadable or longer than `maxBytes`.
    std::optional<std::string> read(std::string_view name, std::size_t maxBytes = 64 << 20) const;
    /// Replaces the file atomically: after a failure or a power cut the old one is still whole.
    [[nodiscard]] bool write(std::string_view name, std::string_view bytes) const;
    /// Renames a damaged file to a name that is still free, and returns that name.
    std::optional<std::string> setAside(std::string_view name) const;

private:
    std::filesystem::path locate(std::string_view name) const;

    std::filesystem::path folder;
    int lock = -1;
};

/// Reads and writes outside the data folder, with the same promises.
std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t maxBytes = 64 << 20);
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace korvanta::inline storage
