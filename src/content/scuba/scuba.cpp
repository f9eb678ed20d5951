/*
 * Builds the dive level: sea, boat, diver, a course of rings with a chest at its end, sharks, fish
 * and the HUD; it also sets up the marker in the open world that offers the dive. buildScuba runs
 * the builders in an order that matters, since the rules component sits on the diver and is then
 * filled with the course's effects and the clock's text. The pieces are fitted to each other by
 * shared numbers: the water level, the seabed height and the ring path.
 */
#include "content/scuba/scuba.h"

#include "content/clips/human_pose.h"
#include "content/environment/environment_art.h"
#include "content/missions/mission_props.h"
#include "content/models/mesh_builder.h"
#include "content/models/people/human_skeleton.h"
#include "content/models/people/person.h"
#include "content/palette.h"
#include "content/screens/layers.h"
#include "content/screens/theme.h"
#include "content/tables/street_plan.h"
#include "missions/mission_marker.h"
#include "openworld/environment/scenery_motion.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_attachment.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/particles.h"
#include "platform/ui/canvas.h"
#include "scuba/diver.h"

namespace korvanta::content {

using namespace korvanta::scuba;
namespace style = ui::style;

namespace {

// World heights in metres, so the water is 28 deep. The ring path keeps between -6 and -10, which
// is 6 to 10 above the level of the sand.
constexpr float waterLevel = 12, seabed = -16;
constexpr Color sand = rgb(0xe9d7a6), rock = rgb(0x7d8791), darkRock = rgb(0x5c6670), kelp = rgb(0x3f9a55),
                coral = rgb(0xf07a5a), coralPink = rgb(0xf2a7c3), hull = rgb(0xf4f6f8), stripe = rgb(0x1f6fb5),
                deck = rgb(0xb98a5c), sharkGrey = rgb(0x7b8a99), gold = rgb(0xf6c945), ringColor = rgb(0xffb020),
                deepWater = rgb(0x1a6e94);

/// The way the rings lead, at the depth at which they float: out from the boat, round the reef and back.
const std::vector<Vec3>& ringPath() {
    // Eight points make seven rings, because the last point is where the chest goes. The list is
    // static since callers get a reference to it.
    static const std::vector<Vec3> path{{0, -6, 14},   {2, -8, 26},  {8, -9, 37},  {16, -10, 45},
                                        {25, -10, 50}, {34, -9, 54}, {42, -8, 62}, {46, -8, 73}};
    return path;
}

// The diver
// -------------------------------------------------------------------------------------------------------------

StateMachine diverMachine() {
    // On the boat he stands at ease. In the water, waiting, he lies along it as a diver hovers, hands before his chest
    // and the fins slowly beating; swimming, he stretches out, arms ahead, in a flutter kick.
    const ClipPtr stand = share(poseClip("On board", {{0, {}}}));
    // The sine makes one full turn per clip, so the last pose meets the first and the loop shows
    // no jump. The feet take it with opposite signs: at its peak the left foot is at 0.16 and the
    // right at 0.04.
    const ClipPtr hover = share(poseClip("Hover", 2.4f, Playing::Looped, [](float phase) {
        const float s = std::sin(phase * 2 * pi);
        const ArmPose folded{.swing = 70, .spread = 20, .bend = 100, .twist = 30};
        return HumanPose{.head = {-50, 0, 0},
                         .leftArm = folded,
                         .rightArm = folded,
                         .leftFoot = {.at = {0, 0.1f + 0.06f * s, -0.05f}, .pitch = -35},
                         .rightFoot = {.at = {0, 0.1f - 0.06f * s, -0.05f}, .pitch = -35},
                         .tumble = {72, 0, 0}};
    }));
    // Three times as quick as the hover, 0.8 s against 2.4, with a wider kick. The head bends back
    // against the tumble so that he looks ahead, not down at the sand.
    const ClipPtr swim = share(poseClip("Swim", 0.8f, Playing::Looped, [](float phase) {
        const float s = std::sin(phase * 2 * pi);
        // The arms reach ahead of the head, so that even from behind he reads as swimming.
        return HumanPose{.head = {-60, 0, 0},
                         .leftArm = {.swing = 155 + 6 * s, .spread = 18, .bend = 15},
                         .rightArm = {.swing = 155 - 6 * s, .spread = 18, .bend = 15},
                         .leftFoot = {.at = {0, 0.12f + 0.16f * s, -0.05f}, .pitch = -40},
                         .rightFoot = {.at = {0, 0.12f - 0.16f * s, -0.05f}, .pitch = -40},
                         .tumble = {84, 0, 0}};
    }));
    // The arms go up first, by 0.4 s, and only then does the body tip over, by 1.2 s. The last key
    // repeats the arms because a pose leaves what it does not name at its default, and they would
    // sink during the fall.
    const ClipPtr dive = share(poseClip(
        "Dive",
        {{0, {}},
         {0.4f, {.leftArm = {.swing = 170, .spread = 5}, .rightArm = {.swing = 170, .spread = 5}}},
         {1.2f,
          {.leftArm = {.swing = 170, .spread = 5}, .rightArm = {.swing = 170, .spread = 5}, .tumble = {90, 0, 0}}}}));
    StateMachine machine;
    machine.parameters = {{"Forward", StateMachine::Kind::Float}, {"Dive", StateMachine::Kind::Trigger}};
    StateMachine::Layer base;
    base.states.push_back({"On board", stand});
    // Forward blends between the two clips, 0 for hovering and 1 for a full swim, so slow movement
    // shows a mixture.
    base.states.push_back({"Swimming", Motion("Forward", {{0, hover}, {1, swim}})});
    // The way on to Swimming has no condition, so a dive flows into swimming without a second
    // trigger. On board has no way out of its own and is left through the Dive trigger below.
    base.states.push_back({"Dive", dive, {{"Swimming", {}, 0.4f, 1}}});
    base.fromAnyState = {{"Dive", {when::set("Dive")}, 0.2f}};
    machine.layers.push_back(std::move(base));
    return machine;
}

void addGear(Object& diver, Object& figure) {
    // Hangs one piece under the figure and ties it to a bone by name, so that it follows the
    // animation. The mesh is given in the piece's own space.
    const auto wear = [&](std::string_view name, bone::Index at, Vec3 offset, MeshPtr mesh, MaterialPtr look) {
        Object& piece = figure.addChild(name, offset);
        piece.add<MeshRenderer>(std::move(mesh), std::move(look));
        auto& hold = piece.add<BoneAttachment>();
        hold.figure = diver;
        hold.bone = bone::name(at);
    };
    MeshBuilder tank;
    tank.color(rgb(0xf2c230)).smooth().cylinder({0, -0.25f, 0}, {0, 0.22f, 0}, 0.09f, 12);
    // The spheres have the cylinder's radius, 0.09, and round off both its ends.
    tank.sphere({0, 0.22f, 0}, 0.09f, 10).sphere({0, -0.25f, 0}, 0.09f, 10);
    tank.flat().color(darkRock).cylinder({0, 0.3f, 0}, {0, 0.36f, 0}, 0.03f, 8);
    wear("Tank", bone::Chest, {0, 0.05f, -0.2f}, tank.build(), glossyMaterial(colors::white, 0.6f));
    MeshBuilder mask;
    mask.color(rgb(0x1d2530)).box({0, 0.07f, 0.1f}, {0.17f, 0.08f, 0.05f});
    // The frame's front face is at 0.125 and the lens reaches 0.131, so the glass stands just
    // proud of it and is not buried.
    mask.color(rgb(0x7fd8f0)).box({0, 0.07f, 0.126f}, {0.15f, 0.06f, 0.01f});
    wear("Mask", bone::Head, {}, mask.build(), glossyMaterial(colors::white, 0.8f));
    for (const float side : {-1.f, 1.f}) {
        // A foot pocket over the whole foot, and the blade on from the toes.
        MeshBuilder fin;
        fin.color(darkRock).bevelledBox({0, -0.03f, 0.06f}, {0.12f, 0.11f, 0.28f}, 0.02f);
        // The pocket ends at 0.20 and the blade starts at 0.15, an overlap of 0.05 that leaves no
        // gap at the toes.
        fin.color(rgb(0xf2c230)).box({0, -0.06f, 0.36f}, {0.17f, 0.025f, 0.42f});
        wear(side < 0 ? "Left fin" : "Right fin", bone::onSide(bone::LeftFoot, side), {}, fin.build(), litMaterial());
    }
}

Object& buildDiver(Scene& scene, Ref<Object>& cameraOut) {
    // At the end of the dive board off the bow, over open water.
    Object& diver = scene.create("Diver", {0, waterLevel + 0.9f, 6.4f});
    auto& body = diver.add<Body>();
    // Kinematic and without gravity: code moves him, and he neither falls off the board nor sinks.
    body.kinematic = true;
    body.useGravity = false;
    body.mass = 80;
    // Centred at 0.9 with a height of 1.8, so the object's origin is at his feet. His starting
    // height and the camera's aim count on that.
    diver.add<CapsuleCollider>(0.35f, 1.8f, Vec3{0, 0.9f, 0});
    Object& figure = diver.addChild("Figure");
    const Look suit{Sex::Male,
                    palette::skins[2],
                    palette::hair::black,
                    rgb(0x6B4426),
                    {{Slot::Hair, "SidePart"},
                     {Slot::Top, "Jacket_01", {palette::cloth::charcoal, palette::cloth::teal}},
                     {Slot::Trousers, "Jeans_Blue_01", {palette::cloth::charcoal, palette::cloth::charcoal}}}};
    addDressedBody(figure, suit);
    figure.add<Animator>(share(diverMachine()), humanSkeleton(Sex::Male)).posesOutOfSight = true;
    addGear(figure, figure);
    // The camera follows behind and above his shoulder, and turns with him; in the water it comes down to his depth.
    Object& eye = diver.addChild("Camera", {1.4f, 2.7f, -4.2f});
    eye.setTag(Camera::mainTag);
    eye.addWith<DiverCamera>([&](DiverCamera& follow) {
        follow.diver = diver;
        follow.waves = waterLevel;
        // Below the hull, which reaches 0.4 m under the water.
        follow.belowWaves = 0.8f;
        // Read back from where the camera was just placed, so the offset is written down in one
        // place only.
        follow.rest = eye.localPosition();
        // His middle, whether he stands on the boat or lies in the water.
        follow.aim = {0, 0.9f, 0};
    });
    eye.add<Camera>().fieldOfView = 60;
    eye.add<AudioListener>();
    cameraOut = eye;
    // Movement goes on the outer object, the one with the body, while the Animator sits on the
    // Figure child.
    diver.add<ThirdPersonCharacter1>();
    diver.add<ThirdPersonUserControl1>();
    return diver;
}

// The sea
// ---------------------------------------------------------------------------------------------------------------

/// A sandy floor with gentle dunes, and a reef of rocks, coral and kelp along the way.
void addSeabed(Scene& scene) {
    MeshBuilder bed;
    std::vector<Path> rows;
    // A grid with a point every 6 m, 26 by 26, whose waves rise and dip at most 0.8 around the
    // seabed level.
    for (int z = -30; z <= 120; z += 6) {
        Path row;
        for (int x = -60; x <= 90; x += 6)
            row.push_back(
                {float(x), seabed + 0.8f * std::sin(float(x) * 0.13f) * std::cos(float(z) * 0.11f), float(z)});
        rows.push_back(row);
    }
    bed.color(sand).smooth().sheet(rows).flat();
    // A fixed seed gives the same reef on each run. The numbers are drawn in order, so an extra
    // draw anywhere moves everything after it.
    Random random(4);
    for (int k = 0; k < 70; ++k) {
        const Vec3 at{random.range(-50.f, 80.f), seabed, random.range(-20.f, 110.f)};
        const float size = random.range(0.6f, 2.6f);
        // The centre lies at seabed level, so about half of each rock is buried and none seems to
        // float. Every third one is dark.
        bed.color(k % 3 ? rock : darkRock).ellipsoid(at, {size, size * 0.6f, size * 0.9f}, 7);
    }
    for (int k = 0; k < 90; ++k) {
        const Vec3 at{random.range(-40.f, 70.f), seabed, random.range(-10.f, 100.f)};
        // One plant in three is coral, the others kelp. Among the multiples of 3, odd and even
        // alternate, so k = 0 is pink, 3 is coral red and 6 is pink again.
        if (k % 3 == 0) {
            bed.color(k % 2 ? coral : coralPink);
            for (int arm = 0; arm < 4; ++arm) {
                const Vec3 tip =
                    at + Vec3{random.range(-0.6f, 0.6f), random.range(0.6f, 1.3f), random.range(-0.6f, 0.6f)};
                // Four arms spread from one foot, each closed by a small ball at its tip.
                bed.cone(at, tip, 0.14f, 0.05f, 5).sphere(tip, 0.08f, 5);
            }
        } else {
            // The blade is drawn through six points from the sand to its full height. Adding k to
            // the sine shifts the bend, so neighbours do not sway alike; the tallest reach -10,
            // the depth of the lowest rings.
            const float tall = random.range(2.f, 6.f);
            Path blade;
            for (int s = 0; s <= 5; ++s)
                blade.push_back(at + Vec3{0.3f * std::sin(float(s) + float(k)), tall * float(s) / 5, 0});
            bed.color(kelp).tube(blade, 0.07f, 4);
        }
    }
    scene.create("Seabed").add<MeshRenderer>(bed.build(), litMaterial());
    // The solid floor is a flat box whose top is exactly at the seabed level, so the dunes rise
    // above it or dip below it by up to 0.8. At 200 m each way it reaches past the drawn sand on
    // all sides.
    Object& floor = scene.create("Sand", {0, seabed - 0.5f, 45});
    floor.add<BoxCollider>(Vec3{200, 1, 200});
}

/// The caustics rippling over the sand, the surface from above and from below, and bubbles rising over the reef.
void addWater(Scene& scene) {
    // Light focused by the waves, rippling over the sand.
    auto& light = scene.create("Caustics", {15, seabed + 0.9f, 45}).add<MeshRenderer>();
    // The sheet floats 0.9 above the seabed level and the highest dune reaches 0.8, so the sand
    // does not cut through it.
    light.mesh = MeshBuilder().panel({}, {160, 160}, axis::up).build();
    light.setMaterial(effectMaterial(Blend::Additive, environment::caustics()));
    light.material().setColor(rgb(0x7FD8F0, 0.35f));
    // One repeat of the pattern for every 6 m, close to 27 across the sheet. The material has to
    // be set before it can be tuned here.
    light.material().setTextureScale(property::texture, Vec2{160, 160} / 6.f);
    light.castsShadow = false;
    light.object().addWith<openworld::ScrollUV_Caustics>([](openworld::ScrollUV_Caustics& ripple) {
        ripple.horizontalScrollSpeed = 0.03f;
        ripple.verticalScrollSpeed = 0.02f;
    });

    // The surface: waves seen from the boat, and bright water seen from below.
    MeshBuilder top;
    top.color(rgb(0x2a8fc0)).panel({15, waterLevel, 45}, {400, 400}, axis::up);
    auto& water = scene.create("Sea").add<MeshRenderer>(top.build(), glossyMaterial(colors::white, 0.9f));
    water.castsShadow = false;
    auto& under = scene.create("Surface from below", {15, waterLevel - 0.05f, 45}).add<MeshRenderer>();
    // Faces down and lies 5 cm below the sea's own sheet, so the two do not flicker through each
    // other and each side has its own look.
    under.mesh = MeshBuilder().panel({}, {400, 400}, -axis::up).build();
    under.setMaterial(effectMaterial());
    under.material().setColor(rgb(0x74CBE8, 0.9f));
    // Left out of the fog, which would otherwise dull the bright surface as he looks up from the
    // depth.
    under.material().fogged = false;

    // Bubbles rising all over the reef.
    Object& bubbles = scene.create("Bubbles", {15, seabed, 45}, fromEuler(-90, 0, 0));
    auto& rising = bubbles.add<ParticleSystem>();
    rising.shape = EmitterShape::Box;
    rising.box = {80, 80, 0.2f};
    rising.rate = 40;
    // At their starting speed the bubbles climb at most 1.6 times 7, or 11.2 m, and so vanish well
    // below the surface. With 40 a second, around 220 are alive at once.
    rising.lifetime = {4, 7};
    rising.startSpeed = {0.8f, 1.6f};
    rising.startSize = {0.05f, 0.14f};
    rising.startColor = rgb(0xE8FBFF, 0.7f);
}

void buildSea(Scene& scene) {
    World& world = scene.world();
    lightingOf(world).sky = skyMaterial({.cloudCover = 0.3f});
    // The fog is set up but switched off here, so the view from the boat is clear; its colour and
    // range are ready for the dive.
    lightingOf(world).fog = {false, deepWater, 1, 48};
    scene.create("Sun", {}, fromEuler(55, 140, 0)).add<Light>(LightKind::Sun, palette::sunlight);

    addSeabed(scene);
    addWater(scene);

    // Where the reef ends: the clock stops for good.
    for (const auto& [at, size] : {std::pair{Vec3{15, -2, -28}, Vec3{200, 40, 1}},
                                   {Vec3{15, -2, 118}, Vec3{200, 40, 1}},
                                   {Vec3{-58, -2, 45}, Vec3{1, 40, 200}},
                                   {Vec3{88, -2, 45}, Vec3{1, 40, 200}}}) {
        // The four walls stand 2 m inside the rim of the drawn sand, so he meets them before he
        // can pass its end. They reach from -22 to 18, from below the sand to above the water. As
        // triggers they report him but do not stop him.
        Object& edge = scene.create("Border", at);
        edge.setTag(tags::border);
        edge.add<BoxCollider>(size).setTrigger();
    }
}

void buildBoat(Scene& scene) {
    MeshBuilder boat;
    // A small dive boat: a pointed hull with a stripe, a deck and a cabin.
    const Path outline{{-1.6f, 0, -4}, {1.6f, 0, -4}, {1.7f, 0, 1.5f}, {0, 0, 4.5f}, {-1.7f, 0, 1.5f}};
    boat.color(hull).extrude(outline, {0, 1.2f, 0});
    // The same outline, scaled up by 2 percent, makes the stripe stand out from the hull instead
    // of sharing its surface.
    boat.color(stripe).at({0, 0.85f, 0}, {}, {1.02f, 1, 1.02f});
    boat.extrude(outline, {0, 0.15f, 0});
    // Resets the offset and scale used for the stripe; without this the deck and cabin would be
    // raised and widened too.
    boat.at({});
    boat.color(deck).box({0, 1.22f, 0}, {3, 0.05f, 7});
    // The dive board, out over the bow.
    boat.box({0, 1.27f, 5.3f}, {0.6f, 0.06f, 2.6f});
    boat.color(hull).box({0, 2, -2.2f}, {2.4f, 1.5f, 2});
    // The cabin's front wall is at -1.2, and the window begins right there and stands 0.02 out
    // from it.
    boat.color(rgb(0x7fd8f0)).box({0, 2.3f, -1.19f}, {2, 0.6f, 0.02f});
    // Sunk by 0.4, the boat shows 0.8 of its 1.2 m hull. The top of the dive board, 1.3 above the
    // keel, comes to 0.9 above the water, which is the height at which the diver is placed.
    scene.create("Boat", {0, waterLevel - 0.4f, 0})
        .add<MeshRenderer>(boat.build(), glossyMaterial(colors::white, 0.5f));
}

MeshPtr ringMesh() {
    MeshBuilder ring;
    Path loop;
    // Runs to 24 inclusive so that the last point falls on the first and closes the ring; the tube
    // needs no caps there.
    for (int k = 0; k <= 24; ++k) {
        const float a = float(k) / 24 * 2 * pi;
        loop.push_back({std::cos(a) * 1.8f, std::sin(a) * 1.8f, 0});
    }
    ring.color(ringColor).smooth().tube(loop, 0.14f, 8, Caps::None);
    return ring.build();
}

void buildCourse(Scene& scene, PlayerScuba& rules) {
    // One mesh and one material serve all the rings.
    const MeshPtr ring = ringMesh();
    const MaterialPtr glow = glossyMaterial(colors::white, 0.6f);
    const std::vector<Vec3>& path = ringPath();
    Object& course = scene.create("Course");
    // Stops one short of the end: each ring needs a next point to face, and the last point belongs
    // to the chest.
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        // Only the heading is taken, so rings stay upright where the path climbs or sinks. The
        // first step, {2, -2, 12}, gives a turn of about 9.5 degrees.
        const Vec3 ahead = path[k + 1] - path[k];
        Object& gate = course.addChild("Ring " + std::to_string(k + 1), path[k],
                                       fromEuler(0, toDegrees(std::atan2(ahead.x, ahead.z)), 0));
        gate.setTag(tags::checkpoint);
        gate.add<MeshRenderer>(ring, glow);
        // The square's sides fall just inside the ring's opening, 1.6 against 1.66 from the
        // centre, though its corners reach beyond the tube.
        gate.add<BoxCollider>(Vec3{3.2f, 3.2f, 0.6f}).setTrigger();
        // Coins along the way to the next ring.
        for (int c = 1; c <= 3; ++c) {
            // Coins lie at a quarter, half and three quarters of the way, 1 m below the line.
            // After the first ring the nearest is at {0.5, -7.5, 17}.
            Object& coin = scene.world().instantiate(
                coinTemplate(), {.position = path[k] + ahead * (float(c) / 4) - Vec3{0, 1, 0}, .parent = course});
            coin.setTag(tags::coins);
        }
    }
    // The end of the way: a chest on the sand that opens as he reaches it.
    Object& chest = scene.create("Treasure", path.back() + Vec3{0, 0, 0});
    MeshBuilder box;
    box.color(rgb(0x8a5a33)).box({0, -0.4f, 0}, {1.8f, 0.8f, 1.1f});
    box.color(gold).box({0, -0.4f, 0.56f}, {0.3f, 0.3f, 0.02f});
    chest.add<MeshRenderer>(box.build(), glossyMaterial(colors::white, 0.5f));
    // The lid's origin is on the chest's back edge and its mesh is drawn 0.55 forward of it, so
    // that a turn swings it open as on a hinge.
    Object& lid = chest.addChild("Lid", {0, 0, -0.55f});
    MeshBuilder top;
    top.color(rgb(0x9b6b43)).box({0, 0.15f, 0.55f}, {1.85f, 0.3f, 1.15f});
    top.color(gold).sphere({0, 0.05f, 0.55f}, 0.45f, 10);
    lid.add<MeshRenderer>(top.build(), glossyMaterial(colors::white, 0.7f));
    auto& opening = chest.add<ClipPlayer>();
    // The clip finds its part by the name of the child, so renaming Lid means changing it here as
    // well.
    opening.clips = {share(Clip{"Open", 1.2f}.turn("Lid", {{0, {}}, {1.2f, {-75, 0, 0}}}))};
    // Switched off, so the chest stays shut until this player is enabled.
    opening.setEnabled(false);
    Object& finish = chest.addChild("Finish line");
    finish.setTag(tags::finish);
    finish.add<BoxCollider>(Vec3{5, 5, 3}).setTrigger();

