/*
 * Samples the player's input and drives the hero with it. The frame update holds on to a jump
 * press and sets the character's speed multipliers from the sprint; the fixed step reads the move
 * axes, turns them into a world direction as the camera sees it, hands that to Move with the
 * crouch and the held jump, and then lets the jump go. The control mode is looked up afresh at
 * each reading, so a change of mode takes effect at once.
 */
#include "hero/locomotion/third_person_user_control.h"
#include "common/direct_keys.h"

#include "hero/locomotion/third_person_character.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/ui/joystick.h"
#include "vehicles/control/game_control.h"

namespace korvanta::hero {

using vehicles::ControlMode;
using vehicles::GameControl;

namespace {

constexpr float shortestForward = 1e-5f;

/// Empty when no relay is in the scene, which counts as neither simple nor touch.
std::optional<ControlMode> controlMode() {
    if (!GameControl::manager) return {};
    return GameControl::manager->controlMode;
}

} // namespace

void ThirdPersonUserControl::start() {
    showSprint(false);
    get<Body>()->kinematic = false;
    if (const Ref<Camera> camera = Camera::main(world()))
        m_Cam = camera->object();
    else
        log::debug("The hero found no main camera to steer by; he moves along the world's axes.");
    m_Character = get<ThirdPersonCharacter>();
}

void ThirdPersonUserControl::update() {
    // A press may read true for a single frame, and several frames can pass between two fixed
    // steps. Once held, the jump is not read again until fixedUpdate has used it, or the next
    // frame would overwrite it with false.
    if (!m_Jump) readJump();
    readSprint();
    const bool boosted = sprint >= sprintThreshold;
    m_Character->m_MoveSpeedMultiplier = m_Character->m_AnimSpeedMultiplier = boosted ? sprintBoost : 1.f;
    *sprintbool = boosted;
    showSprint(boosted);
}

void ThirdPersonUserControl::readJump() {
    const auto mode = controlMode();
    if (mode == ControlMode::touch && *GameControl::jump) {
        // Taking the request off the relay makes one tap one jump.
        m_Jump = true;
        *GameControl::jump = false;
    } else if (mode == ControlMode::simple) {
        m_Jump = input().wasButtonPressed(buttons::jump);
    }
}

void ThirdPersonUserControl::readSprint() {
    const auto mode = controlMode();
    // The platform's sprint is a button, which reads 1 while it is held.
    const auto sprintInput = [this] { return input().isButtonHeld(buttons::sprint) ? 1.f : 0.f; };
    if (mode == ControlMode::touch) {
        sprint = *GameControl::run ? 1.f : 0.f;
        if (!*GameControl::run) showSprint(false);
    } else if (mode == ControlMode::simple || !m_Jump) {
        sprint = sprintInput();
    }
}

void ThirdPersonUserControl::fixedUpdate() {
    // Without a relay neither branch matches, and h and v keep the values they had.
    const auto mode = controlMode();
    if (mode == ControlMode::touch) {
        h = input().axis(axes::horizontalJoystick);
        v = input().axis(axes::verticalJoystick);
    } else if (mode == ControlMode::simple) {
        h = input().axis(axes::horizontal);
        v = input().axis(axes::vertical);
    }
    const bool crouch = input().isHeld(common::directKeys::crouch.key) || input().isButtonHeld(crouchButton);
    if (m_Cam) {
        m_CamForward = m_Cam->forward() * Vec3{1, 0, 1};
        // A camera looking straight down has almost no forward left once the height is dropped,
        // and normalizing that would divide by nearly zero. Forward then counts as nothing, and
        // the sideways part alone moves him.
        m_CamForward = length(m_CamForward) < shortestForward ? Vec3{} : normalize(m_CamForward);
        m_Move = v * m_CamForward + h * m_Cam->right();
    } else {
        m_Move = v * axis::forward + h * axis::right;
    }
    m_Character->Move(m_Move, crouch, m_Jump);
    m_Jump = false;
}

void ThirdPersonUserControl::showSprint(bool shown) {
    if (flash) flash->setActive(shown);
    if (flashsteaks) flashsteaks->setActive(shown);
}

} // namespace korvanta::hero
