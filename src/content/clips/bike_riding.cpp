/*
 * Builds the clips and states that take the hero onto the motorbike, along the road and off again,
 * and appends them to the first layer of a state machine. "BikeStatus" moves him from state to
 * state, and the clearing of "DriveBike" hands him back to "Grounded", which the machine has to
 * have already. The waiting pose ends the getting-on clip and starts the getting-off clip, so both
 * meet the standstill loop without a jump.
 */
#include "content/clips/bike_riding.h"

#include "content/clips/human_pose.h"
#include "content/models/bike/bike_shape.h"

namespace korvanta::content {

namespace {

/// Waiting at a standstill: upright on the seat, the left foot down on the road.
HumanPose waiting() {
    HumanPose pose = ridingPose();
    pose.hips = {12, 0, 0};
    pose.spine = {12, 0, 0};
    pose.head = {-22, 0, 0};
    pose.leftFoot = {{0.22f, 0, 0.12f}, 0, 10};
    return pose;
}

/// Halfway over: both hands on the bars, the right leg swung high over the seat.
HumanPose legOver() {
    HumanPose pose = ridingPose();
    pose.shift = {0, 0.04f, 0};
    pose.hips = {30, 0, 0};
    pose.rightFoot = {{0.05f, 0.78f, -0.45f}, 0, 0};
    pose.leftFoot = {{0.2f, 0, 0.05f}, 0, 8};
    return pose;
}

// Two equal keys at the end hold the waiting pose from 1.0 to 1.3 s, since blending a pose with
// itself changes nothing.
Keyframes<HumanPose> gettingOnKeys() {
    HumanPose reach;
    reach.spine = {22, 12, 0};
    reach.head = {-5, 10, 0};
    reach.leftArm = {.swing = 55, .spread = 10, .bend = 25, .grip = 0.6f};
    reach.rightArm = {.swing = 60, .spread = 30, .bend = 20, .twist = 20, .grip = 0.6f};
    return {{0, {}}, {0.4f, reach}, {0.7f, legOver()}, {1.0f, waiting()}, {1.3f, waiting()}};
}

Keyframes<HumanPose> gettingOffKeys() {
    HumanPose standing = legOver();
    standing.rightFoot = {{0.05f, 0.7f, -0.4f}, 0, 0};
    standing.lift = {-0.25f, 0, 0};
    HumanPose beside;
    // The lift goes from -0.55 m to 0 between 0.93 and 0.97 s. Four fifths of 1.2 s is 0.96 s,
    // inside that gap, so the offset gives way as the body itself is moved. Retiming the last keys
    // shifts that moment.
    beside.lift = {-bikeMountStep, 0, 0};
    // He is stood where he got on as the clip passes four fifths of its length.
    return {{0, waiting()}, {0.35f, waiting()}, {0.65f, standing}, {0.93f, beside}, {0.97f, {}}, {1.2f, {}}};
}

Clip ridingLoop(std::string name, HumanPose (*pose)()) {
    return poseClip(std::move(name), 1, Playing::Looped, [pose](float phase) {
        HumanPose at = pose();
        // The sine is 0 at phase 0 and at phase 1, so the loop closes.
        at.head.y += 3 * std::sin(2 * pi * phase);
        return at;
    });
}

void addParameter(StateMachine& machine, std::string name, StateMachine::Kind kind) {
    // A parameter that is already there keeps its kind, and a second request for the name adds
    // nothing.
    if (std::ranges::none_of(machine.parameters, [&](const auto& known) { return known.name == name; }))
        machine.parameters.push_back({std::move(name), kind});
}

} // namespace

void addBikeRiding(StateMachine& machine) {
    addParameter(machine, "BikeStatus", StateMachine::Kind::Float);
    addParameter(machine, "DriveBike", StateMachine::Kind::Bool);
    addParameter(machine, "grounded", StateMachine::Kind::Bool);
    addParameter(machine, "speed", StateMachine::Kind::Float);
    addParameter(machine, "right", StateMachine::Kind::Float);
    const Motion ride("speed",
                      {{0, share(ridingLoop("Ride waiting", waiting))}, {30, share(ridingLoop("Ride", ridingPose))}});
    std::vector<StateMachine::State>& base = machine.layers.front().states;
    base.push_back({"GettingOnBike",
                    share(poseClip("Getting on bike", gettingOnKeys())),
                    {{"Ride bike", {when::equals("BikeStatus", 2)}, 0.2f}},
                    1,
                    0.2f});
    base.push_back({"Ride bike", ride, {{"Getting off bike", {when::equals("BikeStatus", 3)}, 0.15f}}});
    base.push_back({"Getting off bike",
                    share(poseClip("Getting off bike", gettingOffKeys())),
                    {{"Grounded", {when::clear("DriveBike")}, 0.3f}}});
}

} // namespace korvanta::content
