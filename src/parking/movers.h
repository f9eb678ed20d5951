#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
}
inline namespace render {
struct Material;
}
inline namespace navigation {
class NavigationAgent;
}
} // namespace korvanta

// Props that move, turn or draw themselves, and the small game of eating that a level can hold.
namespace korvanta::parking {

/// The name of the object that `MoveToSpecificPosition` chases.
inline constexpr std::string_view chasedName = "vehicle";

/// Chases the vehicle with its body, a unit at most each step and then a push towards it.
class MoveToSpecificPosition final : public Behaviour {
public:
    float movementSpeed = 5; ///< m/s

private:
    void start() override;
    void fixedUpdate() override;

    Ref<Body> body;
    Ref<Object> target;
};

/// Glides its body towards a target at a steady speed.
class movetotarget final : public Behaviour {
public:
    Ref<Object> target;
    float speed = 0; ///< m/s

private:
    void update() override;
};

/// Spins about its own axes, on every fourth frame's physics steps.
class rotate final : public Behaviour {
public:
    Vec3 axis{}; ///< Degrees a second about x, y and z.

private:
    void fixedUpdate() override;
};

/// Rolls a wheel five degrees a frame.
class roratewheel final : public Behaviour {
private:
    void update() override { object().rotate({5, 0, 0}); }
};

/// Turns to lie on its side, a quarter turn about z.
class test final : public Behaviour {
public:
    float rotateSpeed = 0; ///< Degrees a second.

private:
    void update() override;
};

/// Draws a line through a set of objects.
class Lines final : public Behaviour {
public:
    List<Ref<Object>> points;
    std::shared_ptr<Material> mat;

    void UpdateLine();

private:
    void start() override { UpdateLine(); }
};

/// Looks about with the mouse.
class MouseLook1 final : public Behaviour {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15, sensitivityY = 15; ///< Degrees for a unit of the mouse axis.
    float minimumY = -60, maximumY = 60;        ///< The bounds of the pitch, degrees.
    float rotationY = 0;                        ///< The pitch, degrees.

private:
    void start() override;
    void update() override;
};

/// Switches an animator on from an animation event.
class animators final : public Behaviour {
public:
    Ref<Animator> two;

    void two_anim();
};

/// Switches an animator off from an animation event.
class animators1 final : public Behaviour {
public:
    Ref<Animator> two;

    void two_anim();
};

/// Holds the navigation agent of its object.
class navag final : public Behaviour {
public:
    Ref<NavigationAgent> agent;

private:
    void start() override;
};

/// The eating game: burgers make the body bigger, greens make it smaller, and a burger too many ends it.
class sizein final : public Behaviour {
public:
    static constexpr std::string_view burgerTag = "burger", vegTag = "veg";

    /// How much has been eaten, over all instances and scenes, for the whole run.
    static inline PerRun<int> i{0};

    List<Ref<Object>> ch; ///< The small, medium and large bodies.
    bool death = false;

private:
    void start() override { showAlone(0); }
    void update() override;
    void onTriggerEnter(Collider& other) override;
    /// Shows one size and hides the others; -1 hides all.
    void showAlone(int size);
};

} // namespace korvanta::parking
