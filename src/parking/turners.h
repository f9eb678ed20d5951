#pragma once

#include "platform/scene/behaviour.h"

// Props that spin, roll or turn over by themselves.
namespace korvanta::parking {

/// Spins about its own axes, on every fourth frame's physics steps.
/// No scene places it: no prop of ours spins this way.
class rotate final : public Behaviour {
public:
    Vec3 axis{}; ///< Degrees a second about x, y and z.

private:
    void fixedUpdate() override;
};

/// Rolls a wheel five degrees a frame.
/// No scene places it: no prop of ours rolls this way.
class roratewheel final : public Behaviour {
private:
    void update() override { object().rotate({5, 0, 0}); }
};

/// Turns to lie on its side, a quarter turn about z.
/// No scene places it: no prop of ours tips over this way.
class test final : public Behaviour {
public:
    float rotateSpeed = 0; ///< Degrees a second.

private:
    void update() override;
};

} // namespace korvanta::parking
