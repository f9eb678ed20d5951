// Piles of crates and oil drums before the harbour's sheds and on the plazas.
#include "content/templates/breakable_props.h"
#include "content/scenes/city.h"
#include "content/tables/street_plan.h"
#include "platform/core/random.h"
#include "platform/scene/world.h"

namespace korvanta::content {

namespace {

using namespace city;

/// Two or three crates side by side, a little askew, and a drum or two beside them.
void addPile(Object& parent, Vec2 at, float yaw, Random& random) {
    const float y = cityPlan().kerbHeight;
    const Quat facing = fromEuler(0, yaw, 0);
    const auto spot = [&](Vec2 offset) { return Vec3{at.x, y, at.y} + facing * Vec3{offset.x, 0, offset.y}; };
    const int crates = random.range(2, 4);
    for (int i = 0; i < crates; ++i)
        parent.world().instantiate(crateTemplate(),
                                   {.position = spot({float(i) * (crateSide + 0.1f), random.range(-0.15f, 0.15f)}),
                                    .rotation = fromEuler(0, yaw + random.range(-12.f, 12.f), 0),
                                    .parent = parent});
    const int drums = random.range(1, 3);
    for (int i = 0; i < drums; ++i)
        parent.world().instantiate(
            drumTemplate(random.range(0, 3)),
            {.position = spot({float(crates) * (crateSide + 0.1f) + 0.3f + 0.7f * float(i), 0.6f}), .parent = parent});
}

} // namespace

void addBreakableProps(Object& city) {
    Object& props = city.addChild("Breakable props");
    const StreetPlan& plan = cityPlan();
    Random random(47);
    for (const Block& block : plan.blocks) {
        if (block.use == Use::Harbour) {
            // Behind each shed along the yard's north side, by the lane that runs past the container rows.
            for (const Building& shed : plan.buildings)
                if (shed.kind == BuildingKind::Shed && block.lot.contains(shed.footprint.center()))
                    addPile(props, {shed.footprint.min.x + 5, shed.footprint.min.y - 1.6f}, random.range(-8.f, 8.f),
                            random);
        } else if (block.use == Use::Towers) {
            // On the plaza, between its two southern benches.
            addPile(props, block.lot.center() + Vec2{-1.4f, -6.5f}, 0, random);
        }
    }
}

} // namespace korvanta::content