    // Effects where a ring or a coin is passed.
    const auto sparkle = [&](std::string_view name, Color color) -> ParticleSystem& {
        auto& burst = scene.create(name).add<ParticleSystem>();
        burst.loops = false;
        burst.playsOnEnable = false;
        burst.rate = 0;
        burst.burst = 30;
        burst.shape = EmitterShape::Sphere;
        burst.radius = 0.6f;
        burst.startSpeed = {1, 3};
        burst.lifetime = {0.5f, 1};
        burst.startSize = {0.08f, 0.18f};
        burst.startColor = color;
        return burst;
    };
    rules.particles = sparkle("Ring sparkle", ringColor);
    rules.particles2 = sparkle("Coin sparkle", gold);
}

StateMachine sharkMachine() {
    StateMachine machine;
    machine.parameters = {{"Attack", StateMachine::Kind::Trigger}};
    StateMachine::Layer base;
    Clip cruise{"Cruise", 1.4f};
    cruise.loops = true;
    // The first and last keys are equal, so the tail's beat loops smoothly.
    cruise.turn("Tail", {{0, {0, -20, 0}}, {0.7f, {0, 20, 0}}, {1.4f, {0, -20, 0}}});
    Clip attack{"Attack", 0.9f};
    // The jaw is open by 0.25 s, stays open until 0.6 and is shut at 0.9, while the body lunges
    // 1.2 forward by 0.3 s and drifts back. Tail, Jaw and Body must match the names of the
    // children in buildSharks.
    attack.turn("Jaw", {{0, {}}, {0.25f, {35, 0, 0}}, {0.6f, {35, 0, 0}}, {0.9f, {}}});
    attack.move("Body", {{0, {}}, {0.3f, {0, 0, 1.2f}}, {0.9f, {}}});
    base.states.push_back({"Cruise", share(std::move(cruise))});
    // Returns to Cruise without a condition, so one trigger gives one bite.
    base.states.push_back({"Attack", share(std::move(attack)), {{"Cruise", {}, 0.2f, 1}}});
    base.fromAnyState = {{"Attack", {when::set("Attack")}, 0.1f}};
    machine.layers.push_back(std::move(base));
    return machine;
}

void buildSharks(Scene& scene) {
    // Both sharks share the machine, the meshes and the skin; what differs is where and how fast
    // they circle.
    const StateMachinePtr machine = share(sharkMachine());
    MeshBuilder body, tail, jaw;
    body.color(sharkGrey).smooth().ellipsoid({0, 0, 0}, {0.45f, 0.5f, 1.6f}, 12).flat();
    body.color(rgb(0xe8eef2)).ellipsoid({0, -0.18f, 0.2f}, {0.38f, 0.3f, 1.3f}, 10);
    body.color(sharkGrey).extrude({{0, 0.3f, -0.2f}, {0, 1.1f, -0.7f}, {0, 0.35f, 0.5f}}, {0.06f, 0, 0});
    body.extrude({{0.3f, -0.1f, 0.3f}, {1.1f, -0.5f, -0.2f}, {0.3f, -0.2f, 0.7f}}, {0, 0.05f, 0});
    // The right fin with x mirrored; a change to one needs the same change in the other.
    body.extrude({{-0.3f, -0.1f, 0.3f}, {-1.1f, -0.5f, -0.2f}, {-0.3f, -0.2f, 0.7f}}, {0, 0.05f, 0});
    body.color(colors::black).sphere({0.3f, 0.12f, 1.1f}, 0.05f, 6).sphere({-0.3f, 0.12f, 1.1f}, 0.05f, 6);
    tail.color(sharkGrey).extrude({{0, 0, 0}, {0, 0.9f, -0.8f}, {0, 0, -0.3f}, {0, -0.6f, -0.7f}}, {0.06f, 0, 0});
    jaw.color(rgb(0xe8eef2)).ellipsoid({0, -0.05f, 0.3f}, {0.3f, 0.1f, 0.45f}, 8);
    const MeshPtr bodyMesh = body.build(), tailMesh = tail.build(), jawMesh = jaw.build();
    const MaterialPtr skin = glossyMaterial(colors::white, 0.5f);
    for (const auto& [centre, radius, period] :
         {std::tuple{Vec3{14, -8, 34}, 9.f, 22.f}, {Vec3{34, -12, 60}, 11.f, 28.f}}) {
        Object& orbit = scene.create("Shark orbit", centre);
        // The shark hangs at the end of an arm as long as the radius, and turning the orbit object
        // carries it round. Its own Animator moves only parts below it, so circling and biting do
        // not disturb each other.
        Object& shark = orbit.addChild("Shark", {radius, 0, 0});
        Object& model = shark.addChild("Body");
        model.add<MeshRenderer>(bodyMesh, skin);
        model.addChild("Tail", {0, 0, -1.5f}).add<MeshRenderer>(tailMesh, skin);
        model.addChild("Jaw", {0, -0.15f, 1.0f}).add<MeshRenderer>(jawMesh, skin);
        shark.add<Animator>(machine);
        // Attached to the shark and not to its Body, so the trigger stays put during the lunge. It
        // reaches 3.7 ahead of the shark's centre and 0.7 behind it.
        Object& bite = shark.addChild("Bite", {0, 0, 1.5f});
        bite.setTag(tags::shark);
        bite.add<SphereCollider>(2.2f).setTrigger();
        auto& circling = orbit.add<ClipPlayer>();
        circling.playsWhenEnabled = true;
        Clip round{"Circle", period};
        round.loops = true;
        // The turn is negative because the shark sits on the +x side with its nose towards +z; a
        // positive one would drag it round tail first. Linear easing keeps the pace even across
        // the loop's seam, about 2.6 m/s for a radius of 9 in 22 s.
        round.turn("", {{0, {}}, {period, {0, -360, 0}}}, Ease::Linear);
        circling.clips = {share(std::move(round))};
    }
}

void addFish(MeshBuilder& fish, Vec3 at) {
    // Moves the builder's origin, so the shapes below are given around the fish itself. It stays
    // moved afterwards, which does no harm as the next fish sets its own.
    fish.at(at);
    fish.color(rgb(0xffb347)).smooth().ellipsoid({0, 0, 0}, {0.08f, 0.16f, 0.26f}, 8).flat();
    // Slightly wider than the body, 0.17 against 0.16, so the white band shows on both flanks.
    fish.color(rgb(0xffffff)).box({0, 0, 0.02f}, {0.17f, 0.2f, 0.05f});
    fish.color(rgb(0xffb347)).extrude({{0, 0, -0.22f}, {0, 0.14f, -0.4f}, {0, -0.14f, -0.4f}}, {0.02f, 0, 0});
}

void buildFish(Scene& scene) {
    const MaterialPtr scales = glossyMaterial(colors::white, 0.6f);
    Random random(9);
    for (int school = 0; school < 7; ++school) {
        // Heights run from -13 to -3. As fish lie within 1 m of their school's middle, the lowest
        // are still above the dunes.
        const Vec3 centre{random.range(-20.f, 60.f), random.range(seabed + 3, -3.f), random.range(5.f, 90.f)};
        Object& orbit = scene.create("School", centre);
        // A school is one mesh, which swims round as one.
        MeshBuilder swarm;
        for (int k = 0; k < 12; ++k)
            addFish(swarm, {random.range(-1.5f, 1.5f), random.range(-1.f, 1.f), random.range(-1.5f, 1.5f)});
        orbit.addChild("Swarm", {random.range(3.f, 7.f), 0, 0}).add<MeshRenderer>(swarm.build(), scales);
        auto& circling = orbit.add<ClipPlayer>();
        circling.playsWhenEnabled = true;
        const float period = random.range(12.f, 20.f);
        Clip round{"Circle", period};
        round.loops = true;
        // The same negative turn as for the sharks: the fish are modelled facing +z and swim nose
        // first.
        round.turn("", {{0, {}}, {period, {0, -360, 0}}}, Ease::Linear);
        circling.clips = {share(std::move(round))};
    }
}

void buildScreens(Scene& scene, player_up_down& controls, PlayerScuba& rules) {
    const auto canvas = ui::screen(scene, "Dive screens", layers::modeHud);
    const auto clock = ui::glassPanel(canvas, "Clock", 200).at(ui::at::top, {0, style::margin});
    const auto inside = ui::row(clock, "Time").spacing(style::smallGap);
    ui::icon(inside, icons::timer, 34).color(style::gold);
    // The rules keep hold of this text, so the clock can be changed while the dive runs.
    rules.timeText = Ref<ui::Text>(ui::label(inside, "03:20").textSize(32).font(Font::Bold));
    ui::roundButton(canvas, icons::home, "Home", 72)
        .at(ui::at::topLeft, {style::margin, style::margin})
        .onClick(controls, &player_up_down::Home);
    ui::joystick(canvas).at(ui::at::bottomLeft, {48, 48});
    // Rise stands above Sink: Sink ends 144 from the bottom and Rise begins at 176, which leaves
    // 32 between them.
    const auto rise = ui::roundButton(canvas, icons::up, "Rise", 96).at(ui::at::bottomRight, {48, 176}).key(Key::E);
    const auto sink = ui::roundButton(canvas, icons::down, "Sink", 96).at(ui::at::bottomRight, {48, 48}).key(Key::Q);
    // Rise and Sink are held down, so press and release are each connected; a click alone would
    // not tell how long the button is held.
    rise->onPress.connect(controls, &player_up_down::Onpressdown);
    rise->onRelease.connect(controls, &player_up_down::Onpressup);
    sink->onPress.connect(controls, &player_up_down::Ondown_down);
    sink->onRelease.connect(controls, &player_up_down::Ondownup);
    ui::button(canvas, icons::play, "Dive")
        .at(ui::at::bottomRight, {176, 48})
        .key(Key::Space)
        .onClick(controls, &player_up_down::dive);
}

} // namespace

