/*
 * Converts between a Bitmap and PNG bytes in memory through libpng's simplified interface, always
 * as RGBA with 8 bits a channel. Both directions pass the same negative stride, -12 for a picture
 * 3 pixels wide, so rows are flipped on the way out and flipped back on the way in.
 */
#include "platform/storage/png_codec.h"

#include "platform/core/fault.h"

#include <png.h>

namespace korvanta::inline storage {

namespace {

/// Negative, because a bitmap's first row is its bottom one.
png_int_32 strideOf(const Bitmap& bitmap) { return -4 * bitmap.size().x; }

} // namespace

std::string encodePng(const Bitmap& bitmap) {
    if (bitmap.empty()) fail("an empty bitmap cannot be encoded");
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.size().x),
                    .height = static_cast<png_uint_32>(bitmap.size().y),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound, so one write is enough. The call then puts the true length into `size`, and
    // the string is cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels().data(), strideOf(bitmap), nullptr))
        fail(image.message);
    bytes.resize(size);
    return bytes;
}

std::optional<Bitmap> decodePng(std::string_view bytes, int maxSide) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    // Only the header has been read so far, so an oversized picture is refused before memory for
    // its pixels is taken.
    if (std::max(image.width, image.height) > static_cast<png_uint_32>(maxSide)) {
        // Finishing the read would release libpng's state, but this way out skips it.
        png_image_free(&image);
        return std::nullopt;
    }
    // Asks libpng to convert whatever the file holds, such as grey or palette colours, to the
    // bitmap's four channels.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(Int2(image.width, image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels().data(), strideOf(bitmap), nullptr)) return std::nullopt;
    return bitmap;
}

} // namespace korvanta::inline storage
