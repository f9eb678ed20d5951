#include "archery/bow.h"

#include "archery/arrows.h"
#include "archery/keys.h"
#include "archery/level_rules.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics.h"
#include "platform/ui/screen.h"
#include "shell/adverts/adverts_manager.h"

namespace korvanta::archery {

namespace {

/// The time scale of the slow-motion arrow's flight, set as two steps as the bow has always done.
constexpr float slowScale = 0.04f, slowScaleRise = 0.03f;
/// Seconds of physics step per unit of time scale while the slow-motion arrow flies.
constexpr float slowStepPerScale = 0.05f;
/// Degrees a frame that the slow-motion arrow spins while it flies, and once its slow phase is over.
constexpr float flightSpin = 2, slowPhaseSpin = 5;

void show(const Ref<Object>& object, bool on) {
    if (object) object->setActive(on);
}

/// No arrow flies while the level is over or paused; a bow on a range without rules is always in play.
bool rangeInPlay() { return !Archergamemanager::instance || Archergamemanager::instance->inPlay(); }

} // namespace

// The bow ------------------------------------------------------------------------------------------------------------

void ArcherController::awake() {
    instance = Ref<ArcherController>(this);
    isSlowMo = actioncambool = false;
    // A range that closed during slow motion must not leave it to the next one.
    isSlowMoTrue = EndSlowMobullet = false;
    normalStep = time().fixedStep();
}

void ArcherController::start() {
    if (const auto adverts = shell::AdsCallerManager::Instance(world())) {
        adverts->ShowSmallBannerRight();
        adverts->ShowSmallBannerLeft();
    }
}

void ArcherController::onDestroy() {
    // Leaving the range in slow motion gives the next scene its own pace.
    if (isSlowMoTrue || EndSlowMobullet || time().fixedStep() != normalStep) endSlowMotion(world());
    if (instance.get() == this) instance = {};
}

void ArcherController::endSlowMotion(World& world) {
    isSlowMoTrue = EndSlowMobullet = false;
    if (instance) instance->isSlowMo = false;
    world.time().setScale(1);
    world.time().setFixedStep(normalStep);
}

void ArcherController::fixedUpdate() {
    if (!arrowSpawnPoint) return;
    const Object& from = *arrowSpawnPoint;
    const auto hit = Physics::of(world()).castRay({from.position(), normalize(from.forward())}, aimReach);
    if (!hit) return;
    actioncambool = hit->object().hasTag(tags::center);
    if (actioncambool) log::debug("center");
}

void ArcherController::update() {
    // A draw that the pause or a dialog interrupts is let down, not loosed.
    if (aiming && !rangeInPlay()) relax();
    if (aiming) {
        if (resetloading < 1) resetloading += drawRate * time().delta();
        if (timervalue && timervalue->fillAmount <= 0) {
            fireAndRelax();
            aiming = false;
        }
    }
    if (boolcheck) boolcheck->text = actioncambool ? "camboolTrue" : "camboolFalse";
    holdSlowMotion();
    // The mouse is also the first touch: it is read as a mouse only where there is no touch.
    if (!input().touches().empty())
        followTouch();
    else
        followMouse();
}

void ArcherController::holdSlowMotion() {
    if (isSlowMoTrue && !EndSlowMobullet) {
        if (time().scale() > 1) {
            time().setScale(1);
            isSlowMoTrue = false;
        } else {
            time().setScale(slowScale);
            time().setScale(time().scale() + slowScaleRise);
            bulletRotation::spinLive(flightSpin);
        }
        time().setFixedStep(time().scale() * slowStepPerScale);
    }
    if (isSlowMo) {
        bulletRotation::spinLive(slowPhaseSpin);
    }
}

void ArcherController::followTouch() {
    const Touch& touch = input().touches().front();
    // A touch that lands on a control, or on the veil of a dialog, is the screen's and not the bow's.
    if (touch.phase == TouchPhase::Began && !firebool && rangeInPlay() && !ui::objectAt(world(), touch.position)) {
        startRoutine(ChangeFOV());
        touchStartPos = touch.position;
        beginDraw(0.4f);
    } else if ((touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) && !firebool && aiming) {
        letGo(touchLoose);
    }
}

void ArcherController::followMouse() {
    if (input().wasPressed(Key::MouseLeft) && !firebool && rangeInPlay() && !ui::isPointerOverUi(world()))
        beginDraw(0.5f);
    if (input().wasReleased(Key::MouseLeft) && aiming && !firebool) letGo(mouseLoose);
}

void ArcherController::beginDraw(float volume) {
    aiming = true;
    if (anim_archer) anim_archer->setBool("takeaim", true);
    show(loading, true);
    if (asource && drawbow) asource->playOneShot(drawbow, volume);
}

void ArcherController::letGo(float needed) {
    show(loading, false);
    aiming = false;
    if (resetloading > needed) {
        fireAndRelax();
    } else {
        resetloading = 0;
        if (anim_archer) anim_archer->setBool("takeaim", false);
    }
}

void ArcherController::relax() {
    show(loading, false);
    aiming = false;
    resetloading = 0;
    if (anim_archer) anim_archer->setBool("takeaim", false);
}

void ArcherController::fireAndRelax() {
    FireArrow();
    if (cam) cam->fieldOfView = releasedFieldOfView;
    show(loading, false);
    resetloading = 0;
    if (anim_archer) anim_archer->setBool("takeaim", false);
}

Routine ArcherController::ChangeFOV() {
    startTime = time().now();
    while (time().now() - startTime < float(duration)) {
        const float t = clamp01((time().now() - startTime) / float(std::max(duration, 1)));
        if (cam) cam->fieldOfView = float(initialFOV) + float(targetFOV - initialFOV) * t;
        co_await wait::frame();
    }
    if (cam) cam->fieldOfView = float(targetFOV);
}

void ArcherController::FireArrow() {
    if (asource && shootarrow) asource->playOneShot(shootarrow, 1);
    const Object& from = *points;
    if (actioncambool) {
        isSlowMoTrue = true;
        Object& arrow = world().instantiate(slowmoarrow, {.position = from.position(), .rotation = from.rotation()});
        const auto scatter = [&] { return Spread > 0 ? float(random().range(-Spread, Spread)) : 0.f; };
        const Vec3 turn{(Offset.x + scatter()) * 0.001f + windEffect.x, (Offset.y + scatter()) * 0.001f + windEffect.y,
                        scatter() * 0.001f + windEffect.z};
        arrow.lookAt(arrow.position() + from.forward() + turn, from.up());
    } else {
        isSlowMoTrue = false;
        const Template& look = arrows[random().range(0, 2) == 0 ? 0 : 1];
        Object& arrow = world().instantiate(look, {.position = from.position(), .rotation = from.rotation()});
        if (const auto body = arrow.get<Body>()) body->setVelocity(from.forward() * arrowSpeed);
    }
    resetloading = 0;
    firebool = true;
    if (mousescript) mousescript->setEnabled(false);
    if (asource && shootarrow) asource->playOneShot(shootarrow, 0.7f);
}

void ArcherController::restvalues() {
    if (cam) cam->object().setActive(true);
    firebool = actioncambool = false;
    if (mousescript) mousescript->setEnabled(true);
}

void ArcherController::arrow_action() {
    if (cam) cam->object().setActive(false);
    actioncambool = false;
}

// Drag to aim --------------------------------------------------------------------------------------------------------

void ArcherMovement::start() {
    if (const auto body = get<Body>()) body->frozenRotation = {true, true, true};
    originalRotation = object().localRotation();
}

void ArcherMovement::update() {
    if (input().touches().empty()) return;
    const Touch& touch = input().touches().front();
    if (touch.phase == TouchPhase::Began) {
        isDragging = true;
        lastDragPos = touch.position;
        return;
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        isDragging = false;
        return;
    }
    if (touch.phase != TouchPhase::Moved || !isDragging) return;
    // Movement is measured in screen heights, so that a drag turns the bow alike on every screen.
    const float height = float(device().display().size().y);
    const Vec2 moved = (touch.position - lastDragPos) / height;
    lastDragPos = touch.position;
    const auto wrap = [](float angle, float low, float high) {
        if (angle < -360) angle += 360;
        if (angle > 360) angle -= 360;
        return std::clamp(angle, low, high);
    };
    rotationX = wrap(rotationX + moved.x * sensitivityX, minimumX, maximumX);
    rotationY = wrap(rotationY + moved.y * sensitivityY, minimumY, maximumY);
    // Turning about the world's right axis the other way round raises the aim as the finger rises.
    object().setLocalRotation(originalRotation * fromEuler(0, rotationX, 0) * fromEuler(-rotationY, 0, 0));
}

// The draw indicator
// ---------------------------------------------------------------------------------------------------

void drawHoldTimer::update() {
    const auto bow = ArcherController::instance;
    if (!ring || !bow) return;
    ring->fillAmount = bow->aiming ? std::max(0.f, ring->fillAmount - time().delta() / holdSeconds) : 1.f;
}

} // namespace korvanta::archery
