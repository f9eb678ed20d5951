/*
 * Guides the player's car along a route and reacts when it enters, stays in or leaves a trigger.
 * The trigger handlers all go through isPlayer, so other traffic does not set them off, and most
 * of them just switch lists of objects on or off. The glowing arrows and the edge pointer work
 * from their per-frame update instead. The bay is the one switch that needs time as well as
 * contact: it adds up the steps in which the car stands still.
 */
#include "parking/guidance.h"

#include "common/tags.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"

namespace korvanta::parking {

bool isPlayer(const Collider& other) {
    if (other.hasTag(tags::player)) return true;
    // A collider on an untagged part still counts through the body that it belongs to.
    const Ref<Body> body = other.body();
    return body && body->object().hasTag(tags::player);
}

namespace {

// Depth first, a parent before its children and siblings in order; the route order of the arrows
// rests on this.
void gather(Object& object, std::string_view tag, List<Ref<Object>>& found) {
    if (object.hasTag(tag)) found.push_back(object);
    for (Object* child : object.children()) gather(*child, tag, found);
}

} // namespace

void OnOffArrows::collect() {
    // The list is rebuilt every frame, so without this the arrows would pile up as duplicates.
    arrows.clear();
    for (const auto& scene : scenes().loaded())
        for (Object* root : scene->roots()) gather(*root, waypointTag, arrows);
    size = arrows.count();
}

void OnOffArrows::onoff() {
    collect();
    // With three arrows, the first call lights index 1 and the second lights index 2 and shows the
    // green bay. Later calls stay on index 2.
    if (i < size - 1) {
        ++i;
        if (i == size - 1 && GreenParking) GreenParking->setActive(true);
    }
    // A route without arrows has nothing to light.
    if (arrows.hasIndex(i)) arrows[i]->setActive(true);
}

void arrowsGlow::show(int entry, bool on) {
    if (array.hasIndex(entry) && array[entry]) array[entry]->setActive(on);
}

void arrowsGlow::update() {
    timer += time().delta();
    if (timer > 1) timer = 0;
    // The arrow lit in each fifth of the second; the one before it goes back to plain.
    const int lit = timer < 0.2f ? 0 : timer <= 0.4f ? 1 : timer <= 0.6f ? 2 : timer <= 0.8f ? 3 : 4;
    // Adding 4 steps back one place without going negative: lit 0 gives 4, and lit 2 gives 1,
    // whose pair is entries 2 and 3.
    const int before = (lit + 4) % 5;
    show(2 * before, true);
    show(2 * before + 1, false);
    show(2 * lit, false);
    show(2 * lit + 1, true);
}

void arrowsGlow::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    if (ifjustoff && newarrow) newarrow->setActive(true);
    object().destroy();
}

void ArrowTest::update() {
    const Ref<Renderer> pointer = get<Renderer>();
    // Off by default, so that each early return below leaves the pointer hidden.
    pointer->setEnabled(false);
    const Ref<Camera> camera = Camera::main(world());
    if (!camera || !goTarget) return;
    const Vec3 seen = camera->worldToViewport(goTarget->position());
    // A target nearer than the near plane, or behind the camera, gets no pointer.
    if (seen.z < camera->nearClip) return;
    if (seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1) return;
    // With x before y, the angle is measured from straight up towards the right. A target seen at
    // (1.5, 0.5) gives 90 degrees, which puts the pointer at (1, 0.5), the middle of the right
    // edge.
    const float a = std::atan2(seen.x - 0.5f, seen.y - 0.5f);
    pointer->setEnabled(true);
    object().setLocalEuler({0, 0, -toDegrees(a)});
    object().setPosition(
        camera->viewportToWorld({0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a), camera->nearClip + 0.01f}));
}

Ref<activeparkingareas> activeparkingareas::Instance(World& world) {
    if (const auto found = world.find<activeparkingareas>()) return found;
    return world.create("_ZeltSceneManager").add<activeparkingareas>();
}

void activeparkingareas::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    parkingplot->setActive(true);
    disable = true;
}

void active_stunt::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    // Two of each, or as many as the scene gave.
    for (int entry = 0; entry < 2; ++entry) {
        if (stuntobj.hasIndex(entry)) stuntobj[entry]->setActive(true);
        if (stuntotherside.hasIndex(entry)) stuntotherside[entry]->setActive(false);
    }
}

void ObjectEnabler::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    // Showing comes before hiding, so an object in both lists ends up hidden.
    for (const Ref<Object>& shown : enableobj) shown->setActive(true);
    for (const Ref<Object>& hidden : disableobj) hidden->setActive(false);
}

void bayFinish::onTriggerStay(Collider& other) {
    if (parked || !isPlayer(other)) return;
    const Ref<Body> car = other.body();
    // Any step at or above stillSpeed starts the count again, so only an unbroken stand of half a
    // second parks the car. A player collider without a body counts as standing.
    if (car && length(car->velocity()) >= stillSpeed) {
        stood = 0;
        return;
    }
    // Called once a physics step while the car is in the bay.
    stood += time().delta();
    if (stood < settleTime) return;
    // Never cleared again, so the lists are switched only once, even if the car drives out and
    // returns.
    parked = true;
    for (const Ref<Object>& shown : enableobj) shown->setActive(true);
    for (const Ref<Object>& hidden : disableobj) hidden->setActive(false);
}

void bayFinish::onTriggerExit(Collider& other) {
    if (isPlayer(other)) stood = 0;
}

void opengate::set(bool open) {
    // The animator gets two opposite flags, which must be changed together.
    gateobj->setBool("dooropen", open);
    gateobj->setBool("doorclose", !open);
    log::debug("gatdoors");
}

void opengate::onTriggerStay(Collider& other) {
    if (isPlayer(other)) set(true);
}

void opengate::onTriggerExit(Collider& other) {
    if (isPlayer(other)) set(false);
}

void checkavailablity::start() {
    hit = false;
    checkavail = Ref(*this);
}

void checkavailablity::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) hit = true;
}

void checkavailablity::onTriggerExit(Collider& other) {
    if (isPlayer(other)) hit = false;
}

} // namespace korvanta::parking
