/*
 * Keeps the drawables of a world in cells, so that a camera can pass over whole neighbourhoods of
 * static ones. Static drawables wait among the newcomers until a query files them by their bounds,
 * while the others stay in one list that every query returns. Each drawable stores its cell and
 * index, which put and take keep true.
 */
#include "platform/render/stage.h"

#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace korvanta::inline render {

namespace {

constexpr float cellSize = 128;

} // namespace

Stage::Stage(World& world) : home(world) { world.system<Graphics>(); }

Lighting& Stage::lighting() {
    // A new scene starts from default lighting; the exchange makes the reset happen once per
    // change.
    if (const int scene = home.scenes().changeCount(); std::exchange(airOfScene, scene) != scene) air = {};
    return air;
}

Vec3 Stage::wind() const {
    Vec3 sum;
    for (const WindZone* zone : winds) sum += zone->velocity();
    return sum;
}

Fog Stage::fog() {
    Fog haze = lighting().fog;
    if (hazes.empty()) return haze;
    const FogOverride& last = *hazes.back();
    // Whether fog is enabled remains the scene's choice.
    haze.color = last.color;
    haze.start = last.start;
    haze.end = last.end;
    return haze;
}

void Stage::put(Drawable& drawable, StageCell& cell) {
    *drawable.place = {&cell, cell.members.size()};
    cell.members.push_back(&drawable);
}

void Stage::take(Drawable& drawable) {
    const auto [cell, index] = std::exchange(*drawable.place, {});
    if (!cell) return;
    // The last member fills the gap, so removal needs no search, but the order of members changes.
    if (Drawable* last = cell->members.back(); last != &drawable) {
        cell->members[index] = last;
        last->place->index = index;
    }
    cell->members.pop_back();
    if (cell->members.empty()) cell->bounds = {};
}

void Stage::add(Drawable& drawable) {
    put(drawable, drawable.isStatic() ? newcomers : moving);
    if (drawable.isStatic()) ++revision;
}

void Stage::remove(Drawable& drawable) {
    take(drawable);
    if (drawable.isStatic()) ++revision;
}

// Not as they are added: their meshes and poses are often set afterwards.
void Stage::fileNewcomers() {
    // Runs over a copy, because take and put change the list. Drawables with empty bounds keep
    // waiting and are tried again at the next query.
    for (Drawable* drawable : std::vector(newcomers.members)) {
        const Bounds box = drawable->bounds();
        if (box.empty()) continue;
        // Cells are centred on multiples of 128: x = 60 falls in cell 0 and x = 70 in cell 1.
        StageCell& cell = cells[{roundToInt(box.center().x / cellSize), roundToInt(box.center().z / cellSize)}];
        take(*drawable);
        put(*drawable, cell);
        cell.bounds.include(box);
    }
}

std::vector<Drawable*> Stage::near(const Frustum& frustum) {
    fileNewcomers();
    std::vector<Drawable*> found = moving.members;
    for (const auto& [key, cell] : cells)
        if (frustum.touches(cell.bounds)) found.insert(found.end(), cell.members.begin(), cell.members.end());
    return found;
}

std::vector<Drawable*> Stage::all() {
    return near(Frustum(composeMatrix({}, {}, Vec3{0}))); // This frustum is endless.
}

} // namespace korvanta::inline render
