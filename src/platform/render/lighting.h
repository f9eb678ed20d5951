#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

#include <optional>

namespace korvanta::inline render {

/// What a sky material is made from. The defaults are a fair day.
struct SkyLook {
    Color zenith = rgb(0x2f7fe0), horizon = rgb(0xc4e2f7), ground = rgb(0x8d99a3);
    Color cloud = colors::white;
    float cloudCover = 0.5f; ///< 0..1
    float stars = 0;         ///< 0..1
    Color sun = rgb(0xfff6d8);
    float sunSize = 4; ///< Degrees across, where the brightest sun light comes from; 0 for none. The moon, at night.
};

MaterialPtr skyMaterial(const SkyLook& look = {});
/// What a sky material's properties say now, with its tint applied.
SkyLook lookOf(const Material& sky);

/// Haze that grows with the distance in front of the camera. The sky's horizon takes its colour.
struct Fog {
    bool enabled = false;
    Color color = SkyLook{}.horizon;
    float start = 40, end = 400;
};

/// The light and air of the active scene. It starts afresh when the scene is replaced.
struct Lighting {
    Color ambient = rgb(0xb2b6c0); ///< A little brighter from above and darker from below.
    Fog fog;
    MaterialPtr sky;
    std::optional<SkyLook> probed; ///< What gloss reflects; without a probe, the sky as it is.

    /// The sky as it is seen; without one, a plain surround in the ambient colour.
    SkyLook surroundings() const;
};

Lighting& lightingOf(World& world);

/// Fixes the sky that glossy surfaces reflect: as it is when the probe starts, and at each refresh.
class ReflectionProbe final : public Component {
public:
    void refresh();

private:
    void start() override { refresh(); }
    void onDisable() override;
};

/// Wind along its object's +Z, over the whole scene. It carries particles and makes flags flutter.
class WindZone final : public Component {
public:
    float strength = 1; ///< Metres a second.

    Vec3 velocity() const;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Haze of its own while it runs, such as under water: its colour and distances stand in for those of the scene's
/// fog, whose switch still says whether there is any. Of several, the last to start counts.
class FogOverride final : public Component {
public:
    Color color = rgb(0x1f7fbc);
    float start = 0, end = 30;

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace korvanta::inline render
