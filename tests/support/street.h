#pragma once

#include "platform/render/camera.h"
#include "platform/render/overlay.h"

namespace korvanta::inline support {

/// A busy avenue to measure and judge the picture by: houses, trees, lamps, traffic and a screen full of controls.
class Street {
public:
    enum class Time { Day, Night };

    /// `avenues` of them side by side; the camera stands in the first.
    explicit Street(World& world, Time time = Time::Day, int avenues = 1);
    Street(const Street&) = delete;

    Ref<Camera> camera;

private:
    std::vector<OverlayBatch> controls;
};

} // namespace korvanta::inline support
