#pragma once

#include "platform/scene/behaviour.h"

#include <array>
#include <string>

namespace korvanta::vehicles {

class AIVehicle;

/// The light state of a waypoint, as stored.
enum class TrafficMode { Go = 1, Wait = 2, Stop = 3 };
/// Who drives a traffic car, as stored.
enum class VehicleStatus { EmptyOff, EmptyOn, AI, Player };
/// Which links of its path a traffic car follows: `Right` the next nodes, `Left` the previous ones.
enum class WayMove { Center = 1, Right = 2, Left = 3 };

/// The texts by which nodes and drivers tell the two directions of a way apart.
namespace nodeStates {
inline constexpr std::string_view nextPoint = "NextPoint", previousPoint = "PreviousPoint";
}
/// How a way is driven: both directions, or one.
namespace wayModes {
inline constexpr std::string_view oneWay = "OneWay", twoWay = "TwoWay", onWay = "OnWay";
}

/// A waypoint of a traffic way, a child of its path, named by its place in it from "1".
class Node final : public Behaviour {
public:
    Ref<Object> previousNode, nextNode;
    float widthDistance = 5; ///< How far beside the node a car may drive, in metres.
    TrafficMode trafficMode = TrafficMode::Go;
    /// "NextPoint" when the next node is an intersection, else "PreviousPoint".
    std::string nodeState;
    std::string mode{wayModes::oneWay};
    std::string parentPath; ///< The path's name, for the log.
    bool firistNode = false, lastNode = false;
    bool trafficNode = false; ///< An intersection sets its light state.

private:
    void awake() override;
};

/// A traffic way: its children are its nodes, in order.
class VehiclePath final : public Behaviour {
public:
    Ref<Object> firstNode;

private:
    void start() override;
};

/// An intersection of up to four ways, on an object that is also a node. With lights it gives each phase of ways its
/// green time, then an amber time, in turn.
class WaysControl final : public Behaviour {
public:
    /// Seconds of amber after each green phase.
    static constexpr float amberTime = 3;
    /// Beyond this many metres from the player the lights stand still.
    static constexpr float freezeDistance = 300;

    int ways = 1; ///< 1 to 4.
    bool TCActive = false;
    int TrafficNumber = 1; ///< The green phase, from 1.
    /// By phase, the ways that are green in it: bit 0 is way 1.
    List<int> trafficNumbers{0, 0, 0};
    float TrafficTime = 0;                  ///< Seconds of green.
    int TrafficWays = 2;                    ///< Phases.
    std::array<Ref<Object>, 4> way;         ///< The end node of each way that meets here.
    std::array<int, 4> wayMode{0, 0, 0, 1}; ///< 1: that way is two-way.
    /// Only its length counts: how many ways each phase's bits name.
    List<std::string> trafficMode{"Way1", "Way2", "Way3", "Way4"};
    float TrafficTimer = 0, TrafficWaitTimer = amberTime;
    std::array<Ref<Node>, 4> waysConnected;

    /// Writes the light state of every way of every phase.
    void TrafficController();
    /// The cars crossing it now. A car that comes to it waits while one that came by another way is in it, so that
    /// no two cross each other's path.
    List<Ref<AIVehicle>> crossing;
    /// Whether a car that comes by way of `from` may go in now.
    bool clearFor(const Object& from);

private:
    void awake() override;
    void start() override;
    void update() override;
};

/// A traffic-light head that shows the state of the node at which it stands, while the player is near.
class TrafficLight final : public Behaviour {
public:
    /// Beyond this many metres from the player all its lamps are dark.
    static constexpr float darkDistance = 200;

    Ref<Object> currentNode;
    Ref<Object> redLight, yellowLight, greenLight;
    Ref<Node> nodeComponent;

private:
    void start() override;
    void update() override;
};

/// The player's position, through the registry; none while it has no player.
std::optional<Vec3> playerPosition();

} // namespace korvanta::vehicles
