#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace korvanta::inline physics {

inline constexpr Vec3 gravity{0, -9.81f, 0};

/// Casts pass through this layer unless they ask for it.
inline constexpr int ignoreCastsLayer = 2;
inline constexpr LayerMask defaultCastLayers = ~layerBit(ignoreCastsLayer);

enum class Triggers { Hit, Ignore };

/// Which colliders a cast or an overlap sees.
struct CastFilter {
    LayerMask layers = defaultCastLayers;
    Triggers triggers = Triggers::Hit;
};

/// Where a cast met a collider.
struct Hit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Vec2 uv; ///< For a ray on the triangles of a mesh collider.

    Object& object() const { return collider->object(); }
};

/// The world's bodies and colliders: steps them, and answers casts from where the objects are at that moment.
/// A cast ignores a collider that it starts inside, and a ray ignores the backs of triangles.
class Physics final : public System {
public:
    explicit Physics(World& world);
    ~Physics() override;

    static Physics& of(World& world) { return world.system<Physics>(); }

    /// The direction may have any length.
    std::optional<Hit> castRay(const Ray& ray, float maxDistance = INFINITY, CastFilter filter = {});
    /// One hit for each collider on the way, nearest first.
    List<Hit> castRayThrough(const Ray& ray, float maxDistance = INFINITY, CastFilter filter = {});
    std::optional<Hit> castLine(Vec3 from, Vec3 to, CastFilter filter = {});
    std::optional<Hit> castSphere(const Ray& ray, float radius, float maxDistance = INFINITY, CastFilter filter = {});

    // Overlaps answer in creation order.

    List<Ref<Collider>> overlapSphere(Vec3 center, float radius, CastFilter filter = {});
    List<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {}, CastFilter filter = {});

    /// Whether the colliders of two layers meet, as solids and as triggers. All do at first.
    void setLayersCollide(int first, int second, bool collide);
    bool layersCollide(int first, int second) const;

private:
    friend class sim::Simulation;

    void handleInput() override;
    void simulate() override;
    void afterFixedSteps() override;

    std::unique_ptr<sim::Simulation> simulation;
};

} // namespace korvanta::inline physics
