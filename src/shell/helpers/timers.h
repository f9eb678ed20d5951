#pragma once

#include "platform/scene/behaviour.h"

// Small components that hide or remove their object after a time or an event.
namespace korvanta::shell {

/// Goes a second after the stick is first pushed right or up.
/// No scene places it: no hint of ours goes when the stick is pushed.
class destroryafter final : public Behaviour {
    void fixedUpdate() override;
};

/// Hides its object two seconds after each time it is shown.
/// No scene places it: the game's hints and panels hide themselves with `hideafter`.
class disableafter final : public Behaviour {
    void onEnable() override { startRoutine(run()); }
    Routine run();
};

/// Hides its object three seconds after each time it is shown, and shows `fadescreen`.
/// No scene places it: the game's hints and panels hide themselves with `hideafter`.
class disableafter1 final : public Behaviour {
public:
    Ref<Object> fadescreen;

private:
    void onEnable() override { startRoutine(run()); }
    Routine run();
};

/// Removes a group once its last child has gone.
/// No scene places it: the coin groups stay until their scene goes.
class disablecoins final : public Behaviour {
    void update() override;
};

/// What the components share that hide their object by a delayed call.
class DelayedHider : public Behaviour {
protected:
    /// While one call is pending, further ones change nothing.
    void hideAfter(const char* call, float seconds);
    virtual void onHidden() {}
};

/// Hides its object a second after it is shown.
/// No scene places it: the game's hints and panels hide themselves with `hideafter`.
class disablepanelafter final : public DelayedHider {
    void onEnable() override { hideAfter("Disablepanel", 1); }
};

/// Hides its object `time` seconds after it is shown.
class hideafter final : public DelayedHider {
public:
    float time = 0;

private:
    void onEnable() override { hideAfter("hidepanel", time); }
};

/// A hint that gives way to `obj`, `time` seconds after the stick has been dragged.
/// No scene places it: no hint of ours waits for the stick to be dragged.
class hideafter1 final : public DelayedHider {
public:
    float time = 0;
    Ref<Object> obj;

private:
    void update() override;
    void onHidden() override;
};

/// Gives `obj` an empty race route each time it is shown.
/// No scene places it: no scene needs an empty race route.
class hideafter2 final : public Behaviour {
public:
    Ref<Object> obj;

private:
    void onEnable() override;
};

/// Hides its object a second and a half after it is shown.
/// No scene places it: the game's hints and panels hide themselves with `hideafter`.
class inactiveafter final : public DelayedHider {
    void update() override;
};

/// A screen that fades away, and holds the level's buttons back meanwhile.
/// No scene places it: no screen fades with it.
class fadeout final : public Behaviour {
public:
    void fadeou_anim();

private:
    void start() override;
};

/// Turns a sign of waiting, also while the game is paused.
class Spinning final : public Behaviour {
    void update() override { object().rotate({0, 0, -360 * time().realDelta()}); }
};

/// Hides its object in scene 3.
/// No scene places it: the game has no scene 3.
class deactivatebuttons final : public Behaviour {
    void start() override;
};

/// Hides its object once the hero sits in a car.
/// No scene places it: no highlight of ours waits for the hero to sit in a car.
class deactivehilighter final : public Behaviour {
    void update() override;
};

} // namespace korvanta::shell
