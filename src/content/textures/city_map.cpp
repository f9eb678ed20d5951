/*
 * Draws the street plan from above as one square picture, in layers from the ground up, so that a
 * later layer covers what lies beneath it. The painter walks the plan's parts in turn, and its
 * helpers turn ground rectangles into pixel rectangles. Painting and callers both take the shown
 * ground from cityMapArea, which keeps positions on the map in step with the picture. The first
 * request paints it, and later ones get the same texture.
 */
#include "content/textures/city_map.h"

#include "content/palette.h"
#include "content/tables/street_plan.h"
#include "content/textures/painter.h"

namespace korvanta::content {

namespace {

using namespace city;

constexpr int mapPixels = 1024;
constexpr float seaShown = 60;

class MapPainter {
public:
    TexturePtr paint() {
        p.rect({}, p.size()).fill(palette::grass.shaded(0.9f));
        area(plan.water, palette::water);
        // The ring road's outer pavement, and the quay between it and the sea.
        const float e = plan.bounds.max.x, ring = plan.ringKerb();
        const float pavement = ring + specOf(RoadKind::Ring).pavement;
        area({Vec2{-pavement}, Vec2{pavement}}, palette::pavement);
        area({Vec2{-e}, {e, -pavement}}, palette::concrete);
        // Streets between the blocks are not drawn one by one: they are this asphalt where no
        // block covers it, so the blocks must come after.
        area({Vec2{-ring}, Vec2{ring}}, palette::asphalt.shaded(1.15f));
        for (const Block& block : plan.blocks) {
            area(block.kerb, palette::pavement);
            area(block.lot, lotColor(block.use));
        }
        for (const Building& building : plan.buildings) area(building.footprint, buildingColor(building));
        for (const Crossing& crossing : plan.crossings) {
            const Vec2 along{-crossing.across.y, crossing.across.x};
            // Half the size of the box: across (1, 0), length 10 and width 4 give (5, 2).
            const Vec2 half =
                glm::abs(crossing.across) * (crossing.length / 2) + glm::abs(along) * (crossing.width / 2);
            area({crossing.center - half, crossing.center + half}, palette::roadWhite.withAlpha(0.7f));
        }
        for (const Edge& edge : plan.edges)
            p.line({pixel(edge.from), pixel(edge.to)})
                .stroke(edge.railing ? palette::paint::white : palette::concreteDark, 3);
        return p.texture(TextureWrap::Clamp);
    }

private:
    static Color lotColor(Use use) {
        switch (use) {
        case Use::Park: return palette::grass;
        case Use::Houses: return palette::grass.shaded(1.08f);
        case Use::Harbour: return palette::concrete;
        default: return palette::pavement.shaded(0.95f);
        }
    }

    static Color buildingColor(const Building& building) {
        switch (building.kind) {
        case BuildingKind::Tower: return palette::glass.shaded(0.8f);
        case BuildingKind::House: return palette::roofs[building.look % palette::roofs.size()];
        case BuildingKind::Shed: return palette::paint::orange;
        // Three neighbouring looks share a wall colour: 6, 7 and 8 all give 2, wrapped by the
        // palette's size.
        default: return palette::walls[(building.look / 3) % palette::walls.size()].shaded(0.85f);
        }
    }

    // With bounds from -452 to 452 the map shows -512 to 512: ground (0, 0) lands on pixel (512,
    // 512), and (-512, 512) on (0, 0), since rows count downwards.
    Vec2 pixel(Vec2 ground) const {
        const Rect shown = cityMapArea();
        return Vec2{(ground.x - shown.min.x) / shown.size().x, (shown.max.y - ground.y) / shown.size().y} *
               float(mapPixels);
    }

    void area(const Rect& ground, Color color) {
        // The flip swaps the rows of the two corners, so the top left one is found anew.
        const Vec2 a = pixel(ground.min), b = pixel(ground.max);
        p.rect(glm::min(a, b), glm::abs(b - a)).fill(color);
    }

    const StreetPlan& plan = cityPlan();
    Painter p{Int2{mapPixels}};
};

} // namespace

Rect cityMapArea() {
    const Rect bounds = cityPlan().bounds;
    return {bounds.min - Vec2{seaShown}, bounds.max + Vec2{seaShown}};
}

const TexturePtr& cityMap() {
    static const TexturePtr texture = MapPainter().paint();
    return texture;
}

} // namespace korvanta::content
