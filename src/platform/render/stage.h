#pragma once

#include "platform/render/frustum.h"
#include "platform/render/lighting.h"
#include "platform/scene/object.h"
#include "platform/scene/system.h"

#include <map>

namespace korvanta::inline render {

class Camera;
class Drawable;
class Light;

/// Drawables that are culled together.
struct StageCell {
    std::vector<Drawable*> members;
    Bounds bounds;
};

/// A point of the ground.
struct GroundPoint {
    Vec3 position;
    Vec3 normal = axis::up;
};

/// Everything of a world that takes part in its picture. It knows nothing of the graphics library.
class Stage final : public System {
public:
    explicit Stage(World& world);

    // The running ones.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<WindZone*> winds;
    std::vector<FogOverride*> hazes;

    /// Finds what lies below a point, on `layers` and within `reach`, for shadows and lamp beams; `asker` is the object
    /// that wants to know. The physics sets it.
    std::function<std::optional<GroundPoint>(Vec3 from, float reach, LayerMask layers, Object& asker)> findGround;

    Lighting& lighting();
    Vec3 wind() const;
    /// The scene's fog, as the last running override changes it.
    Fog fog();

    void add(Drawable& drawable);
    void remove(Drawable& drawable);
    /// The static drawables of every neighbourhood that the frustum touches, and all the others.
    std::vector<Drawable*> near(const Frustum& frustum);
    std::vector<Drawable*> all();
    /// Changes whenever a static drawable comes, goes or moves.
    unsigned sceneryRevision() const { return revision; }

private:
    static void put(Drawable& drawable, StageCell& cell);
    static void take(Drawable& drawable);
    void fileNewcomers();

    World& home;
    Lighting air;
    int airOfScene = -1;
    StageCell moving, newcomers;
    std::map<std::pair<int, int>, StageCell> cells;
    unsigned revision = 0;
};

} // namespace korvanta::inline render
