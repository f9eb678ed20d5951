/*
 * At each physics step a ray is cast ahead, what it hits is looked up in a rule table, and the
 * match picks a picture for each road style that is switched on. A separate trigger handles
 * driving the wrong way by stopping the player's vehicle and putting it back at a spawn point. The
 * gates set one animator value, either when a tagged collider enters and leaves or on a timer.
 */
#include "school/signs.h"

#include "common/tags.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/lighting.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "shell/keys.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/control/game_control.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/scene/scene_manager.h"

#include <array>

namespace korvanta::school {

namespace {

/// How a sign is known, and its icon in each road style.
struct SignRule {
    enum class By { Name, Tag } by;
    std::string_view what;
    // Indexes into the `signs` pictures. They differ only for `u_turnTrigger`, which gives 7 in
    // style 0 and 8 in style 1.
    int first, second;
};

// First match wins, so a tagged signal named "Stop" still reads as a stop sign.
constexpr std::array<SignRule, 9> signRules{{
    {SignRule::By::Name, "Giveway", 1, 1},
    {SignRule::By::Name, "Stop", 2, 2},
    {SignRule::By::Tag, "Red", 3, 3},
    {SignRule::By::Tag, "Green", 3, 3},
    {SignRule::By::Tag, "roundabout", 4, 4},
    {SignRule::By::Tag, "OnewayStreet", 5, 5},
    {SignRule::By::Tag, "onlyleftturn", 6, 6},
    {SignRule::By::Name, "onlyrightturn", 9, 9},
    {SignRule::By::Tag, "u_turnTrigger", 7, 8},
}};

constexpr std::string_view bikeTag = "Player_Bike";

void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

} // namespace

// Signs ---------------------------------------------------------------------------------------------------------------

std::optional<int> camerarender::signOf(const Object& seen, int style) {
    for (const SignRule& rule : signRules)
        if (rule.by == SignRule::By::Name ? seen.name() == rule.what : seen.hasTag(rule.what))
            return style == 0 ? rule.first : rule.second;
    return std::nullopt;
}

void camerarender::showIn(const Ref<ui::Image>& icon, int sign) {
    if (!icon) return;
    icon->object().setActive(true);
    // A shorter list of pictures is used as far as it goes.
    if (std::size_t(sign) < signs.size()) icon->sprite = signs[std::size_t(sign)];
}

bool keepsLeft(const Preferences& prefs) {
    // Left is the default: only the second flag set without the first gives false.
    return prefs.getFlag(shell::keys::pakistaniStyle) || !prefs.getFlag(shell::keys::americanStyle);
}

void camerarender::fixedUpdate() {
    const std::optional<Hit> hit =
        Physics::of(world()).castRay({object().position(), object().forward()}, sightDistance);
    // Hitting nothing leaves the icons as they are; they are hidden only by a hit on an object
    // that matches no rule.
    if (!hit) return;
    const bool first = prefs().getFlag(shell::keys::pakistaniStyle);
    const bool second = prefs().getFlag(shell::keys::americanStyle);
    const std::optional<int> sign = signOf(hit->object(), 0);
    if (!sign) {
        // Neither style's icon stays up over a road that has no sign.
        if (warningimage) warningimage->object().setActive(false);
        if (warningimage2) warningimage2->object().setActive(false);
        return;
    }
    if (first) showIn(warningimage, *sign);
    // Which rule matches does not depend on the style, so this second lookup has a value whenever
    // the first had one.
    if (second) showIn(warningimage2, *signOf(hit->object(), 1));
}

// The wrong way -------------------------------------------------------------------------------------------------------

void wrongwaychecker::onTriggerStay(Collider& other) {
    const Ref<Body> body = other.body();
    Object& mover = body ? body->object() : other.object();
    if (mover.hasTag(tags::player)) {
        // The open world's manager has the first say on who the player is; without one it is the
        // scene's active vehicle. With neither, `player` is emptied and `Continue` moves nothing.
        if (const auto manager = openworld::openWorldManager::instance)
            player = manager->currentplayer;
        else if (const auto car = vehicles::Zelt_SceneManager::Instance(world()).activePlayerVehicle)
            player = car->object();
        else
            player = {};
    } else if (other.object().hasTag(tags::playerbot)) {
        player = world().findByTag(tags::playerbot);
    } else {
        return;
    }
    setShown(wrongimage, true);
    setShown(wrongcanvas, true);
    lightingOf(world()).sky = nullptr;
    Continue();
}

void wrongwaychecker::onTriggerExit(Collider& other) {
    const bool car = bool(inside.left(other));
    // While `left` returns nothing, a shape of the player's car stops here, so the sky comes back
    // only once the car itself counts as out. A playerbot needs no such count.
    if (!car && (playerCar(other) || !other.object().hasTag(tags::playerbot))) return;
    timer = 0;
    setShown(wrongimage, false);
    lightingOf(world()).sky = material;
}

Routine wrongwaychecker::hideWarning() {
    co_await wait::seconds(2);
    setShown(wrongcanvas, false);
    setShown(fadescreen, false);
}

void wrongwaychecker::Continue() {
    timer = 0;
    startRoutine(hideWarning());
    setShown(wrongcanvas, false);
    if (player && spawnpoint) {
        // For a player with the bike tag the parent is the vehicle, so the parent is moved. With
        // neither tag, or a bike tag and no parent, nothing is moved.
        Object* vehicle = player->hasTag(tags::player)                  ? player.get()
                          : player->hasTag(bikeTag) && player->parent() ? player->parent().get()
                                                                        : nullptr;
        if (vehicle) {
            if (const auto body = vehicle->get<Body>()) {
                // Both velocities are cleared along with the move, or the vehicle would arrive at
                // the spawn point still driving and spinning.
                body->setVelocity({});
                body->setAngularVelocity({});
            }
            vehicle->setPosition(spawnpoint->position());
            vehicle->setRotation(spawnpoint->rotation());
        }
    }
    vehicles::GameControl::run = false;
}

// Gates ---------------------------------------------------------------------------------------------------------------

namespace {

constexpr std::string_view gatecube = "gatecube";
/// Seconds that the self-running barrier stays open and stays shut.
constexpr float gateCycle = 4;

void setGate(const Ref<Object>& gatebar, bool open, bool wake) {
    if (!gatebar) return;
    const auto animator = gatebar->get<Animator>();
    if (!animator) return;
    // Only a collider entering wakes the animator; closing and the timed cycle pass false and rely
    // on it being enabled already.
    if (wake) animator->setEnabled(true);
    animator->setInt("gateclose", open ? 0 : 1);
}

} // namespace

void gatecontroller::onTriggerEnter(Collider& other) {
    if (other.hasTag(gatecube)) setGate(gatebar, true, true);
}

void gatecontroller::onTriggerExit(Collider& other) {
    if (other.hasTag(gatecube)) setGate(gatebar, false, false);
}

void gatecontroller1::onTriggerEnter(Collider& other) {
    if (other.hasTag(gatecube)) setGate(gatebar, true, true);
}

void gatecontroller1::onTriggerExit(Collider& other) {
    if (other.hasTag(gatecube)) setGate(gatebar, false, false);
}

// The first call starts an endless cycle with `gateclose`: open at 0 s, shut at 4 s, open again at
// 8 s. Each method first drops waiting calls of its own name, so an extra call does not leave two
// cycles running.
void gatecontroller1::gateopen() {
    cancelCalls("gateopen");
    setGate(gatebar, true, false);
    callAfter("gateclose", gateCycle, &gatecontroller1::gateclose);
}

void gatecontroller1::gateclose() {
    cancelCalls("gateclose");
    setGate(gatebar, false, false);
    callAfter("gateopen", gateCycle, &gatecontroller1::gateopen);
}

void gatecameracontroller::cameraon() {
    setShown(camera, true);
    // `zelt` is off while this camera is shown, and `cameraoff` has to follow to bring it back.
    if (zelt) zelt->setEnabled(false);
}

void gatecameracontroller::cameraoff() {
    setShown(camera, false);
    if (zelt) zelt->setEnabled(true);
}

void SIGNSLOOKAT::update() {
    if (player) object().lookAt(player->position());
}

} // namespace korvanta::school
