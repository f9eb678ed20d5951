/*
 * Steers a diver, moves him up and down on held buttons, keeps a camera behind him and runs the
 * countdown and pickups of the dive. The stick is read in the fixed step, turned into a direction
 * relative to the main camera and passed to Move, which shifts and turns the object itself. Rising
 * and sinking run apart from that, once a frame, from two flags that the buttons set. The rules
 * take no part in the movement: they react to trigger contacts by tag, and look up the goal of the
 * current level in the preferences.
 */
#include "scuba/diver.h"

#include "platform/storage/preferences.h"

#include "common/scene_numbers.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/particles.h"
#include "platform/scene/scenes.h"
#include "platform/ui/graphics.h"

#include <fmt/core.h>

namespace korvanta::scuba {

namespace {

constexpr float gravity = 9.81f;
/// The stick's pull below which the diver glides and above which he kicks hard.
constexpr float sprintFrom = 0.8f, glideMultiplier = 0.25f, kickMultiplier = 0.7f;
constexpr float forwardDamping = 0.1f;
// Seconds: the wait between the dive's animation trigger and the fall, and how long the fall
// lasts.
constexpr float fallAfter = 1, fallFor = 0.5f;

} // namespace

// The body
// --------------------------------------------------------------------------------------------------------------

void ThirdPersonCharacter1::start() {
    m_Rigidbody = get<Body>();
    m_Animator = object().getInChildren<Animator>();
    temp = object().position().y;
}

// Takes a world direction whose length, up to 1, is the strength of the stroke. It is reduced to a
// turn angle and a forward share in the diver's own space, and the two flags are ignored.
void ThirdPersonCharacter1::Move(Vec3 move, bool, bool) {
    // While he eats, the whole step is skipped, the downward pull included.
    if (m_Animator && m_Animator->currentState(0) == "Eat") return;
    // Only longer vectors are cut, so a diagonal of (1, 1), 1.41 long, is no faster than straight
    // ahead, while a half pull stays a half.
    if (length(move) > 1) move = normalize(move);
    move = object().directionToLocal(move);
    move -= m_GroundNormal * dot(move, m_GroundNormal);
    // The angle away from straight ahead: x = 1, z = 0 gives 1.57, a quarter turn to the right.
    m_TurnAmount = std::atan2(move.x, move.z);
    m_ForwardAmount = move.z;
    // A distance per call with no time factor, so the speed depends on the fixed step that calls
    // Move. A forward share of 0.5 moves 0.1, and a negative one moves him backwards.
    object().translate(axis::forward * (m_ForwardAmount * strokeLength));
    // With the default speeds this is 180 at a share of 0, 270 at 0.5 and 360 at 1. It is not
    // clamped, so -1 gives 0.
    const float turnSpeed = m_StationaryTurnSpeed + (m_MovingTurnSpeed - m_StationaryTurnSpeed) * m_ForwardAmount;
    // The turn amount, in radians, scales the turn speed, in degrees a second.
    object().rotate({0, m_TurnAmount * turnSpeed * time().delta(), 0});
    // Nothing ever finds ground under water, so the extra pull of a fall applies on every stroke.
    if (m_Rigidbody) m_Rigidbody->addForce(Vec3{0, -gravity, 0} * (m_GravityMultiplier - 1), Push::Acceleration);
    if (m_Animator) m_Animator->setFloat("Forward", m_ForwardAmount, forwardDamping, time().delta());
}

// The controls
// ----------------------------------------------------------------------------------------------------------

void ThirdPersonUserControl1::start() {
    // Without a main camera m_Cam stays empty, and fixedUpdate steers by this object's own axes.
    if (const auto camera = Camera::main(world()))
        m_Cam = camera->object();
    else
        log::warning("Warning: no main camera found. Third person character needs a Camera tagged \"MainCamera\", "
                     "for camera-relative controls.");
    m_Character = get<ThirdPersonCharacter1>();
}

void ThirdPersonUserControl1::update() {
    if (input().wasButtonPressed("Jump") && m_Character && m_Character->m_Animator)
        m_Character->m_Animator->setTrigger("Dive");
    sprint = input().axis("Sprint");
    // A pull of 0.79 still gives 0.25, and 0.8 already gives 0.7.
    if (m_Character)
        m_Character->m_MoveSpeedMultiplier = m_Character->m_AnimSpeedMultiplier =
            sprint < sprintFrom ? glideMultiplier : kickMultiplier;
}

void ThirdPersonUserControl1::fixedUpdate() {
    // In any other mode h and v keep the values they had.
    if (controlMode == 1) {
        h = input().axis("Horizontal");
        v = input().axis("Vertical");
    } else if (controlMode == 2) {
        h = input().axis("HorizontalJoystick");
        v = input().axis("VerticalJoystick");
    }
    const Object& frame = m_Cam ? *m_Cam : object();
    Vec3 ahead = frame.forward();
    // Flattened so that a camera tilted down does not shorten the horizontal part of the stroke.
    ahead.y = 0;
    // A camera looking straight down leaves nothing to normalise; the zero vector avoids a
    // division by zero and leaves only sideways steering.
    m_CamForward = length(ahead) > 0 ? normalize(ahead) : Vec3{};
    m_Move = v * m_CamForward + h * frame.right();
    if (m_Character) m_Character->Move(m_Move, false, m_Jump);
    m_Jump = false;
}

// The camera
// -----------------------------------------------------------------------------------------------------------

void DiverCamera::lateUpdate() {
    if (!diver) return;
    Vec3 place = diver->pointToWorld(rest);
    // Caps the height only while the diver himself is under water. With waves at 10 and belowWaves
    // at 1, a place at 12 drops to 9 and one at 7 stays. The aim is not capped.
    if (diver->position().y < waves) place.y = std::min(place.y, waves - belowWaves);
    object().setPosition(place).lookAt(diver->pointToWorld(aim));
}

// Up and down
// -----------------------------------------------------------------------------------------------------------

void player_up_down::start() { pressingup = pressingdown = false; }

void player_up_down::update() {
    if (!player) return;
    Object& diver = *player;
    // Rising wins when both buttons are held, even at the surface, where the sinking branch is
    // still not reached.
    if (pressingup) {
        // Tested before the step, so he can end up to one step past the limit: 11.25 becomes
        // 11.35.
        if (diver.position().y < surface) {
            diver.translate(axis::up * stepPerFrame);
            if (material) lightingOf(world()).sky = material;
        }
    } else if (pressingdown && diver.position().y > deepest) {
        diver.translate(-axis::up * stepPerFrame);
        // Uses the height after the step. At or below fogFrom the fog setting is left as it is,
        // and rising does not touch it.
        if (diver.position().y > fogFrom) lightingOf(world()).fog.enabled = true;
    }
}

void player_up_down::dive() {
    if (scuba) scuba->setTrigger("Dive");
    startRoutine(divein());
}

// Lends the body to the physics for a short fall, then makes it kinematic again so that gravity no
// longer moves it.
Routine player_up_down::divein() {
    co_await wait::seconds(fallAfter);
    // Looked up once, after the first wait, so that the body that was given gravity is the one
    // that loses it.
    const Ref<Body> body = player ? player->get<Body>() : Ref<Body>{};
    if (body) {
        body->useGravity = true;
        body->kinematic = false;
    }
    co_await wait::seconds(fallFor);
    if (body) {
        body->useGravity = false;
        body->kinematic = true;
    }
}

void player_up_down::Home() {
    if (scenes().exists(sceneNumbers::menu)) scenes().loadInBackground(sceneNumbers::menu);
}

// The rules
// -------------------------------------------------------------------------------------------------------------

void PlayerScuba::update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        // The clamp stops at exactly 0; the next frame takes the other branch, which stops the
        // clock.
        timeRemaining = std::max(0.f, timeRemaining - time().delta());
        showTime();
    } else {
        timeRemaining = 0;
        timerIsRunning = false;
        showTime();
    }
}

