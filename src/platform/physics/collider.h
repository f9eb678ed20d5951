#pragma once

#include "platform/physics/body.h"

namespace korvanta::inline render {
struct Mesh;
using MeshPtr = std::shared_ptr<Mesh>;
} // namespace korvanta::inline render

namespace korvanta::inline physics {

namespace sim {
struct Fixture;
struct Shape;
class ShapeMaker;
} // namespace sim

/// How the values of two touching materials make one. Where the two disagree, the later in this list holds.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// What a surface is made of. Shared, and told apart by identity.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.6f;
    float bounciness = 0;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};
using PhysicsMaterialPtr = std::shared_ptr<PhysicsMaterial>;

/// A solid shape or a trigger volume. It follows its object's pose, scale and layer, and belongs to the nearest body on
/// or above the object; without one it is scenery.
class Collider : public Component {
public:
    PhysicsMaterialPtr material; ///< Null has the default values.

    bool isTrigger() const { return trigger; }
    Collider& setTrigger(bool on = true);
    /// In the object's space.
    Vec3 center() const { return middle; }
    Collider& setCenter(Vec3 center);

    Ref<Body> body() const { return object().getInParents<Body>(); }
    /// In the world. Empty while the collider is off.
    Bounds bounds() const;
    /// The surface as triangles in the world, three corners each. Round shapes give their box.
    std::vector<Vec3> triangles() const;

protected:
    /// Stores a measure of the shape. One that is not finite is a stop.
    void setMeasure(Vec3& measure, Vec3 value);
    void setMeasure(float& measure, float value);
    void reshape();

private:
    friend class sim::Simulation;

    virtual sim::Shape makeShape(sim::ShapeMaker& maker, Vec3 scale) const = 0;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { onDisable(); }
    void onMoved(Object& written) override;

    Vec3 middle;
    bool trigger = false;
    Uncopied<sim::Fixture*> fixture;
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {}) { setSize(size).setCenter(center); }

    Vec3 size() const { return extent; }
    BoxCollider& setSize(Vec3 size);

private:
    sim::Shape makeShape(sim::ShapeMaker& maker, Vec3 scale) const override;

    Vec3 extent;
};

/// A ball. It takes the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) { setRadius(radius).setCenter(center); }

    float radius() const { return reach; }
    SphereCollider& setRadius(float radius);

private:
    sim::Shape makeShape(sim::ShapeMaker& maker, Vec3 scale) const override;

    float reach = 0;
};

/// A cylinder with round ends. Its height includes them.
class CapsuleCollider final : public Collider {
public:
    enum class Along { X, Y, Z };

    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Along along = Along::Y)
        : lengthwise(along) {
        setRadius(radius).setHeight(height).setCenter(center);
    }

    float radius() const { return reach; }
    float height() const { return span; }
    CapsuleCollider& setRadius(float radius);
    CapsuleCollider& setHeight(float height);

private:
    sim::Shape makeShape(sim::ShapeMaker& maker, Vec3 scale) const override;

    float reach = 0, span = 0;
    Along lengthwise;
};

/// The triangles of a mesh, or the hull round them. A body that is not kinematic always collides with the hull.
class MeshCollider final : public Collider {
public:
    enum class Form { Triangles, Hull };

    explicit MeshCollider(MeshPtr mesh = {}, Form form = Form::Triangles) : source(std::move(mesh)), shaped(form) {}

    const MeshPtr& mesh() const { return source; }
    /// Set the mesh again after editing it.
    MeshCollider& setMesh(MeshPtr mesh);

private:
    sim::Shape makeShape(sim::ShapeMaker& maker, Vec3 scale) const override;

    MeshPtr source;
    Form shaped;
};

/// One point at which two colliders touch.
struct Contact {
    Vec3 point;
    Vec3 normal; ///< Away from the other collider, towards the one that is told.
};

/// A touch between two solid colliders, as one of them feels it.
struct Collision {
    Ref<Collider> collider; ///< The other one.
    Ref<Collider> ownCollider;
    Ref<Body> body;         ///< The other one's; empty for scenery.
    List<Contact> contacts; ///< Empty on exit.
    Vec3 relativeVelocity;  ///< The other's less one's own, before the impact.

    /// What was hit: the object of the other body, or of the other collider where that is scenery.
    Object& object() const { return body ? body->object() : collider->object(); }
    bool hasTag(std::string_view tag) const { return object().hasTag(tag); }
};

} // namespace korvanta::inline physics
