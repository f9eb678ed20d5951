#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace render {
class Renderer;
}
} // namespace korvanta

// Small parts that switch the city's traffic as the player drives through zones, hold traffic cars at crossings,
// and take far-away cars out of the city.
namespace korvanta::vehicles {

class Zelt_AL;

/// What the two traffic zones share: the objects that they switch on when the player's car comes in, on a device
/// that can carry them, and off again at `disable`.
/// No scene places it: the city's traffic is loaded whole, by the phone's memory, as the city is built.
class TrafficSwitch : public Behaviour {
public:
    List<Ref<Object>> tarfficon;

    void disable();

protected:
    /// Whether the device has the memory for what it switches on.
    virtual bool deviceFits() const { return true; }

private:
    void onTriggerEnter(Collider& other) override;
};

/// Switches its objects on while the player's car is inside, on a device with more memory than `RammmSize` MB, and
/// off when it leaves, after which it goes.
/// No scene places it: the city's traffic is loaded whole, by the phone's memory, as the city is built.
class TrafficEnabler final : public TrafficSwitch {
public:
    int RammmSize = 2048;

private:
    bool deviceFits() const override;
    void onTriggerExit(Collider& other) override;
};

/// Switches its objects on when the player's car comes in, on any device; leaving changes nothing.
/// No scene places it: the city's traffic is loaded whole, by the phone's memory, as the city is built.
class TrafficEnabler1 final : public TrafficSwitch {};

/// On a traffic car: holds it still while people are on the crossing in front of it.
class stoptraffic final : public Behaviour {
private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Notes for ten seconds that the player's car has reached an intersection.
/// No scene places it: nothing reads what it notes.
class stop_traffic1 final : public Behaviour {
public:
    static inline Ref<stop_traffic1> _instance;
    bool intersection = false;

    /// The one of the scene; the first found is kept across scene loads.
    static Ref<stop_traffic1> Instance(World& world);
    void falsebool();

private:
    void onTriggerEnter(Collider& other) override;
};

/// Holds still, for good, a car that comes within five metres of it.
/// No scene places it: traffic cars are held at crossings by the crossing's watch, not by a checker.
class check_vehicles final : public Behaviour {
public:
    static constexpr float reach = 5;
    Ref<Object> car; ///< The last car seen.

private:
    void onTriggerEnter(Collider& other) override;
};

/// Shows a red or a green light object, by what the scene asks. Each set of lights is a class of its own.
/// No scene places it: the school's signal shows its lights with `enableTrafficTriggers` and `trafficlightenabler`.
template <class Lights> class RedGreenLights : public Behaviour {
public:
    static inline Ref<Lights> instance;
    Ref<Object> Redlight, GreenLight;

    void enabletrigger() { show(Redlight, GreenLight); }
    void disabletrigger() { show(GreenLight, Redlight); }

private:
    static void show(const Ref<Object>& shown, const Ref<Object>& hidden) {
        if (shown) shown->setActive(true);
        if (hidden) hidden->setActive(false);
    }
};
/// A first set of red and green lights.
/// No scene places it: the school's signal shows its lights with `enableTrafficTriggers` and `trafficlightenabler`.
class enableTrafficTriggers1 final : public RedGreenLights<enableTrafficTriggers1> {};
/// A second set of red and green lights.
/// No scene places it: the school's signal shows its lights with `enableTrafficTriggers` and `trafficlightenabler`.
class enableTrafficTriggers2 final : public RedGreenLights<enableTrafficTriggers2> {};

/// Takes its object out of the city once it is out of every camera's sight and far from the player.
class DestroyGameObject final : public Behaviour {
public:
    static constexpr float farAway = 100;
    float clearDistance = farAway;
    Ref<Renderer> myBody;
    Ref<Zelt_AL> aIVehicleScript;
    Ref<Object> Player;
    bool human = false, vehicle = false, bike = false;

    void MyUpdate();

private:
    void start() override;
    void onDisable() override;
};

/// Marks the objects of a set of traffic lights; it does nothing of its own.
class trafficlightenabler final : public Behaviour {};

} // namespace korvanta::vehicles
