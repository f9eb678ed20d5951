#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
} // namespace korvanta

// Guide arrows, an off-screen pointer, and the switches that the player's car throws by driving into a trigger.
namespace korvanta::parking {

/// The tag of the guide arrows along a parking route.
inline constexpr std::string_view waypointTag = "waypoint";

/// Whether a collider belongs to the player: its own object or its body's is tagged "Player".
bool isPlayer(const Collider& other);

/// The guide arrows of a parking route: each call of `onoff` lights the next arrow, and the last one brings up the
/// green bay.
/// No scene places it: a parking route lights its arrows with `arrowsGlow`.
class OnOffArrows final : public Behaviour {
public:
    /// Every object tagged as a waypoint, hidden ones too, in route order (the order in which the scenes hold them).
    List<Ref<Object>> arrows;
    int size = 0;
    int i = 0;
    Ref<Object> GreenParking;

    void onoff();

private:
    void update() override { collect(); }
    void collect();
};

/// A run of five arrows that light one after another once a second, until the player drives out of the trigger.
class arrowsGlow final : public Behaviour {
public:
    /// Five pairs of plain (even) and lit (odd) arrows; a shorter list lights as far as it goes.
    List<Ref<Object>> array;
    float timer = 0; ///< Seconds into the cycle.
    bool ifjustoff = false;
    Ref<Object> newarrow; ///< Shown as the player leaves, when `ifjustoff` is set.

private:
    void update() override;
    void onTriggerExit(Collider& other) override;
    void show(int entry, bool on);
};

/// A pointer at the edge of the screen towards a target that is out of view.
class ArrowTest final : public Behaviour {
public:
    Ref<Object> goTarget;

private:
    void update() override;
};

/// Shows a parking area when the player drives in.
/// No scene places it: a parking level's bay is there from its start.
class activeparkingareas final : public Behaviour {
public:
    Ref<Object> parkingplot;
    bool disable = false;

    /// The one in the loaded scenes, or a new one on an object of its own.
    static Ref<activeparkingareas> Instance(World& world);

private:
    void onTriggerEnter(Collider& other) override;
};

/// Brings up a stunt's side of the road and takes away the other side when the player drives in.
/// No scene places it: no level of ours has a stunt's two sides of the road.
class active_stunt final : public Behaviour {
public:
    List<Ref<Object>> stuntobj, stuntotherside; ///< The first two of each are switched.

private:
    void onTriggerEnter(Collider& other) override;
};

/// Shows some objects and hides others when the player drives in: a level's next stage, or its finish panel.
/// No scene places it: a parking level's bay and finish are there from its start.
class ObjectEnabler final : public Behaviour {
public:
    List<Ref<Object>> enableobj, disableobj;
    bool disable = false; ///< Not read.

private:
    void onTriggerEnter(Collider& other) override;
};

/// The back of a bay: once the player's car stands still in it, shows the finish and hides what was only for the way
/// in. A car that rolls on through it is not parked.
class bayFinish final : public Behaviour {
public:
    static constexpr float stillSpeed = 0.3f; ///< m/s, below which the car stands.
    static constexpr float settleTime = 0.5f; ///< Seconds that it stands before it counts as parked.

    List<Ref<Object>> enableobj, disableobj;

private:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    float stood = 0;
    bool parked = false;
};

/// A gate that stands open while the player is in front of it.
/// No scene places it: no parking level has a gate.
class opengate final : public Behaviour {
public:
    Ref<Animator> gateobj;

private:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void set(bool open);
};

/// Knows whether the player is inside its trigger.
/// No scene places it: nothing reads what it knows.
class checkavailablity final : public Behaviour {
public:
    static inline Ref<checkavailablity> checkavail; ///< The last one started.
    bool hit = false;
    bool once = true; ///< Not read.

private:
    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace korvanta::parking
