/*
 * Takes a picture of a world through its Graphics system and writes it as a PNG under the build
 * folder's shots.
 */
#include "support/shots.h"

#include "platform/render/graphics.h"
#include "platform/storage/png_codec.h"
#include "support/test_world.h"

#include <fstream>

namespace korvanta::inline support {

Bitmap drawFrame(World& world) {
    Graphics& graphics = world.system<Graphics>();
    graphics.draw();
    return graphics.picture();
}

void saveShot(const Bitmap& picture, std::string_view name) {
    const std::filesystem::path path = buildFolder() / "shots" / (std::string(name) + ".png");
    std::filesystem::create_directories(path.parent_path());
    // The flush pushes buffered bytes out before the stream is tested, so a full disk fails here
    // instead of passing unseen.
    if (!(std::ofstream(path, std::ios::binary) << encodePng(picture) << std::flush))
        fail("cannot write " + path.string());
}

Bitmap saveShot(World& world, std::string_view name) {
    Bitmap picture = drawFrame(world);
    saveShot(picture, name);
    return picture;
}

} // namespace korvanta::inline support
