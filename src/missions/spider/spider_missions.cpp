/*
 * Takes a spider mission from its cut-scene to its win. The level manager schedules the start of
 * play by the running level, or leaves it to the skip button on level 5. Play then begins in the
 * mission's own scene, or, on levels 1 and 6, in the city with the mission scene unloaded. From
 * there the arrow turns towards the target, and the trigger answers the target's arrival in a way
 * that depends on the level. The level is read from the preferences at each use, so it must stay
 * set while the mission runs.
 */
#include "missions/spider/spider_missions.h"

#include "hero/camera/player_camera.h"
#include "hero/combat/health.h"
#include "missions/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/kit/ai_car_controller.h"
#include "vehicles/registry/ai_controller.h"

namespace korvanta::missions {

using openworld::openWorldManager;

namespace {

/// What the trigger and the arrow know their targets by.
constexpr std::string_view targetTag = "target", pulledTag = "Hookable_obj";
/// Squared metres within which the target stands on the arrow.
constexpr float onTheArrow = 1e-10f;

void show(const Ref<Object>& object, bool shown = true) {
    if (object) object->setActive(shown);
}

// Empty when the registry or its camera is missing, so callers must test it or pass it to `show`,
// which does.
Ref<Object> heroCamera() {
    const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::instance;
    if (!registry || !registry->playerCamera) return {};
    return registry->playerCamera->object();
}

// Opacity alone would leave invisible buttons that still take touches, so `interactable` changes
// with it. The object itself stays active.
void setOnFootControls(bool on) {
    const Ref<vehicles::GameUI> hud = vehicles::GameUI::instance;
    if (!hud || !hud->panels.playerControl) return;
    if (const Ref<ui::CanvasGroup> group = hud->panels.playerControl->get<ui::CanvasGroup>()) {
        group->alpha = on ? 1.f : 0.f;
        group->interactable = on;
    }
}

int runningLevel(const Preferences& prefs) { return prefs.getInt(keys::spiderLevel); }

} // namespace

std::optional<float> Spidermodemanager::cutSceneSeconds(int level) {
    static constexpr float seconds[] = {0, 7, 6.8f, 2, 1.8f, 0, 9, 4};
    // Level 5 has no time of its own, and its 0 in the table is a filler. Empty means that `start`
    // schedules nothing: level 2 gives 6.8, levels 5 and 8 give empty.
    if (level < firstLevel || level > lastLevel || level == 5) return {};
    return seconds[level];
}

void Spidermodemanager::start() {
    instance = this;
    const int level = runningLevel(prefs());
    // The count is static and outlives the scene, so without this reset these levels would begin
    // with what an earlier mission left in it.
    if (level == 5 || level == 7) hero::Health::deadbody = 0;
    // The cut-scene has the screen to itself; levels that play on the city's own objects keep the controls.
    if (level != 1 && level != 6) setOnFootControls(false);
    using Start = void (Spidermodemanager::*)();
    // Indexed by level. The null entries at 0 and 5 are never called, because `cutSceneSeconds`
    // gives no delay for them.
    static constexpr std::pair<const char*, Start> starts[] = {
        {"", nullptr},
        {"levelstart1", &Spidermodemanager::levelstart1},
        {"levelstart2", &Spidermodemanager::levelstart2},
        {"levelstart3", &Spidermodemanager::levelstart3},
        {"levelstart4", &Spidermodemanager::levelstart4},
        {"", nullptr},
        {"levelstart6", &Spidermodemanager::levelstart6},
        {"levelstart7", &Spidermodemanager::levelstart7},
    };
    if (const std::optional<float> delay = cutSceneSeconds(level))
        callAfter(starts[level].first, *delay, starts[level].second);
}

void Spidermodemanager::levelstart1() { beginPlayInTheCity("spider1"); }
void Spidermodemanager::levelstart2() {
    log::debug("levelstart2");
    beginPlay(2);
}
void Spidermodemanager::levelstart3() { beginPlay(3); }
void Spidermodemanager::levelstart4() { beginPlay(4); }
void Spidermodemanager::levelstart5() { beginPlay(5); }
void Spidermodemanager::levelstart6() { beginPlayInTheCity("spider6"); }
void Spidermodemanager::levelstart7() { beginPlay(7); }

// Clears the cut-scene away first and shows the hero's camera last, after the spawn. `start` faded
// the controls for the levels that begin here, so they are brought back.
void Spidermodemanager::beginPlay(int level) {
    object().setActive(false);
    show(canvass, false);
    const Ref<openWorldManager> manager = openWorldManager::instance;
    if (manager) show(manager->playercanvas);
    setOnFootControls(true);
    // The list is indexed by level, so level 3 needs at least four entries. With a shorter list
    // the hiding is skipped and play still begins.
    if (level < int(LEVELS.size())) {
        const LEVELSETTINGS& settings = LEVELS[std::size_t(level)];
        if (!settings.CANVAS.empty()) show(settings.CANVAS[0], false);
        for (std::size_t camera = 0; camera < 4 && camera < settings.VCAMS.size(); ++camera)
            show(settings.VCAMS[camera], false);
    }
    if (!manager) return;
    manager->spiderspawn();
    show(manager->hudbtns);
    show(heroCamera());
}

// The on-foot controls are not touched here, because `start` left them on for levels 1 and 6.
void Spidermodemanager::beginPlayInTheCity(std::string_view scene) {
    object().setActive(false);
    show(canvass, false);
    const Ref<openWorldManager> manager = openWorldManager::instance;
    if (manager) show(manager->playercanvas);
    show(heroCamera());
    // The unload takes this object's own scene, so what follows uses only the local `manager` and
    // no member.
    if (world().scenes().isLoaded(scene)) world().scenes().unload(scene);
    if (manager) manager->spiderspawn();
}

void skipcut::startlevel() {
    if (const Ref<Spidermodemanager> manager = Spidermodemanager::instance) manager->levelstart5();
}

void SpiderTriggermanager::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag(targetTag)) return;
    const Ref<openWorldManager> manager = openWorldManager::instance;
    // Levels 5 and 7 fall to the default: a target's arrival does nothing on them.
    switch (runningLevel(prefs())) {
    case 1:
    case 6:
        if (manager) show(manager->pickhandbtn);
        // With its capsule off, the target cannot enter again through it while the pick-up button
        // waits.
        if (const Ref<CapsuleCollider> capsule = other.object().get<CapsuleCollider>()) capsule->setEnabled(false);
        break;
    case 2:
    case 4: {
        // What touched is a solid of the vehicle; the vehicle is the object of its body.
        const Ref<Body> body = other.body();
        catchVehicle(body ? body->object() : other.object());
        break;
    }
    case 3:
        if (manager) show(manager->msg);
        break;
    default: break;
    }
}

