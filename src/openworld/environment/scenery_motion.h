#pragma once

#include "platform/core/list.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace render {
class Renderer;
class WindZone;
} // namespace render
} // namespace korvanta

namespace korvanta::openworld {

/// Slides a renderer's main texture along with game time, each physics step while `scroll` is on.
class TextureScroller : public Behaviour {
public:
    float horizontalScrollSpeed = 0.25f, verticalScrollSpeed = 0.25f; ///< Texture widths a second.
    bool scroll = true;

    /// Switches the scrolling.
    void DoActivateTrigger() { scroll = !scroll; }

protected:
    /// Where the texture stands now, horizontally and vertically.
    Vec2 offsetNow() const;
};

/// Water light rippling over a surface, on its own copy of the material.
class ScrollUV_Caustics final : public TextureScroller {
public:
    Ref<Renderer> _myRenderer;

private:
    void start() override;
    void fixedUpdate() override;
};

/// A texture that drifts on its own copy of the material.
class textureMoving final : public TextureScroller {
    void fixedUpdate() override;
};

/// A texture that drifts sideways on the shared material, so everything that uses it drifts together.
class textureMoving1 final : public TextureScroller {
    void fixedUpdate() override;
};

/// A texture that drifts sideways each frame, on its own copy of the material.
class textureoffset final : public Behaviour {
public:
    float scrollSpeed = 0.5f; ///< Texture widths a second.
    Ref<Renderer> rend;

private:
    void start() override;
    void update() override;
};

/// Turns a billboard material through its adverts, one after another, for as long as it lives.
class billboardanim final : public Behaviour {
public:
    MaterialPtr advertise;             ///< Shared: every billboard with it turns together.
    List<TexturePtr> advertisetexture; ///< The first three are shown.
    float WaitBeforeTurnTime = 0;      ///< Seconds each advert stays.

private:
    void start() override { startRoutine(turn()); }
    Routine turn();
};

/// Lets the wind rise and fall smoothly between two strengths, which the flags follow.
class FlagController final : public Behaviour {
public:
    Ref<WindZone> windZone;                            ///< The first in the scenes when empty.
    float maxWindStrength = 2, minWindStrength = 0.3f; ///< Metres a second.
    float windChangeSpeed = 0.5f;                      ///< How fast the noise that sets the wind is read.
    float turbulenceIntensity = 1;                     ///< How fast the wind catches up with its target, a second.
    float targetWindStrength = 0, currentWindStrength = 0;

private:
    void start() override;
    void update() override;
};

} // namespace korvanta::openworld
