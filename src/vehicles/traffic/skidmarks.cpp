#include "vehicles/traffic/skidmarks.h"

#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "platform/render/renderer.h"

namespace korvanta::vehicles {

void Skidmarks::awake() {
    skidmarks.assign(std::size_t(std::max(maxMarks, 1)), Section{});
    auto& renderer = object().getOrAdd<MeshRenderer>();
    renderer.castsShadow = false;
    if (!renderer.mesh) renderer.mesh = std::make_shared<Mesh>();
}

void Skidmarks::start() {
    // The marks are laid in the world's space.
    if (object().position() != Vec3{}) object().setPosition({});
}

int Skidmarks::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.f);
    if (intensity < 0) return -1;
    const int count = int(skidmarks.size());
    Section& section = skidmarks[std::size_t(numMarks % count)];
    section.pos = position + normal * groundOffset;
    section.normal = normal;
    section.intensity = intensity;
    section.lastIndex = lastIndex;
    if (lastIndex != -1) {
        Section& last = skidmarks[std::size_t(lastIndex % count)];
        const Vec3 across = cross(section.pos - last.pos, normal);
        const Vec3 x = length(across) > 1e-5f ? normalize(across) : Vec3{};
        section.posl = section.pos + x * (markWidth / 2);
        section.posr = section.pos - x * (markWidth / 2);
        section.tangent = Vec4(x, 1);
        // A mark's first section takes its edges from the second, which gives its direction.
        if (last.lastIndex == -1) {
            last.tangent = section.tangent;
            last.posl = section.posl;
            last.posr = section.posr;
        }
    }
    updated = true;
    return numMarks++;
}

void Skidmarks::lateUpdate() {
    if (!skidmake) {
        for (const Ref<WheelCollider>& wheel : world().findAll<WheelCollider>())
            if (!wheel->get<WheelSkidmarks>()) wheel->object().add<WheelSkidmarks>().skidmarks = this;
        skidmake = true;
    }
    if (!updated) return;
    updated = false;
    if (const auto renderer = get<MeshRenderer>()) layMarks(renderer->ownMesh(), skidmarks, numMarks);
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