void buildScuba(Scene& scene) {
    // Comes first because it sets the sky that the controls are given further down.
    buildSea(scene);
    buildBoat(scene);
    Ref<Object> camera;
    Object& diver = buildDiver(scene, camera);
    // Must exist before the course and the screens are built, as those store their effects and the
    // clock's text in it.
    auto& rules = diver.add<PlayerScuba>();
    // The countdown runs from the start.
    rules.timerIsRunning = true;
    auto& controls = scene.create("Dive controls").add<player_up_down>();
    controls.player = diver;
    // The Animator is on the Figure child, so it is looked up below the diver and not on him.
    controls.scuba = diver.getInChildren<Animator>();
    controls.material = lightingOf(scene.world()).sky;
    buildCourse(scene, rules);
    buildSharks(scene);
    buildFish(scene);
    buildScreens(scene, controls, rules);
}

void addScubaMarker(Scene& scene, openworld::openWorldManager& manager) {
    // The offer: not a dialog, so that the driver keeps his pedals and drives on to leave it.
    const auto canvas = ui::screen(scene, "Dive offer", layers::missionScreens);
    // Built once and hidden; the marker's trigger is given the panel so that it can be shown when
    // needed.
    const auto offer = ui::panel(canvas, "Dive offer", 600)
                           .padding(ui::Margins::sides(28, 16))
                           .spacing(10)
                           .at(ui::at::top, {0, 96})
                           .hidden();
    const auto head = ui::row(offer, "Head").spacing(style::smallGap);
    ui::icon(head, icons::boat, 40).color(style::gold);
    const Ref<ui::Text> objective(ui::title(head, "Scuba Dive").named("Title").textSize(36));
    ui::label(offer, "Swim the reef's rings to the treasure, or move on to leave it for later.");
    ui::button(offer, icons::play, "Dive in")
        .key(Key::Enter)
        .onClick(manager, &openworld::openWorldManager::scubalevel);
    for (const city::MarkerSpot& spot : city::cityPlan().markerSpots) {
        // The place is found by its name in the city plan. If no spot bears it, no marker is made
        // and the offer stays hidden.
        if (spot.spot.name != "Stunt: Harbour") continue;
        // Further along the harbour road, where the boats tie up.
        const Vec3 back{std::sin(toRadians(spot.spot.yaw)), 0, std::cos(toRadians(spot.spot.yaw))};
        // The vector points the way the spot faces, and subtracting it goes backwards: with a yaw
        // of 90 it is {1, 0, 0}, and the marker lands 40 m towards -x.
        Object& marker = scene.create("Scuba marker", spot.spot.position - back * 40.f, fromEuler(0, spot.spot.yaw, 0));
        // Raised by half its height, so the box stands on the ground and reaches 4 m up.
        marker.add<BoxCollider>(Vec3{8, 4, 8}, Vec3{0, 2, 0}).setTrigger();
        marker.addWith<missions::stuntmode_trigger>([&](missions::stuntmode_trigger& trigger) {
            // Marks this trigger as the one for diving and hands it the panel and the title that
            // belong to the offer.
            trigger.scubamode = true;
            trigger.scuba_mode_canvas = offer.object();
            trigger.objective_scuba = objective;
        });
        addMarkerLook(marker, icons::boat, rgb(0x2fb6d6), "Scuba Dive");
    }
}

} // namespace korvanta::content
