#include "content/spider/climb_clips.h"

#include "content/clips/human_pose.h"
#include "hero/locomotion/third_person_character.h"

namespace korvanta::content {

using hero::ThirdPersonCharacter;

namespace {

/// Feet are measured from where he would stand; the wall is half a metre before his chest.
/// `reach` of 0 to 1 lifts the left hand and drops the right, and the right foot with the left hand; -1 the other way.
HumanPose onTheWall(float reach) {
    const auto arm = [](float up) {
        return ArmPose{.swing = 150 + 22 * up,
                       .spread = 24,
                       .bend = 44 - 20 * up,
                       .twist = 6,
                       .grip = 0.85f,
                       .palm = 90,
                       .wrist = 12};
    };
    const auto foot = [](float up) { return FootPose{{0.06f, 0.28f + 0.22f * up, 0.32f}, 25, 12}; };
    return {.shift = {0, 0, 0.06f},
            .hips = {-8, 0, 0},
            .spine = {6, 0, 0},
            .head = {-22, 0, 0},
            .leftArm = arm(std::max(0.f, reach)),
            .rightArm = arm(std::max(0.f, -reach)),
            .leftFoot = foot(std::max(0.f, -reach)),
            .rightFoot = foot(std::max(0.f, reach)),
            .lift = {0, 0.25f, 0}};
}

Clip hangClip() {
    return poseClip("Hang on wall", {{0, onTheWall(0)}, {1.6f, onTheWall(0.15f)}, {3.2f, onTheWall(0)}},
                    Playing::Looped);
}

Clip climbClip() {
    return poseClip("Climb", 0.9f, Playing::Looped, [](float phase) { return onTheWall(std::sin(2 * pi * phase)); });
}

/// He pushes off the wall and drops, arms up.
Clip crawlOffClip() {
    HumanPose away = onTheWall(0);
    away.spine = {-14, 0, 0};
    away.head = {-8, 0, 0};
    away.leftArm.bend = away.rightArm.bend = 10;
    away.leftArm.swing = away.rightArm.swing = 130;
    HumanPose drop;
    drop.leftArm = drop.rightArm = {.swing = 120, .spread = 40, .bend = 20, .grip = 0.3f};
    drop.leftFoot = drop.rightFoot = {{0.05f, 0.12f, 0.05f}, 20, 8};
    return poseClip("Crawl_Off", {{0, onTheWall(0)}, {0.3f, away}, {1, drop}});
}

/// The right arm swings the grapnel back and flings it up ahead.
Clip throwClip() {
    HumanPose back;
    back.spine = {-6, -25, 0};
    back.rightArm = {.swing = 110, .spread = 70, .bend = 90, .twist = -20, .grip = 0.9f};
    back.leftArm = {.swing = 60, .spread = 20, .bend = 40, .grip = 0.5f};
    HumanPose fling;
    fling.spine = {4, 18, 0};
    fling.head = {-20, 0, 0};
    fling.rightArm = {.swing = 165, .spread = 12, .bend = 6, .grip = 0.2f};
    fling.leftArm = {.swing = 40, .spread = 30, .bend = 30, .grip = 0.5f};
    HumanPose hold = fling;
    hold.rightArm.grip = 0.9f;
    hold.leftArm = {.swing = 150, .spread = 10, .bend = 20, .grip = 0.9f};
    return poseClip("Wed Throw", {{0, {}}, {0.2f, back}, {0.4f, fling}, {0.7f, hold}});
}

/// Both hands on the rope over his head, legs trailing.
Clip flyClip() {
    return poseClip("Fly-Fly", 1.2f, Playing::Looped, [](float phase) {
        const float sway = std::sin(2 * pi * phase);
        HumanPose pose;
        pose.head = {-28, 0, 0};
        pose.spine = {-6, 0, 2 * sway};
        pose.hips = {-10, 0, 0};
        pose.rightArm = {.swing = 172, .spread = 8, .bend = 14, .grip = 0.95f, .palm = 60};
        pose.leftArm = {.swing = 164, .spread = 10, .bend = 26, .grip = 0.95f, .palm = 60};
        pose.leftFoot = {{0.04f, 0.18f + 0.04f * sway, -0.16f}, 45, 6};
        pose.rightFoot = {{0.06f, 0.1f - 0.04f * sway, -0.08f}, 40, 6};
        return pose;
    });
}

HumanPose crouched(float depth) {
    const ArmPose arm{.swing = 40 * depth, .spread = 30, .bend = 40, .twist = 10, .grip = 0.5f};
    return {.shift = {0, -0.45f * depth, -0.1f * depth},
            .hips = {35 * depth, 0, 0},
            .spine = {25 * depth, 0, 0},
            .head = {-30 * depth, 0, 0},
            .leftArm = arm,
            .rightArm = arm,
            .leftFoot = {{0.06f, 0, 0.05f}, 0, 12},
            .rightFoot = {{0.06f, 0, -0.05f}, 0, 12}};
}

/// A landing from the rope, in a crouch with a hand down.
Clip ontopClip() {
    HumanPose touch = crouched(1);
    touch.rightArm = {.swing = 60, .spread = 20, .bend = 10, .grip = 0.1f, .palm = 80};
    return poseClip("ontop", {{0, crouched(0.3f)}, {0.15f, touch}, {0.6f, touch}, {1.1f, {}}});
}

/// A vault over the top of the wall: hands down, knees up, then onto his feet.
Clip vaultClip() {
    HumanPose push = onTheWall(0);
    push.leftArm = push.rightArm = {.swing = 70, .spread = 16, .bend = 10, .grip = 0.2f, .palm = 80};
    push.spine = {30, 0, 0};
    HumanPose tuck = crouched(0.8f);
    tuck.leftFoot = tuck.rightFoot = {{0.05f, 0.45f, 0.2f}, 20, 8};
    tuck.leftArm = tuck.rightArm = {.swing = 30, .spread = 20, .bend = 20, .grip = 0.3f};
    return poseClip("onrooftop", {{0, push}, {0.3f, tuck}, {0.7f, crouched(0.5f)}, {1.1f, {}}});
}

} // namespace

void addClimbing(StateMachine& machine) {
    for (const char* flag : {"wall", "top", "rightmove", "leftmove", "Fly"}) machine.parameters.push_back({flag});

    // The climbing layer rests in the hang, which shows only while the layer has weight.
    std::vector<StateMachine::State>& wall = machine.layers[ThirdPersonCharacter::fallingLayer].states;
    wall.front().transitions.push_back({"Hang on wall", {when::clear("fallinganim")}, 0});
    const StateMachine::Transition falls{"Free fall", {when::set("fallinganim")}, 0.4f};
    wall.push_back({"Hang on wall", share(hangClip()), {falls, {"Climb", {when::set("wall")}, 0.2f}}});
    wall.push_back({"Climb", share(climbClip()), {falls, {"Hang on wall", {when::clear("wall")}, 0.25f}}});
    wall.push_back({"Crawl_Off", share(crawlOffClip()), {{"Hang on wall", {}, 0.3f, 1}}, 1, 0.15f});

    std::vector<StateMachine::State>& base = machine.layers[ThirdPersonCharacter::baseLayer].states;
    base.push_back({"Wed Throw", share(throwClip()), {}, 1, 0.1f});
    base.push_back({"Fly-Fly", share(flyClip()), {}, 1, 0.25f});
    base.push_back({"ontop", share(ontopClip()), {{"Grounded", {}, 0.25f, 1}}, 1, 0.1f});
    base.push_back({"onrooftop", share(vaultClip()), {{"Grounded", {}, 0.25f, 1}}, 1, 0.1f});
}

} // namespace korvanta::content
