/*
 * Ties colliders to the simulation through their fixture, which is null while they are not part of
 * it. Setters store a value and report a changed shape only if there is a fixture; makeShape then
 * supplies the scaled form when asked. Joining and leaving go through onEnable and onDisable,
 * which check the fixture and so bear being called twice.
 */
#include "platform/physics/collider.h"

#include "platform/physics/sim/geometry.h"
#include "platform/physics/sim/simulation.h"

namespace korvanta::inline physics {

using sim::Simulation;

Collider& Collider::setTrigger(bool on) {
    if (std::exchange(trigger, on) != on && *fixture) {
        // The new kind is taken up by leaving the simulation and joining it afresh; without a
        // fixture the stored flag is enough.
        onDisable();
        onEnable();
    }
    return *this;
}

Collider& Collider::setCenter(Vec3 center) {
    setMeasure(middle, center);
    return *this;
}

Bounds Collider::bounds() const {
    if (!*fixture) return {};
    Simulation::of(*this).refreshColliders();
    // Checked again, since the fixture is looked up anew after the refresh; one without a leaf has
    // no box to give.
    if (!*fixture || !(*fixture)->leaf) return {};
    return {sim::toVec((*fixture)->box.Mins()), sim::toVec((*fixture)->box.Maxs())};
}

std::vector<Vec3> Collider::triangles() const {
    return bounds().empty() ? std::vector<Vec3>{} : sim::surfaceOf(**fixture);
}

void Collider::setMeasure(Vec3& measure, Vec3 value) {
    if (!isFinite(value)) fail("a collider measure that is not finite");
    if (std::exchange(measure, value) != value) reshape();
}

void Collider::setMeasure(float& measure, float value) {
    if (!std::isfinite(value)) fail("a collider measure that is not finite");
    if (std::exchange(measure, value) != value) reshape();
}

void Collider::reshape() {
    // Constructors get here through their setters, before there is a fixture, and must not ask for
    // the simulation then.
    if (*fixture) Simulation::of(*this).note(**fixture, sim::Change::Shape);
}

// Joining already here lets the other components of a scene cast as they wake.
void Collider::awake() {
    if (isEnabled()) onEnable();
}

void Collider::onEnable() {
    if (!*fixture) Simulation::of(*this).add(*this);
    watchPose(true);
}

void Collider::onDisable() {
    watchPose(false);
    if (*fixture) Simulation::of(*this).remove(*this);
}

void Collider::onMoved(Object& /*written*/) {
    if (*fixture) Simulation::of(*this).noteMoved(**fixture);
}

BoxCollider& BoxCollider::setSize(Vec3 size) {
    setMeasure(extent, size);
    return *this;
}

sim::Shape BoxCollider::makeShape(sim::ShapeMaker& maker, Vec3 scale) const { return maker.box(extent * scale); }

SphereCollider& SphereCollider::setRadius(float radius) {
    setMeasure(reach, radius);
    return *this;
}

sim::Shape SphereCollider::makeShape(sim::ShapeMaker& maker, Vec3 scale) const {
    // Scales of 1, -3 and 2 turn a radius of 0.5 into 1.5; the sign of a mirrored axis is dropped.
    return maker.sphere(reach * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

CapsuleCollider& CapsuleCollider::setRadius(float radius) {
    setMeasure(reach, radius);
    return *this;
}

CapsuleCollider& CapsuleCollider::setHeight(float height) {
    setMeasure(span, height);
    return *this;
}

sim::Shape CapsuleCollider::makeShape(sim::ShapeMaker& maker, Vec3 scale) const {
    const int along = static_cast<int>(lengthwise);
    const Vec3 size = abs(scale);
    // The remainders pick the two axes across. Along Y with scales 2, 3 and 1, a radius of 0.5
    // becomes 1 and a height of 2 becomes 6. Along must keep the order X, Y, Z, as it serves as
    // the index.
    return maker.capsule(reach * std::max(size[(along + 1) % 3], size[(along + 2) % 3]), span * size[along], along);
}

MeshCollider& MeshCollider::setMesh(MeshPtr mesh) {
    source = std::move(mesh);
    // Not compared with the old mesh, unlike the measures: the same pointer may hold edited
    // content.
    reshape();
    return *this;
}

sim::Shape MeshCollider::makeShape(sim::ShapeMaker& maker, Vec3 scale) const {
    return maker.mesh(source, scale, shaped == Form::Hull);
}

} // namespace korvanta::inline physics
