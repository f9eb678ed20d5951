#include "vehicles/traffic/skidmarks.h"

#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "platform/render/renderer.h"

namespace korvanta::vehicles {

void Skidmarks::awake() {
    makeRing({.startEdgesAtSecond = true});
    get<MeshRenderer>()->castsShadow = false;
}

void Skidmarks::start() {
    // The marks are laid in the world's space.
    if (object().position() != Vec3{}) object().setPosition({});
}

void Skidmarks::lateUpdate() {
    if (!skidmake) {
        for (const Ref<WheelCollider>& wheel : world().findAll<WheelCollider>())
            if (!wheel->get<WheelSkidmarks>()) wheel->object().add<WheelSkidmarks>().skidmarks = this;
        skidmake = true;
    }
    layWhenUpdated();
}

void WheelSkidmarks::start() {
    // The car that the wheel belongs to: the body above it.
    if (const auto body = object().getInParents<Body>()) skidCaller = body->object();
    wheel_col = get<WheelCollider>();
    // A car made after the marks gave out their makers brings its own, which find the marks here.
    if (!skidmarks) skidmarks = world().find<Skidmarks>();
}

void WheelSkidmarks::fixedUpdate() {
    if (!wheel_col || !skidmarks) return;
    const std::optional<WheelHit> hit = wheel_col->groundHit();
    if (!hit || std::abs(hit->sidewaysSlip) <= startSlipValue) {
        lastSkidmark = -1;
        return;
    }
    const Ref<Body> body = skidCaller ? skidCaller->get<Body>() : Ref<Body>{};
    const Vec3 ahead = body ? body->velocity() * 2.f * time().delta() : Vec3{};
    lastSkidmark =
        skidmarks->AddSkidMark(hit->point + ahead, hit->normal, std::abs(hit->sidewaysSlip) * 0.5f, lastSkidmark);
}

} // namespace korvanta::vehicles
