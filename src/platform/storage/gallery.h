#pragma once

#include "platform/core/bitmap.h"
#include "platform/storage/data_folder.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvanta::inline storage {

/// The device's picture gallery: albums of pictures, kept in the folder "albums" of the data folder. Album and file
/// names are single names of letters, digits, spaces, '-', '_' and '.', and never lead out of the gallery.
class Gallery {
public:
    static constexpr int longestName = 96;
    /// A picture larger than this on a side is not read.
    static constexpr int largestSide = 4096;

    explicit Gallery(const DataFolder& files) : files(files) {}

    /// Whether a name can be an album's or a picture's.
    static bool isSafeName(std::string_view name);

    /// The gallery here asks nobody: it is always allowed.
    bool hasPermission() const { return true; }
    /// Saves the bytes of a picture into an album; false when the names are unsafe or it could not be written.
    [[nodiscard]] bool saveImage(std::string_view album, std::string_view file, std::string_view bytes) const;
    /// Copies a file of the data folder into an album under the same kind of name.
    [[nodiscard]] bool saveFile(std::string_view album, std::string_view existing, std::string_view file) const;
    /// Where a picture of an album lies, as a name in the data folder; nothing for unsafe names.
    std::optional<std::string> pathOf(std::string_view album, std::string_view file) const;
    /// The picture at a path that `pathOf` gave. Nothing when it is missing, damaged, no picture of the gallery, or
    /// larger than `maxSide` (or `largestSide`, whichever is smaller; -1 for no limit of its own).
    std::optional<Bitmap> loadImage(std::string_view path, int maxSide = -1) const;

private:
    const DataFolder& files;
};

/// A picture that the game saved as a file of the data folder, such as a car's livery. Nothing when there is no such
/// file; one that is no picture, or larger than the gallery's largest, is set aside as damaged.
std::optional<Bitmap> loadSavedPicture(const DataFolder& files, std::string_view name);

} // namespace korvanta::inline storage