// Stops whatever drives the vehicle before hiding it. Each component is optional, so the same
// steps serve a car driven by either controller.
void SpiderTriggermanager::catchVehicle(Object& vehicle) {
    if (const auto controller = vehicle.get<vehicles::Zelt_CarControllerV3>()) controller->setEnabled(false);
    if (const auto driver = vehicle.get<vehicles::Zelt_AICarController>()) driver->setEnabled(false);
    if (const Ref<Body> body = vehicle.get<Body>()) body->kinematic = true;
    if (const Ref<CapsuleCollider> capsule = vehicle.get<CapsuleCollider>()) capsule->setEnabled(false);
    vehicle.setActive(false);
    if (const Ref<Object> camera = heroCamera())
        if (const Ref<Camera> lens = camera->get<Camera>()) lens->setEnabled(false);
    if (const Ref<vehicles::GameUI> hud = vehicles::GameUI::instance; hud && hud->panels.playerControl)
        hud->panels.playerControl->setActive(false);
    const Ref<openWorldManager> manager = openWorldManager::instance;
    // The comparison is strict: a device that reports exactly 2048 MB keeps the containers.
    if (manager && world().host().device.memoryMb() > roomyMemory) show(manager->containerholder, false);
    // With his view gone, the minimap and compass would stand over the card.
    if (manager) show(manager->hudnav, false);
    show(load);
}

void SpiderTriggermanager::respwanlevelend() {
    // A level past the end of the list makes nothing: five entries serve levels 0 to 4.
    const int level = runningLevel(prefs());
    // Made beside the trigger, so that it goes with the mission's scene.
    if (level >= 0 && level < int(levelend.size()))
        world().instantiate(levelend[std::size_t(level)], {.parent = object()});
}

void SpiderTriggermanager::delay() {
    if (const Ref<openWorldManager> manager = openWorldManager::instance) manager->levelcomplete_spider();
    // Drops calls still waiting under this name, so that the win is not reported again.
    cancelCalls("delay");
}

void directionarrow::update() {
    // Searches each frame until something with the tag turns up, then keeps it. Levels 6 and 7
    // search for nothing, so there the arrow turns only if a target was set from outside.
    if (!target) {
        switch (runningLevel(prefs())) {
        case 1:
        case 2:
        case 4:
        case 5: target = world().findByTag(targetTag); break;
        case 3: target = world().findByTag(pulledTag); break;
        default: break;
        }
    }
    if (!target) return;
    const Vec3 toTarget = target->position() - object().position();
    // A target on the arrow itself gives no direction to look in. The limit is squared: 1e-10
    // stands for 0.00001 metres.
    if (lengthSquared(toTarget) >= onTheArrow) object().lookAt(target->position());
}

} // namespace korvanta::missions
