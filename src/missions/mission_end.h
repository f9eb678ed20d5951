#pragma once

#include "platform/scene/behaviour.h"

// What the scenes place on the objects that a mission's end shows: each sequences part of the way back to free roam.
namespace korvanta::missions {

/// The advert screen of a mission's end: asks for an interstitial a moment after it comes up, then gives way to the
/// panel under it.
class advertscreen final : public Behaviour {
public:
    float showfor = 2; ///< Seconds.

private:
    void onEnable() override;
    Routine showing();
};

/// A spider mission's end, `interval` seconds after its object comes on.
/// No scene places it: each spider mission tells the open world's manager itself when it is won.
class levelcompleteafter final : public Behaviour {
public:
    float interval = 0;

private:
    void onEnable() override { startRoutine(completing()); }
    Routine completing();
};

/// A roadside stunt's finish: drive through it to be paid.
class roadsidestuntcomplete final : public Behaviour {
private:
    void onTriggerEnter(Collider& other) override;
};

/// A stunt course's end point: the course is won, once.
class endpoint final : public Behaviour {
public:
    bool comp = true;

private:
    void onTriggerEnter(Collider& other) override;
};

/// What the two level ends share: the HUD goes and the finish sparkles at once, and two seconds on the level is left.
/// No scene places it: neither level end is laid, since the race's HUD and the open world's manager end races and
/// levels themselves.
class LevelEnd : public Behaviour {
public:
    Ref<Object> levelcomplete;

protected:
    void onEnable() override;
    /// Two seconds on: the way back, which puts the finish away too.
    virtual void leave() = 0;

private:
    Routine ending();
};

/// A race's end: two seconds on, back to free roam and the race scene gone.
/// No scene places it: the race's HUD takes the player back and unloads the race itself.
class onlevelcomplete final : public LevelEnd {
public:
    Ref<Object> racinglevel;
    int level_race = 0;

private:
    void onEnable() override;
    void leave() override;
};

/// A level's end in its own scene: unlike a race's, it stays in the scene, and two seconds on the HUD is back.
/// No scene places it: no level of ours ends in its own scene with this pause.
class onlevelcomplete1 final : public LevelEnd {
    void leave() override;
};

/// A volume past a race's finish: an opponent that drives into it once the player has finished leaves the street.
/// No scene places it: each opponent's car takes itself off the street after the finish, with `distroyrace_cars`.
class opponet_distroy final : public Behaviour {
public:
    Ref<Object> opp; ///< The opponent taken off last.

private:
    void onTriggerEnter(Collider& other) override;
};

/// Back to free roam three seconds after a race's end shows.
/// No scene places it: a race's result buttons take the player back to free roam.
class autonext final : public Behaviour {
public:
    void disableafter();

private:
    void onEnable() override { callAfter("disableafter", 3, &autonext::disableafter); }
};

} // namespace korvanta::missions
