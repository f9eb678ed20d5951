/*
 * Makes one template for each fleet number in the list; running a template builds that car on a
 * given root, with its body, four wheels, trigger box and race record. Meshes and materials are
 * built on first use and kept by fleet number, so cars of the same number share them and a change
 * to such a material shows on all of them. As built, a car is kinematic and its box is only a
 * trigger, so it neither falls nor blocks the way.
 */
#include "content/races/race_opponents.h"

#include "common/tags.h"
#include "content/garage/car_parts.h"
#include "content/models/cars/fleet.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/light_effects.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"

#include <map>

namespace korvanta::content::races {

namespace {

/// The fleet's cars that race: a saloon, a hatchback, a coupe, a supercar and an estate.
constexpr int opponentNumbers[] = {2, 5, 0, 6, 1};
constexpr float farDistance = 45; ///< Metres, beyond which the simpler body and wheels are drawn.

struct Looks {
    MaterialPtr paint, glass, trim, chrome, rim, tyre;
};

// The number alone is the key: `paint` counts only on the first call for a number, and later calls
// get the materials already made. This holds together because the caller passes the paint of that
// number's own spec.
const Looks& looksOf(int number, Color paint) {
    static std::map<int, Looks> made;
    auto found = made.find(number);
    if (found == made.end()) {
        Looks looks{.paint = glossyMaterial(paint, 0.85f, 0.25f),
                    .glass = glossyMaterial(rgb(0x0f151d, 0.86f), 1, 0.3f),
                    .trim = glossyMaterial(rgb(0x22262c), 0.3f),
                    .chrome = glossyMaterial(rgb(0xd8dde4), 0.9f, 0.8f),
                    .rim = glossyMaterial(colors::white, 0.8f, 0.7f),
                    .tyre = glossyMaterial(colors::white, 0.1f)};
        looks.rim->setTexture(property::texture, carParts::rims()[0]);
        looks.tyre->setTexture(property::texture, carParts::tyres()[0]);
        found = made.emplace(number, looks).first;
    }
    return found->second;
}

void buildOpponent(Object& root, int number) {
    const CarSpec& spec = fleetSpec(number);
    static std::map<int, CarMeshes> built;
    auto found = built.find(number);
    if (found == built.end()) found = built.emplace(number, buildCarMeshes(spec)).first;
    const CarMeshes& meshes = found->second;
    const Looks& looks = looksOf(number, spec.paint);
    const CarShape& c = spec.shape;

    root.setTag(tags::opponent);
    auto& body = root.add<Body>();
    body.mass = spec.mass;
    body.kinematic = true; // Until a driver takes its wheel it waits on the grid.
    Object& shell = root.addChild("Body");
    auto& paintwork =
        shell.add<MeshRenderer>(meshes.body, List<MaterialPtr>{looks.paint, looks.glass, looks.trim, looks.chrome});
    paintwork.farMeshes = {{farDistance, meshes.farBody}};
    Object& wheels = root.addChild("Wheels");
    // Sets the wheel's outer face 4 cm inside the body's side: a car 1.8 m wide on 0.2 m wheels
    // gives 0.9 - 0.1 - 0.04 = 0.76.
    const float x = c.width / 2 - c.wheelWidth / 2 - 0.04f;
    // Odd indices are on the right and the first two are at the front, so the order is front left,
    // front right, rear left, rear right.
    for (int i = 0; i < 4; ++i) {
        const bool right = i % 2 == 1;
        const float z = i < 2 ? c.wheelbase / 2 : -c.wheelbase / 2;
        Object& wheel = wheels.addChild(i < 2 ? "Front" : "Rear", {right ? x : -x, c.wheelRadius, z});
        auto& shown = wheel.add<MeshRenderer>(right ? meshes.wheelRight : meshes.wheelLeft,
                                              List<MaterialPtr>{looks.tyre, looks.rim});
        shown.farMeshes = {{farDistance, meshes.farWheel}};
    }
    // The box runs from 6 cm above the sill to the roof. Its centre is measured from the rear end,
    // since the body need not be centred on the root along Z.
    const float back = rearEnd(c), low = c.sill + 0.06f;
    // Without a driver of its own it must not wall the grid off for the player coming round: it is felt, not hit.
    root.addChild("Collider")
        .add<BoxCollider>(Vec3{c.width - 0.06f, c.roof - low, c.length - 0.1f},
                          Vec3{0, (low + c.roof) / 2, back + c.length / 2})
        .setTrigger();
    root.add<BlobShadow>(Vec2{c.width + 0.2f, c.length + 0.2f});
    auto& stats = root.add<racing::Kelvaro::Statistics>();
    stats.racerDetails.vehicleName = spec.title;
    root.add<racing::Kelvaro::ProgressTracker>();
    root.add<racing::distroyrace_cars>();
}

} // namespace

List<Template> opponentCars() {
    List<Template> cars;
    // The number is captured by value, because the template's function outlives this loop.
    for (const int number : opponentNumbers)
        cars.push_back({"Opponent " + std::to_string(number), [number](Object& root) { buildOpponent(root, number); }});
    return cars;
}

} // namespace korvanta::content::races
