#include "content/clips/car_entry.h"

#include "content/clips/human_pose.h"

namespace korvanta::content {

namespace {

/// On the seat, which is at his soles' height: hips sunk into the cushion and leaning well back, so that his head
/// clears the roof of the lowest car, feet forward on the floor.
HumanPose seated() {
    const FootPose foot{{0.06f, -0.28f, 0.62f}, -5, 8};
    const ArmPose onWheel{.swing = 44, .spread = 3, .bend = 4, .twist = 12, .grip = 0.85f, .palm = 60, .wrist = 10};
    return {.shift = {0, -1.12f, 0.45f},
            .hips = {-16, 0, 0},
            .spine = {-31, 0, 0},
            .head = {36, 0, 0},
            .leftArm = onWheel,
            .rightArm = onWheel,
            .leftFoot = foot,
            .rightFoot = foot};
}

/// Bent at the hips and knees, head down, as he goes in under the roof.
HumanPose ducking() {
    const FootPose foot{{0.04f, 0, 0.05f}, 0, 10};
    const ArmPose arm{.swing = 40, .spread = 20, .bend = 40, .twist = 10, .grip = 0.4f};
    return {.shift = {0.08f, -0.35f, -0.1f},
            .hips = {32, 10, 0},
            .spine = {28, 0, 0},
            .head = {-18, 0, 0},
            .leftArm = arm,
            .rightArm = {.swing = 55, .spread = 35, .bend = 30, .grip = 0.7f},
            .leftFoot = foot,
            .rightFoot = foot};
}

Keyframes<HumanPose> openDoorKeys() {
    // The handle is ahead and to his right, at the back of the door.
    HumanPose reach;
    reach.spine = {12, 10, 0};
    reach.head = {10, 15, 0};
    reach.rightArm = {.swing = 72, .spread = 28, .bend = 12, .grip = 0.3f, .palm = 80};
    reach.rightFoot = {{0, 0, 0.18f}, 0, 5};
    HumanPose grip = reach;
    grip.rightArm.grip = 0.9f;
    HumanPose pull = reach;
    pull.spine = {4, -8, 0};
    pull.rightArm = {.swing = 55, .spread = 40, .bend = 55, .grip = 0.9f, .palm = 80};
    pull.rightFoot = {{0, 0, 0}, 0, 5};
    pull.leftFoot = {{-0.05f, 0, -0.12f}, 0, 8};
    return {{0, {}}, {0.35f, reach}, {0.5f, grip}, {0.9f, pull}, {1.1f, pull}};
}

Keyframes<HumanPose> climbInKeys() {
    HumanPose stepIn = ducking();
    stepIn.lift = {0.12f, 0, 0.35f}; // Into the gap behind the open door, before he is drawn to the seat.
    // Down onto the seat first, head bowed under the roof, then back and upright.
    HumanPose lowering = seated();
    lowering.shift.y = -0.9f;
    lowering.hips = {10, 0, 0};
    lowering.spine = {30, 0, 0};
    lowering.head = {-10, 0, 0};
    lowering.leftArm = lowering.rightArm = {.swing = 45, .spread = 18, .bend = 45, .grip = 0.5f};
    lowering.lift = {0.08f, 0, 0.2f};
    return {{0, {}}, {0.45f, stepIn}, {0.75f, lowering}, {1.15f, seated()}, {1.5f, seated()}};
}

Keyframes<HumanPose> closeDoorInsideKeys() {
    HumanPose reach = seated();
    reach.spine = {-6, -12, 8};
    reach.head = {8, -25, 0};
    reach.leftArm = {.swing = 45, .spread = 62, .bend = 15, .grip = 0.8f, .palm = 60};
    HumanPose pull = seated();
    pull.leftArm = {.swing = 40, .spread = 30, .bend = 70, .grip = 0.9f, .palm = 60};
    return {{0, seated()}, {0.3f, reach}, {0.65f, pull}, {0.95f, seated()}};
}

Clip sitClip(std::string name, bool rightSide) {
    return poseClip(std::move(name), 3, Playing::Looped, [rightSide](float phase) {
        HumanPose pose = seated();
        const float sway = std::sin(2 * pi * phase);
        pose.head.y += 4 * sway;
        pose.leftArm.bend += 3 * sway;
        pose.rightArm.bend -= 3 * sway;
        return rightSide ? pose.mirrored() : pose;
    });
}

Keyframes<HumanPose> climbOutKeys() {
    HumanPose turn = seated();
    turn.hips = {0, -30, 0};
    turn.head = {6, -30, 0};
    turn.leftArm = {.swing = 40, .spread = 55, .bend = 20, .grip = 0.8f, .palm = 60};
    turn.leftFoot = {{-0.25f, -0.2f, 0.45f}, 0, 10};
    // Bowed under the roof as he is drawn out to the door, then up on his feet outside.
    HumanPose bowed = turn;
    bowed.shift.y = -0.9f;
    bowed.spine = {30, -10, 0};
    bowed.head = {-10, -20, 0};
    HumanPose rise = ducking();
    rise.lift = {0.1f, 0, 0.3f};
    return {{0, seated()}, {0.3f, turn}, {0.55f, bowed}, {0.9f, rise}, {1.25f, {}}, {1.4f, {}}};
}

Keyframes<HumanPose> closeDoorOutsideKeys() {
    HumanPose push;
    push.spine = {8, 12, 0};
    push.head = {5, 20, 0};
    push.rightArm = {.swing = 70, .spread = 35, .bend = 18, .grip = 0.1f, .palm = 40, .wrist = -30};
    push.rightFoot = {{0, 0, 0.15f}, 0, 5};
    return {{0, {}}, {0.3f, push}, {0.6f, push}, {1.0f, {}}};
}

Keyframes<HumanPose> mirrored(Keyframes<HumanPose> keys) {
    for (Keyframe<HumanPose>& key : keys) key.value = key.value.mirrored();
    return keys;
}

/// The step as the left door has it, and its mirror image for the right door, chosen by "DoorSide".
Motion sided(const std::string& name, const Keyframes<HumanPose>& keys) {
    return Motion("DoorSide",
                  {{0, share(poseClip(name, keys))}, {1, share(poseClip(name + " right", mirrored(keys)))}});
}

/// Each clip begins with the pose that the one before ends with, so that one step cuts to the next with no fade: the
/// step that moves him on also sends the state that it leaves back to its start.
StateMachine::Transition toStep(std::string state, int step) {
    return {std::move(state), {when::equals("CarStatus", step)}, 0};
}

} // namespace

std::vector<StateMachine::State> carEntryStates() {
    return {
        {"Drive Car", sided("Drive Car", openDoorKeys()), {toStep("Climb in", 2)}, 1, 0.2f},
        {"Climb in", sided("Climb in", climbInKeys()), {toStep("Close door inside", 3)}},
        {"Close door inside", sided("Close door inside", closeDoorInsideKeys()), {toStep("Sit", 4)}},
        {"Sit",
         Motion("DoorSide", {{0, share(sitClip("Sit", false))}, {1, share(sitClip("Sit right", true))}}),
         {toStep("Climb out", 5)}},
        {"Climb out", sided("Climb out", climbOutKeys()), {toStep("Close door outside", 6)}},
        {"Close door outside",
         sided("Close door outside", closeDoorOutsideKeys()),
         {{"Grounded", {when::clear("DriveCar")}, 0.35f}}},
    };
}

void addCarEntry(StateMachine& machine) {
    machine.parameters.push_back({"CarStatus", StateMachine::Kind::Float});
    machine.parameters.push_back({"DriveCar", StateMachine::Kind::Bool});
    machine.parameters.push_back({"DoorSide", StateMachine::Kind::Float});
    for (StateMachine::State& state : carEntryStates()) machine.layers.front().states.push_back(std::move(state));
}

const StateMachinePtr& drivingMachine() {
    static const StateMachinePtr machine = [] {
        StateMachine made;
        made.layers.push_back({});
        made.layers[0].states.push_back({"Drive", Motion(share(sitClip("Drive", false)))});
        return share(std::move(made));
    }();
    return machine;
}

} // namespace korvanta::content
