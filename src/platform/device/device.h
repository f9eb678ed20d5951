#pragma once

#include "platform/device/date_time.h"
#include "platform/device/display.h"

#include <functional>

namespace korvanta::inline device {

/// What kind of device the game believes that it runs on.
struct DeviceProfile {
    int memoryMb = 8192;
    std::string processor = "Generic";
    Int2 screen{1280, 720};
    Insets insets;
    bool reachable = true;
    bool hasStoreApp = false;

    /// With this machine's memory and processor.
    static DeviceProfile ofHost();
};

/// The device's ways out of the process. Those left empty do nothing, as in tests and in the probe.
struct DeviceHooks {
    std::function<DateTime()> clock = DateTime::now;
    std::function<bool(const std::string& address)> openPage;
    std::function<void()> vibrate;
};

/// The phone, or the desktop that stands in for it.
class Device {
public:
    static constexpr std::string_view storePackage = "com.android.vending";

    explicit Device(DeviceProfile description, DeviceHooks ways = {});

    int memoryMb() const { return profile.memoryMb; }
    const std::string& processor() const { return profile.processor; }
    bool isReachable() const { return profile.reachable; }
    void setReachable(bool reachable) { profile.reachable = reachable; }
    bool canLaunch(std::string_view package) const { return profile.hasStoreApp && package == storePackage; }
    Display& display() { return screen; }
    DateTime now() const { return hooks.clock(); }

    /// Opens an http or https address in the browser; anything else is refused.
    bool openPage(std::string_view address) const;
    void vibrate() const;

    /// The game ends after this frame.
    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }
    /// Behaviours hear of a change through onApplicationPause.
    void setFocused(bool inFront) { focused = inFront; }
    bool isFocused() const { return focused; }

private:
    DeviceProfile profile;
    DeviceHooks hooks;
    Display screen;
    bool quitting = false, focused = true;
};

} // namespace korvanta::inline device
