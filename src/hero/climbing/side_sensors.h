#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::hero {

class WallClimbScript;

/// A sensor at the hero's left: notes a climbable wall on that side, and clears the right sensor's note.
/// No scene places it: the hero's climb finds its walls with `Checkwall`, not with side sensors.
class checkwalltriggerleft final : public Behaviour {
public:
    static inline Ref<checkwalltriggerleft> instance;

    bool leftbool = false;
    Ref<WallClimbScript> script;
    Ref<Object> leftchild, parentleft; ///< Put back under its parent once the wall is left with the climb off.

private:
    void start() override { instance = this; }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The same at his right.
/// No scene places it: the hero's climb finds its walls with `Checkwall`, not with side sensors.
class checkwalltriggerright final : public Behaviour {
public:
    static inline Ref<checkwalltriggerright> instance;

    bool rightbool = false;
    Ref<WallClimbScript> script;
    Ref<Object> rightchild, parentright;

private:
    void start() override { instance = this; }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// One sensor for both sides, whose side flags come from where it is placed: hands the climb the child of the side it
/// is on, and puts the children back under their parents once anything leaves.
/// No scene places it: the hero's climb finds its walls with `Checkwall`, not with side sensors.
class checkwalltrigger final : public Behaviour {
public:
    static inline Ref<checkwalltrigger> instance;

    bool rightbool = false, leftbool = false;
    Ref<Object> rightchild, leftchild, parentright, parentleft;

private:
    void start() override { instance = this; }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace korvanta::hero
