#pragma once

#include "platform/core/per_run.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"
#include "school/player_car.h"

// The traffic-rule triggers of the driving levels. Each judges one rule when the player's car drives in, shows a
// plus or a minus panel, and adds to or takes from the driving-school score. A check line further down the road
// raises a flag of its rule's class, which the rule's next frame turns into a penalty.
namespace korvanta::school {

/// A stretch under a speed limit, known by its object's name ("Speedlimit40" to "Speedlimit100"): rewards keeping
/// inside the limit's band, once, and takes points for going over it, once.
class speed_limit_check final : public Behaviour {
public:
    /// The dashboard speeds, km/h, of one limit.
    struct Limit {
        std::string_view name;
        float penaltyAbove, rewardFrom, rewardTo;
    };
    static const Limit* limitOf(std::string_view name);

    Ref<Object> overspeed, inlimit_speed;
    bool once = true, onceminus = true;

    /// Opens the reward again.
    void boolvalue() { once = true; }

private:
    void onTriggerStay(Collider& other) override;
};

/// A give-way line: slow enough earns points, too fast arms the check line behind it. It leaves the road once it has
/// judged, and stays to take the penalty of its check line.
class Giveway final : public Behaviour {
public:
    static inline PerScene<bool> checkbool{false}; ///< A check line has been crossed; the next frame costs 30.

    bool newgiveway = false, red = false, green = false;
    Ref<Object> giveway, gaveway; ///< The minus and the plus panel.
    Ref<Object> checkline;

private:
    void start() override { checkbool = false; }
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override { inside.left(other); }

    CarInside inside; ///< The car counts once, however many of its shapes are in.
};

/// A check line across the road behind a rule: the car crossing it raises the rule's flag, which the rule's next
/// frame turns into a penalty.
class CheckLine : public Behaviour {
protected:
    explicit CheckLine(PerScene<bool>& raised) : raised(&raised) {}

private:
    void onTriggerEnter(Collider& other) override {
        if (inside.entered(other)) *raised = true;
    }
    void onTriggerExit(Collider& other) override { inside.left(other); }

    PerScene<bool>* raised; ///< The flag of the rule's class, which lives with the scene.
    CarInside inside;       ///< The car counts once, however many of its shapes are in.
};

/// The check line of a give-way line.
class givewayline final : public CheckLine {
public:
    givewayline() : CheckLine(Giveway::checkbool) {}
};

/// A stop line: braking earns points; rolling over it arms the check line behind it. Like the give-way line, it leaves
/// the road a while after judging and stays to take its check line's penalty.
class Stopsgin final : public Behaviour {
public:
    static inline PerScene<bool> checkbool{false};

    bool newgiveway = false, red = false, green = false;
    Ref<Object> checkline, Stoppointsplus, stoppointMins;
    bool enablenext = false; ///< The car has stopped here.
    bool once = true;        ///< The score is still open.

private:
    void start() override { checkbool = false; }
    void update() override;
    void onTriggerStay(Collider& other) override;
    void removeSoon();
};

/// The check line of a stop line.
class CHECKSTOPLINE final : public CheckLine {
public:
    CHECKSTOPLINE() : CheckLine(Stopsgin::checkbool) {}
};

/// The stop line at a traffic signal. It stays for every pass.
class signalpoints final : public Behaviour {
public:
    static inline PerScene<bool> checkbool{false};
    static inline PerScene<bool> once{false}; ///< Judgements are held: one was made, or the car is among the traffic.

    bool newgiveway = false, red = false, green = false;
    Ref<Object> checkline, Stoppointsplus, stoppointMins;
    bool enablenext = false, stoponce = false;

private:
    void start() override;
    void update() override;
    void onTriggerStay(Collider& other) override;
};

/// The check line of a traffic signal.
class CHECKSTOPLINE1 final : public CheckLine {
public:
    CHECKSTOPLINE1() : CheckLine(signalpoints::checkbool) {}
};

/// Holds the signal's judgements while the car is in it, and for a second after.
class enableTrafficTriggers final : public Behaviour {
public:
    bool once = false; ///< A traffic car is inside.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    CarInside inside; ///< The car counts once, however many of its shapes are in.
};

/// The left lane at a signal, where turning left on red is allowed (the right one where the school keeps right).
class leftlanetrigger final : public Behaviour {
public:
    static inline PerScene<bool> leftlane{false};

private:
    void start() override { leftlane = false; }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    CarInside inside; ///< The car counts once, however many of its shapes are in.
};

/// A solid line that must not be crossed (`dontpass`) or a broken one that may (`pass`).
class dont_cross final : public Behaviour {
public:
    bool dontpass = false, pass = false;
    Ref<Object> dontpass_negative, pass_postive;

private:
    void awake() override;
    void onTriggerEnter(Collider& other) override { inside.entered(other); }
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool armsDontpass = false, armsPass = false; ///< What the line was set up with.

    CarInside inside; ///< The car counts once, however many of its shapes are in.
};

/// Walks with the people over a crossing: marks the crossing busy while they are on it and clear once they are off.
class check_crossing final : public Behaviour {
public:
    static inline PerScene<bool> inped{false}; ///< People are on a crossing.

    MaterialPtr obj; ///< The crossing sign, which shows `green` while people cross and `red` after.
    TexturePtr green, red;
    Ref<Object> objectenable, objectenable1;
    List<Ref<Object>> othercube;
    Ref<Object> notawolled; ///< The do-not-enter sign of the crossing in use.
    Ref<Object> pedpointsplus;
    bool pointad = false, once = true;

    void re_enable2();
    void re_enable3();

private:
    void start() override { inped = false; }
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void showSign(const TexturePtr& texture);
};

/// The car's place at a crossing: clear earns 50, with people on it costs 50, at every pass.
class ped_points final : public Behaviour {
public:
    bool cross = false, stopcross = false;
    Ref<Object> pedpointsplus, pedpointMins;

    void enable_minus();
    void enable_plus();

private:
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override { inside.left(other); }

    CarInside inside; ///< The car counts once, however many of its shapes are in.
};

/// A crossing point set up for one kind of pass.
/// No scene places it: every crossing of the school already pays at each pass by `ped_points`, from whether people
/// are on it, and a point set up beforehand for one kind of pass would pay a second time, perhaps the other way.
class pedestiran_point final : public Behaviour {
public:
    static inline PerScene<bool> once_point{true};

    bool cross = false, stopcross = false;
    Ref<Object> pedpointsplus, pedpointMins;

    void delay();

private:
    void start() override { once_point = true; }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override { inside.left(other); }

    CarInside inside; ///< The car counts once, however many of its shapes are in.
};

/// Watches a crossing scene from its own camera, then gives the view back to the car and pays for waiting.
/// No scene places it: it only gives the view back, and nothing in the school cuts away to a crossing's own camera;
/// its crossings are watched from the car.
class ped_check final : public Behaviour {
public:
    Ref<Object> camera_ped, cameraplayer, canvas, pedpointsplus;
    bool pointad = false, once = true;

private:
    void update() override;
    void onTriggerExit(Collider& other) override;
};

} // namespace korvanta::school
