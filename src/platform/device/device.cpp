#include "platform/device/device.h"

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>

namespace korvanta::inline device {

DeviceProfile DeviceProfile::ofHost() {
    DeviceProfile profile;
    if (const long pages = sysconf(_SC_PHYS_PAGES); pages > 0)
        profile.memoryMb = static_cast<int>(pages * sysconf(_SC_PAGESIZE) >> 20);
    std::ifstream description("/proc/cpuinfo");
    for (std::string line; std::getline(description, line);) {
        const std::size_t colon = line.find(": ");
        if (colon == line.npos || !(line.starts_with("model name") || line.starts_with("Hardware"))) continue;
        profile.processor = line.substr(colon + 2);
        break;
    }
    return profile;
}

namespace {

/// Bytes from which a block is mapped on its own, and so handed back to the system as soon as it is freed.
constexpr int ownMappingFrom = 256 << 10;

} // namespace

Device::Device(DeviceProfile description, DeviceHooks ways)
    : profile(std::move(description)), hooks(std::move(ways)), screen(profile.screen, profile.insets) {
#if defined(__GLIBC__)
    // Sounds and pictures are made in large working copies. By default the allocator starts keeping blocks of the
    // size of the last one freed, so their memory stayed with the game for good.
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
#endif
}

bool Device::openPage(std::string_view address) const {
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    const bool plain = std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 127; });
    return web && plain && hooks.openPage && hooks.openPage(std::string(address));
}

void Device::vibrate() const {
    if (hooks.vibrate) hooks.vibrate();
}

} // namespace korvanta::inline device
