/*
 * Turns the object about its parent each frame while a chain of delayed calls runs beside it.
 * Three seconds in, the fade's animator is enabled; two seconds later a preference is stored and
 * the object switches itself off, which ends the show.
 */
#include "vehicles/scene_kit/showcase_spin.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "shell/keys.h"

namespace korvanta::vehicles {

namespace {

// Climbs from the object through its parents; the parent itself counts as below itself.
bool isBelow(const Object& object, const Object& parent) {
    for (Ref<Object> at = object.parent(); at; at = at->parent())
        if (at.get() == &parent) return true;
    return &object == &parent;
}

} // namespace

void Camerarotation::awake() {
    anim = world().findByTag("fadeouttag");
    callAfter("Oncameradisable", 3, &Camerarotation::Oncameradisable);
}

void Camerarotation::start() {
    anim = world().findByTag("fadeouttag");
    if (anim) anim->setActive(true);
    callAfter("Oncameradisable", 3, &Camerarotation::Oncameradisable);
}

void Camerarotation::Oncameradisable() {
    if (anim)
        if (const auto animator = anim->get<Animator>()) animator->setEnabled(true);
    callAfter("Oncameraenable", 2, &Camerarotation::Oncameraenable);
}

void Camerarotation::Oncameraenable() {
    prefs().setInt(shell::keys::showButtons, 1);
    if (anim) anim->setActive(false);
    object().setActive(false);
}

void Camerarotation::update() {
    const Ref<Object> parent = object().parent();
    if (!parent) return;
    if (useOcclusion)
        for (const Hit& hit : Physics::of(world()).castRayThrough(
                 {parent->position(), object().position() - parent->position()},
                 distance(parent->position(), object().position()), {occlusionLayerMask, Triggers::Ignore})) {
            // The ray starts at the parent, so its own colliders must not count as obstacles.
            if (isBelow(hit.object(), *parent)) continue;
            object().setPosition(hit.point + hit.normal * 0.2f);
            break;
        }
    const float dt = time().delta();
    // With the default speed of 5, x eases towards 0.25. At a dt of 0.02 the share is 0.1, so x
    // goes from 0 to 0.025; the cap of 1 stops a long frame overshooting.
    x = lerp(x, 0.05f * cameraRotateSpeed, std::min(1.f, 5 * dt));
    if (const Ref<Camera> main = Camera::main(world()))
        main->fieldOfView = lerp(main->fieldOfView, 60.f, std::min(1.f, dt));
    object().rotateAround(parent->position(), parent->up(), x);
}

} // namespace korvanta::vehicles
