/*
 * Sets up the waypoints of the traffic ways, runs the lights of an intersection and shows them on
 * its lamp heads. An intersection writes the driving mode on its end nodes in awake, and a path's
 * start copies its first node's mode to its other nodes, so the awake step has to come first. The
 * light state passes through the nodes: the intersection writes it there and the lamp heads read
 * it. Without a player the lights stand still and the lamps are dark.
 */
#include "vehicles/traffic/ways.h"

#include "platform/core/log.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/traffic/ai_vehicle.h"

#include <algorithm>

#include <fmt/core.h>

namespace korvanta::vehicles {

std::optional<Vec3> playerPosition() {
    const Ref<AIContoller> registry = AIContoller::manager;
    if (!registry || !registry->player) return {};
    return registry->player->position();
}

void Node::awake() {
    if (parentPath.empty() && object().parent()) parentPath = object().parent()->name();
    // Only the link ahead is looked at: a node that has an intersection just behind it still gets
    // "PreviousPoint".
    const bool beforeIntersection = nextNode && nextNode->get<WaysControl>();
    nodeState = beforeIntersection ? nodeStates::nextPoint : nodeStates::previousPoint;
    if (!previousNode) log::debug(fmt::format("previousNode is missing on : {} Node {}", parentPath, object().name()));
    if (!nextNode) log::debug(fmt::format("NextNode is missing on : {} Node {}", parentPath, object().name()));
}

void VehiclePath::start() {
    const Ref<Node> first = firstNode ? firstNode->get<Node>() : Ref<Node>{};
    if (!first) return;
    for (Object* child : object().children())
        if (const auto node = child->get<Node>()) node->mode = first->mode;
}

void WaysControl::awake() {
    for (int k = 0; k < 4 && k < ways; ++k)
        if (way[k])
            if (const auto node = way[k]->get<Node>())
                node->mode = wayMode[k] == 1 ? wayModes::twoWay : wayModes::onWay;
}

void WaysControl::start() {
    for (int k = 0; k < 4; ++k) waysConnected[k] = way[k] ? way[k]->get<Node>() : Ref<Node>{};
    TrafficWaitTimer = amberTime;
    if (!TCActive) return;
    TrafficTimer = TrafficTime;
    TrafficController();
}

void WaysControl::update() {
    if (!TCActive) return;
    const std::optional<Vec3> player = playerPosition();
    if (!player || distance(*player, object().position()) > freezeDistance) return;
    const float dt = time().delta();
    // The two timers run one after the other, and moveTowards stops exactly at 0, so the tests for
    // equality hold. With 20 s of green and two phases, a full cycle takes 2 x (20 + 3) = 46 s.
    TrafficTimer = moveTowards(TrafficTimer, 0, dt);
    if (TrafficTimer == 0) {
        TrafficWaitTimer = moveTowards(TrafficWaitTimer, 0, dt);
        if (TrafficWaitTimer == 0) {
            TrafficNumber = TrafficNumber >= TrafficWays ? 1 : TrafficNumber + 1;
            TrafficTimer = TrafficTime;
            TrafficWaitTimer = amberTime;
        }
    }
    TrafficController();
}

void WaysControl::TrafficController() {
    // The wait timer is set to this same constant and counts down only during amber, so any
    // difference means amber. Every way that a phase names then shows Wait, those that were at
    // Stop too.
    const bool amber = TrafficWaitTimer != amberTime;
    for (int phase = 0; phase < trafficNumbers.count(); ++phase)
        for (int j = 0; j < trafficMode.count() && j < 4; ++j) {
            // Bit j stands for way j + 1: a phase value of 5 names ways 1 and 3.
            if ((trafficNumbers[phase] & (1 << j)) == 0 || !waysConnected[j]) continue;
            Node& node = *waysConnected[j];
            node.trafficMode = amber                        ? TrafficMode::Wait
                               : phase == TrafficNumber - 1 ? TrafficMode::Go
                                                            : TrafficMode::Stop;
            node.trafficNode = true;
        }
}

bool WaysControl::clearFor(const Object& from) {
    // The list is brought up to date when it is asked: cars that are gone or have moved on to
    // another node drop out first. An empty list lets the car in.
    std::erase_if(crossing, [&](const Ref<AIVehicle>& car) { return !car || car->currentNode != object(); });
    // One that stands held is not crossing, and waiting for it can be waiting for good: a car whose turn was tighter
    // than its lock ran at the post on a corner, backed off and ran at it again, and all four ways waited.
    return std::ranges::all_of(
        crossing, [&](const Ref<AIVehicle>& car) { return car->lastNode.get() == &from || car->isHeld(); });
}

void TrafficLight::start() { nodeComponent = currentNode ? currentNode->get<Node>() : Ref<Node>{}; }

void TrafficLight::update() {
    const std::optional<Vec3> player = playerPosition();
    const bool near = player && currentNode && distance(*player, currentNode->position()) <= darkDistance;
    // TrafficMode{} is 0, which is none of the three states, so all the lamps go out.
    const TrafficMode mode = near && nodeComponent ? nodeComponent->trafficMode : TrafficMode{};
    const auto light = [](const Ref<Object>& lamp, bool on) {
        if (lamp && lamp->isActiveSelf() != on) lamp->setActive(on);
    };
    light(greenLight, mode == TrafficMode::Go);
    light(yellowLight, mode == TrafficMode::Wait);
    light(redLight, mode == TrafficMode::Stop);
}

} // namespace korvanta::vehicles
