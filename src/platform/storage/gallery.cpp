/*
 * Turns an album and a file name into a path under "albums/" and reads or writes it through the
 * DataFolder. isSafeName guards both parts, in pathOf when saving and again in loadImage, which is
 * given a whole path. Saving does not look at the bytes, so a file that is no picture shows up
 * only when it is loaded.
 */
#include "platform/storage/gallery.h"

#include "platform/core/log.h"
#include "platform/storage/png_codec.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvanta::inline storage {

namespace {

constexpr std::string_view galleryFolder = "albums/";
/// No picture of the gallery is larger than a picture of the largest side can be.
constexpr std::size_t largestFile = 96 << 20;

} // namespace

bool Gallery::isSafeName(std::string_view name) {
    // Refusing a leading dot rules out "." and ".." as well as hidden files.
    if (name.empty() || name.size() > longestName || name.front() == '.' || name.front() == ' ') return false;
    return std::ranges::all_of(name, [](char c) {
        // With no slash among these, a safe name is always a single part of a path.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
               c == '_' || c == '.';
    });
}

std::optional<std::string> Gallery::pathOf(std::string_view album, std::string_view file) const {
    if (!isSafeName(album) || !isSafeName(file)) return std::nullopt;
    return std::string(galleryFolder) + std::string(album) + '/' + std::string(file);
}

bool Gallery::saveImage(std::string_view album, std::string_view file, std::string_view bytes) const {
    const std::optional<std::string> path = pathOf(album, file);
    return path && files.write(*path, bytes);
}

bool Gallery::saveFile(std::string_view album, std::string_view existing, std::string_view file) const {
    // A safe name has no slash, so only files directly in the data folder can be copied, not those
    // in its subfolders.
    if (!isSafeName(existing)) return false;
    const std::optional<std::string> bytes = files.read(existing, largestFile);
    return bytes && saveImage(album, file, *bytes);
}

std::optional<Bitmap> Gallery::loadImage(std::string_view path, int maxSide) const {
    // Only a picture of an album: the path is the gallery's folder, an album and a file, each a safe name.
    if (!path.starts_with(galleryFolder)) return std::nullopt;
    const std::string_view rest = path.substr(galleryFolder.size());
    const std::size_t slash = rest.find('/');
    // The cut is at the first slash: "albums/a/b.png" gives "a" and "b.png", while
    // "albums/a/b/c.png" leaves "b/c.png", which its own slash makes unsafe.
    if (slash == rest.npos || !isSafeName(rest.substr(0, slash)) || !isSafeName(rest.substr(slash + 1)))
        return std::nullopt;
    const std::optional<std::string> bytes = files.read(path, largestFile);
    if (!bytes) return std::nullopt;
    // A limit of 512 stays 512, while 10000 and -1 both give 4096.
    const int side = maxSide < 0 ? largestSide : std::min(maxSide, largestSide);
    return decodePng(*bytes, side);
}

std::optional<Bitmap> loadSavedPicture(const DataFolder& files, std::string_view name) {
    // Asked first, so that a picture never saved is not reported as damaged.
    if (!files.exists(name)) return std::nullopt;
    const std::optional<std::string> bytes = files.read(name, largestFile);
    // An unreadable file and an undecodable one are treated alike. Once set aside, the name is
    // free, and the next load finds nothing and stays quiet.
    if (std::optional<Bitmap> picture = bytes ? decodePng(*bytes, Gallery::largestSide) : std::nullopt) return picture;
    log::problem(fmt::format("{} is damaged and was set aside as {}", name,
                             files.setAside(name).value_or("nothing, because it cannot be renamed")));
    return std::nullopt;
}

} // namespace korvanta::inline storage