void PlayerScuba::showTime() {
    if (!timeText) return;
    // Shown a second ahead, so that the clock reads 00:00 only as it runs out.
    const float shown = timeRemaining > 0 ? timeRemaining + 1 : 0;
    // The casts drop fractions: 200 seconds left is shown as 201, so 03:21, and 0.4 left is shown
    // as 1.4, so 00:01.
    timeText->text = fmt::format("{:02}:{:02}", int(shown / 60), int(std::fmod(shown, 60.f)));
}

// Returns 0 for a level that the table does not list, which the callers take as having no goal.
int PlayerScuba::goalOf(const std::vector<std::pair<int, int>>& goals) const {
    const int level = prefs().getInt(keys::scubaLevel);
    for (const auto& [which, goal] : goals)
        if (which == level) return goal;
    return 0;
}

void PlayerScuba::endWith(Object& last, float after) {
    last.setActive(false);
    timerIsRunning = false;
    callAfter("Completed", after, [this] { cancelCalls("Completed"); });
}

void PlayerScuba::onTriggerEnter(Collider& other) {
    Object& met = other.object();
    if (met.hasTag(tags::checkpoint)) {
        if (particles) {
            particles->object().setPosition(met.position());
            particles->play();
        }
        ++checkpoints;
        // On level 6 the goal is 11: checkpoints 1 to 10 pay 5 each, 50 in all, and the eleventh
        // ends the dive unpaid. Beyond the goal nothing more is paid.
        if (const int goal = goalOf(checkpointGoals)) {
            if (checkpoints == goal)
                endWith(met, 1);
            else if (checkpoints < goal)
                prefs().addInt(keys::cash, cashPerCheckpoint);
        }
    } else if (met.hasTag(tags::shark)) {
        // The tagged collider may be a part of the shark, so the animator is searched for up
        // through its parents.
        if (const auto shark = met.getInParents<Animator>()) shark->setTrigger("Attack");
    } else if (met.hasTag(tags::border)) {
        timerIsRunning = false;
    } else if (met.hasTag(tags::coins)) {
        if (particles2) {
            particles2->object().setPosition(met.position());
            particles2->play();
        }
        ++count;
        // A coin is taken once.
        met.setActive(false);
        // On level 3 the goal is 5: the first four coins pay 20 each, 80 in all, and the fifth
        // ends the dive unpaid.
        if (const int goal = goalOf(coinGoals)) {
            if (count == goal)
                endWith(met, 1);
            else if (count < goal)
                prefs().addInt(keys::cash, cashPerCoin);
        }
    } else if (met.hasTag(tags::finish)) {
        timerIsRunning = false;
        if (const auto opening = met.getInParents<ClipPlayer>()) {
            // Enabled before playing, as the component may be switched off until the finish is
            // reached.
            opening->setEnabled(true);
            opening->play();
        }
        callAfter("Completed", 2, [this] { cancelCalls("Completed"); });
    }
}

} // namespace korvanta::scuba
