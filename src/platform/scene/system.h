#pragma once

namespace korvanta::inline scene {

/// A part of the platform that works on a whole world: physics, the screen controls, drawing, sound.
/// The hooks are listed in the order of a frame. A system outlives every object of its world.
class System {
public:
    System() = default;
    System(const System&) = delete;
    virtual ~System() = default;

    /// After the devices have been read: pointer events.
    virtual void handleInput() {}
    /// In each fixed step, after fixedUpdate: the simulation, then its events.
    virtual void simulate() {}
    /// After the frame's fixed steps, if any, and before update: interpolated poses.
    virtual void afterFixedSteps() {}
    /// After update, delayed calls and routines.
    virtual void animate() {}
    /// After lateUpdate, in every frame, drawn or not: layout, visibility, particles, sound.
    virtual void settle() {}
    /// Only in frames that are drawn. Must not change the outcome of the game.
    virtual void draw() {}
};

} // namespace korvanta::inline scene
