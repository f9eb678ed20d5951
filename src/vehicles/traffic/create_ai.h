#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta::vehicles {

class AIContoller;
class AIVehicle;
class Node;

/// Keeps traffic cars, and people on foot, appearing around itself, out of the camera's view, up to the registry's
/// limits. Once it has made all the cars that it may, it brings those that are far behind or stuck back into the ring.
class CreateAI final : public Behaviour {
public:
    /// Cars appear at nodes this many metres away, between the two.
    static constexpr float nearestSpawn = 200, farthestSpawn = 250, searchRadius = 300;
    /// A car that has moved less than `stuckDistance` metres in `stuckTime` seconds, other than at a light, is stuck.
    static constexpr float stuckTime = 12, stuckDistance = 2;
    /// A car farther than this from the spawner is far behind. A stuck one farther than `outOfNotice` is taken away
    /// even while a camera sees it, so far that it is not missed.
    static constexpr float farBehind = 320, outOfNotice = 30;

    LayerMask nodeMask = ~LayerMask{0}; ///< Where nodes are looked for.
    float InstantiateTime = 2;          ///< Seconds between spawns.
    float vehicleTimer = 0, humanTimer = 0;
    bool createVehicles = true, createHumans = true;
    Ref<AIContoller> AICScript;
    Ref<Object> AiVehicleCreated; ///< The last car made.
    /// The traffic cars, each carrying the number of the drivable car that takes its place.
    List<Template> vehiclesPrefabs;
    float offsetDistance = 25; ///< Metres that must be free of cars round a spawn node.
    int randomWay = 0;
    Ref<Object> holder; ///< What the cars are made under; none makes them roots.

    /// Makes a traffic car at the node, unless another car is near it or the limit has been reached.
    void InstantiateVehicle(Node& node);
    /// Makes a person from the template somewhere near, on the walkable ground.
    void CeateAIHuman(const Template& person);

private:
    /// What it remembers of a car that it made, to tell when it is stuck.
    struct Made {
        Ref<AIVehicle> car;
        Vec3 at;
        float still = 0; ///< Seconds within `stuckDistance` of `at`.
    };

    void awake() override;
    void update() override;

    void spawnCars();
    /// The nodes of the ring that no camera sees, in the order that the search found them.
    List<Ref<Node>> unseenSpawnNodes();
    bool carNear(Vec3 point) const;
    /// Puts the car on the node, facing along its way, with its driver set to follow it from there.
    void placeOnNode(Object& car, Node& node);
    void watchCars(float dt);

    List<Made> made;
};

} // namespace korvanta::vehicles
