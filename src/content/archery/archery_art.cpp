/*
 * Makes the things the archery range is furnished with: the bow and the archer's movements, two
 * kinds of arrow, the targets and the sounds. Arrows, props and bursts are templates, that is a
 * name with a function that fits out a fresh object, so calling their makers puts nothing into the
 * scene. The parts are tied together by names and tags: clips find the child they move by its
 * name, and an arrow tells what it struck by the tag on the collider's object. Each sound is
 * synthesised on its first request, kept in a static and shared from then on.
 */
#include "content/archery/archery_art.h"

#include "archery/arrows.h"
#include "archery/keys.h"
#include "content/clips/human_pose.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/sounds/synth.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"

namespace korvanta::content::archery {

using namespace korvanta::archery;
namespace tags = korvanta::archery::tags;

namespace {

constexpr Color wood = rgb(0x8a5a33), darkWood = rgb(0x5b3a21), shaftColor = rgb(0xd9b98a), steel = rgb(0xb8c0cc);
constexpr Color ringWhite = rgb(0xf4f1e8), ringBlack = rgb(0x2a2d33), ringBlue = rgb(0x2f7fd6), ringRed = rgb(0xe0403a),
                ringGold = rgb(0xf6c945), straw = rgb(0xd8b56a);
// Indexed by the look number of normalArrow, so there must be one colour for every look in use.
constexpr std::array<Color, 2> fletchings{rgb(0xe0403a), rgb(0x2f9e6e)};

/// The arrow along +Z, its point ahead of its origin.
MeshPtr arrowMesh(Color fletching) {
    // The shaft runs from -0.45 to 0.38 and the head on to 0.45, which makes the arrow 0.9 long
    // with its origin in the middle.
    MeshBuilder arrow;
    arrow.color(shaftColor).cylinder({0, 0, -0.45f}, {0, 0, 0.38f}, 0.008f, 6);
    arrow.color(steel).cone({0, 0, 0.38f}, {0, 0, 0.45f}, 0.016f, 0, 6);
    arrow.color(fletching);
    // Three feathers, 120 degrees apart round the shaft.
    for (int k = 0; k < 3; ++k) {
        const float angle = toRadians(float(k) * 120);
        const Vec3 out{std::cos(angle) * 0.035f, std::sin(angle) * 0.035f, 0};
        arrow.quad({0, 0, -0.44f}, out + Vec3{0, 0, -0.42f}, out + Vec3{0, 0, -0.32f}, {0, 0, -0.3f});
        // The same four corners in reverse order, so that the feather can be seen from its other
        // side too.
        arrow.quad({0, 0, -0.3f}, out + Vec3{0, 0, -0.32f}, out + Vec3{0, 0, -0.42f}, {0, 0, -0.44f});
    }
    return arrow.build();
}

/// The quiver of an arrow that has struck.
ClipPtr quiver(std::string_view part) {
    // `part` has to be the name of a child of the object that carries the player: "Mesh" on the
    // normal arrow, "Spin" on the slow one.
    Clip clip{"doudong", 0.5f};
    // Each swing is smaller than the last and to the other side, from 2.5 degrees through -2, 1.2
    // and -0.6 to 0. Starting and ending at no turn leaves the arrow as it struck.
    clip.turn(part, {{0, {}},
                     {0.06f, {2.5f, 1.5f, 0}},
                     {0.14f, {-2, -1, 0}},
                     {0.24f, {1.2f, 0.6f, 0}},
                     {0.34f, {-0.6f, -0.3f, 0}},
                     {0.5f, {}}});
    return share(std::move(clip));
}

ParticleSystem& addSparkle(Object& parent, std::string_view name, Color color) {
    Object& holder = parent.addChild(name, {0, 0, -0.3f});
    auto& sparkle = holder.add<ParticleSystem>();
    sparkle.rate = 40;
    sparkle.lifetime = {0.2f, 0.4f};
    sparkle.startSpeed = {0.2f, 0.6f};
    sparkle.startSize = {0.03f, 0.07f};
    sparkle.startColor = color;
    sparkle.coneAngle = 25;
    return sparkle;
}

// Must run before code that looks up the arrow's Body. The capsule is 1.1 long against 0.9 for the
// drawn arrow, so it reaches a little beyond both ends.
Collider& addArrowBody(Object& arrow, float mass, bool falls) {
    auto& body = arrow.add<Body>();
    body.mass = mass;
    body.useGravity = falls;
    body.angularDrag = 1;
    // Contacts cannot tumble the arrow; it turns only when code turns it.
    body.frozenRotation = {true, true, true};
    // Long, so that a fast arrow cannot pass through a board between two steps.
    return arrow.add<CapsuleCollider>(0.03f, 1.1f, Vec3{}, CapsuleCollider::Along::Z);
}

/// One burst of bits in the colours, thrown out at a speed in m/s and falling at a share of gravity.
Template oneBurst(std::string name, List<Color> colors, int count, float radius, Between<float> speed, float falls) {
    // Captures by copy, because the function runs after oneBurst has returned and its parameters
    // are gone.
    return {std::move(name), [=](Object& burst) {
                auto& bits = burst.add<ParticleSystem>();
                bits.loops = false;
                // No steady stream: with the rate at 0 and no loop, the burst of `count` bits is
                // all that comes out.
                bits.rate = 0;
                bits.burst = count;
                bits.duration = 0.6f;
                bits.shape = EmitterShape::Sphere;
                bits.radius = radius;
                bits.startSpeed = speed;
                bits.lifetime = {0.4f, 0.9f};
                bits.startSize = {0.04f, 0.11f};
                bits.gravity = falls;
                bits.palette = colors;
                // Covers the 0.6 of the system's duration plus the longest life of 0.9, so no bit
                // is cut off in the air, and spent bursts do not pile up in the scene.
                burst.destroyAfter(1.5f);
            }};
}

Body& addStillBody(Object& object) {
    auto& body = object.add<Body>();
    // An arrow's blow cannot push a kinematic body, so the prop stays in its place until it is
    // broken.
    body.kinematic = true;
    return body;
}

} // namespace

// The archer
// -----------------------------------------------------------------------------------------------------------

StateMachine archerMachine() {
    // At ease the bow hangs in the left hand; at full draw it is held out at shoulder height and the string hand is
    // at the jaw.
    const HumanPose ease{.spine = {4, 0, 0},
                         .leftArm = {.swing = 25, .spread = 10, .bend = 25, .grip = 1, .palm = 20},
                         .rightArm = {.swing = 8, .spread = 8, .bend = 15, .grip = 0.5f}};
    // The string arm is bent by 150 degrees while the bow arm is almost straight, at 4.
    const HumanPose draw{.spine = {2, -6, 0},
                         .head = {0, -8, 0},
                         .leftArm = {.swing = 86, .spread = 24, .bend = 4, .grip = 1, .palm = 10},
                         .rightArm = {.swing = 92, .spread = 24, .bend = 150, .twist = 10, .grip = 0.8f}};
    StateMachine machine;
    // Both transitions test this one flag: set leads to Draw, cleared leads back to Ease. Code
    // that drives the animator has to use the same spelling.
    machine.parameters = {{"takeaim", StateMachine::Kind::Bool}};
    StateMachine::Layer base;
    // Breathing at ease: half way through the three seconds the pose has moved a twentieth towards
    // the neutral one, and it is back at the end, so the loop closes without a jerk.
    base.states.push_back(
        {"Ease",
         share(poseClip("Ease", {{0, ease}, {1.5f, mix(ease, {}, 0.05f)}, {3, ease}}, Playing::Looped)),
         {{"Draw", {when::set("takeaim")}, 0.25f}}});
    // Starts six tenths of the way to full draw, because the blend of 0.25 seconds out of Ease
    // already covers the first part of the movement. The clip is not looped as Ease is, since the
    // draw has to be held.
    base.states.push_back({"Draw",
                           share(poseClip("Draw", {{0, mix(ease, draw, 0.6f)}, {0.6f, draw}})),
                           {{"Ease", {when::clear("takeaim")}, 0.2f}}});
    machine.layers.push_back(std::move(base));
    return machine;
}

MeshPtr bowMesh() {
    // A recurve: two limbs that curve back towards the archer and flick forwards at their tips, a grip, and a string.
    MeshBuilder bow;
    Path limb;
    // Eleven points from the grip to the tip. The height goes from 0.08 to 0.66, and z from 0
    // through about -0.051 half way to -0.16 at the tip, where the second term takes back part of
    // the bend.
    for (int k = 0; k <= 10; ++k) {
        const float t = float(k) / 10, y = 0.08f + t * 0.58f;
        limb.push_back({0, y, -0.22f * t * t + 0.06f * t * t * t * t});
    }
    bow.color(darkWood).tube(limb, 0.014f, 6);
    // The lower limb is a mirrored copy. The upper path stays as it was, because the string below
    // still reads its last point.
    Path lower = limb;
    for (Vec3& point : lower) point.y = -point.y;
    bow.tube(lower, 0.014f, 6);
    bow.color(wood).cylinder({0, -0.1f, 0}, {0, 0.1f, 0}, 0.022f, 8);
    // The string's z comes from the limb's last point, but its ends at 0.66 are written out: they
    // are 0.08 + 0.58 from the loop above and must follow if the limb's length changes.
    bow.color(ringWhite).cylinder({0, -0.66f, limb.back().z}, {0, 0.66f, limb.back().z}, 0.003f, 4);
    return bow.build();
}

// Arrows --------------------------------------------------------------------------------------------------------------

Template normalArrow(int look) {
    // The look picks the fletching without a range check, so only 0 and 1 are valid.
    return {look == 0 ? "Arrow" : "Arrow 2", [look](Object& arrow) {
                // Light and subject to gravity, so it drops on its way; the slow-motion arrow is
                // heavier and flies without falling.
                addArrowBody(arrow, 0.1f, true);
                auto& rules = arrow.add<arrowcollision>();
                // Finds the body that addArrowBody has just added, so the order of these lines
                // matters.
                rules.rb = arrow.get<Body>();
                // The picture is a child of its own so that the quiver shakes it alone, while the
                // body and its collider stay still.
                Object& mesh = arrow.addChild("Mesh");
                mesh.add<MeshRenderer>(arrowMesh(fletchings[std::size_t(look)]), litMaterial());
                rules.arrowmesh = mesh;
                auto& quiverClip = arrow.add<ClipPlayer>();
                quiverClip.clips = {quiver("Mesh")};
                rules.arrow = quiverClip;
                // At the tail, so the streak is drawn from the end of the arrow and not through
                // it.
                Object& streak = arrow.addChild("Streak", {0, 0, -0.4f});
                auto& trail = streak.add<TrailRenderer>();
                trail.lifetime = 0.25f;
                trail.startWidth = 0.03f;
                trail.setColor(colors::white.withAlpha(0.55f));
                rules.neweffect = streak;
                rules.particleeffect = addSparkle(arrow, "Sparkle", rgb(0xfff1c0));
                // Its camera rides behind and above it, and swings round to the board once it has struck.
                Object& eye = arrow.addChild("Arrow camera", {0, 0.35f, -1.6f});
                // Switched off at first, so that a new arrow does not take the picture at once;
                // the rules hold the reference that wakes it.
                eye.setActive(false);
                auto& camera = eye.add<Camera>();
                camera.fieldOfView = 50;
                // Above the range's wide camera, which has depth -1, and below the slow arrow's,
                // which has 2.
                camera.depth = 1;
                auto& follow = eye.add<Follow_Arrow_archer>();
                follow.target = arrow;
                follow.offset = {0.25f, 0.3f, -1.4f};
                auto& swing = eye.add<SmoothFollow_arrow>();
                swing.distance = 3.2f;
                swing.height = 0.6f;
                swing.rotationDamping = 3;
                swing.heightDamping = 2;
                // Both this and the follower move the same camera, so only one may be enabled at a
                // time. The follower begins.
                swing.setEnabled(false);
                rules.cam = eye;
                rules.smoothscript = swing;
                rules.followscript = follow;
                rules.adsource = arrow.add<AudioSource>();
                rules.hitsound = arrowHit();
                rules.perfectsound = perfectChime();
                // The arrow carries the sounds of all the breakable props, since it can meet any
                // of them.
                rules.bottlecrush = glassBreak();
                rules.watermeloncrush = melonSquash();
                rules.platesound = plateSmash();
                // The burst belongs to the arrow, not to the balloon, whose own breaking part is
                // given no pieces.
                rules.brust = balloonBurst();
            }};
}

Template slowMotionArrow() {
    return {"Slow arrow", [](Object& arrow) {
                // No gravity, so the filmed flight keeps to a straight line.
                addArrowBody(arrow, 2, false);
                // Children in the order that the arrow's rules count on: the trail, the spinning arrow, its
                // sparkle and the camera rig.
                Object& line = arrow.addChild("Trail");
                auto& trail = line.add<LineRenderer>();
                // The points are counted from the arrow, so the line travels with it and needs no
                // updating.
                trail.space = Space::Self;
                trail.points = {{0, 0, 0}, {0, 0, -0.4f}};
                trail.setWidth(0.01f);
                trail.setColor(rgb(0xfff1c0).withAlpha(0.7f));
                trail.setEnabled(false);
                // Kept apart from the root, so that it can be turned without turning the camera
                // rig beside it.
                Object& spin = arrow.addChild("Spin");
                spin.add<MeshRenderer>(arrowMesh(ringGold), litMaterial());
                Object& glow = arrow.addChild("Glow");
                auto& sparkle = addSparkle(glow, "Sparkle", ringGold);
                sparkle.rate = 80;
                // Its sparkle starts only when the rules switch this object on.
                glow.setActive(false);
                Object& rig = arrow.addChild("Rig");
                // The same place and, below, the same name as in the clip's first key, so the
                // camera does not jump when the clip begins.
                Object& spot = rig.addChild("cameraPos", {0.9f, 0.25f, 0.2f});
                Object& eye = spot.addChild("Camera");
                eye.setActive(false);
                auto& camera = eye.add<Camera>();
                camera.fieldOfView = 45;
                camera.depth = 2;
                // The rig swings from beside the arrow round to behind it; the slow phase ends as it gets there.
                auto& film = rig.add<ClipPlayer>();
                // Nothing here starts the clip by hand: it runs as soon as the arrow appears.
                film.playsWhenEnabled = true;
                // The movement is over at 0.2, where the "stop" event falls too; the clip itself
                // lasts until 0.3. Moving the last keys means moving that event with them.
                film.clips = {share(Clip{"Swing", 0.3f}
                                        .move("cameraPos", {{0, {0.9f, 0.25f, 0.2f}}, {0.2f, {0.5f, 0.3f, -1.2f}}})
                                        .turn("cameraPos", {{0, {15, -102, 0}}, {0.2f, {10, -16, 0}}})
                                        .on(0.01f, "fly", &camerSlowMo::fly)
                                        .on(0.12f, "move", &camerSlowMo::move)
                                        .on(0.2f, "stop", &camerSlowMo::stop))};
                // On the same object as the clip player, whose three events call its methods.
                auto& filming = rig.add<camerSlowMo>();
                (void)filming;
                auto& rules = arrow.add<bulletRotation>();
                rules.trail = trail;
                rules.count = 0.4f;
                // Named for a player, but it holds the arrow itself.
                rules.playerForDist = arrow;
                // Left behind a few metres short of the board, the camera watches the arrow strike.
                rules.ActivationDistance = 12;
                rules.particleeffect = glow;
                rules.followscript = filming;
                rules.cam = eye;
                // The field called blood gets straw and gold splinters.
                rules.blood = boardSplinters();
                auto& quiverClip = arrow.add<ClipPlayer>();
                // Names "Spin", the child that carries the mesh here; the normal arrow's is
                // "Mesh".
                quiverClip.clips = {quiver("Spin")};
                rules.arrow = quiverClip;
                rules.asource = arrow.add<AudioSource>();
                rules.arrowfly = arrowWhoosh();
                rules.hitsound = arrowHit();
                rules.perfectsound = perfectChime();
            }};
}

Template balloonBurst() {
    // Thirty bits that fall at six tenths of gravity, so they hang in the air longer than the
    // shards of a solid prop.
    return oneBurst("Burst", {ringRed, ringGold, ringBlue, rgb(0xffffff)}, 30, 0.3f, {2, 4}, 0.6f);
}

Template boardSplinters() { return oneBurst("Splinters", {straw, ringGold}, 24, 0.05f, {1, 3}, 0.8f); }

// Targets -------------------------------------------------------------------------------------------------------------

void addBoard(Object& parent, Vec3 at, float size) {
    // The moving boards' clip looks for this name.
    Object& board = parent.addChild("Board", at);
    // Scales the picture and the colliders below together, so the scoring zones stay on their
    // rings at any size.
    board.setLocalScale(Vec3{size});
    MeshBuilder look;
    // The stand: two legs behind the boss, leaning back.
    look.color(wood).cylinder({-0.5f, -1.5f, 0.45f}, {-0.3f, 0.6f, 0.05f}, 0.04f, 6);
    look.cylinder({0.5f, -1.5f, 0.45f}, {0.3f, 0.6f, 0.05f}, 0.04f, 6);
    look.cylinder({0, -1.5f, 0.9f}, {0, 0.5f, 0.1f}, 0.04f, 6);
    // The straw boss and its painted face, ring by ring towards the archer.
    look.color(straw).cylinder({0, 0, 0.12f}, {0, 0, -0.02f}, 0.85f, 28);
    // Ordered from the widest to the smallest. Each disc lies 0.004 nearer the archer than the one
    // before, so the smaller covers the larger; in one plane they would flicker.
    const std::array<std::pair<float, Color>, 5> rings{
        {{0.8f, ringWhite}, {0.64f, ringBlack}, {0.48f, ringBlue}, {0.32f, ringRed}, {0.16f, ringGold}}};
    for (std::size_t k = 0; k < rings.size(); ++k)
        look.color(rings[k].second)
            .cylinder({0, 0, -0.02f - 0.004f * float(k)}, {0, 0, -0.024f - 0.004f * float(k)}, rings[k].first, 28,
                      Caps::End);
    board.add<MeshRenderer>(look.build(), litMaterial());
    // What an arrow meets first decides the points: the bull's-eye stands proud of the outer ring, which stands proud
    // of the rest of the boss.
    Object& rest = board.addChild("Boss");
    rest.setTag(tags::board);
    // Its front face is at z = -0.05, and its half width of 0.8 matches the white ring.
    rest.add<BoxCollider>(Vec3{1.6f, 1.6f, 0.5f}, Vec3{0, 0, 0.2f});
    Object& ring = board.addChild("Outer ring");
    ring.setTag(tags::outer);
    // Front face at z = -0.15, ahead of the boss. The half width of 0.45 is a little inside the
    // blue ring's radius of 0.48.
    ring.add<BoxCollider>(Vec3{0.9f, 0.9f, 0.1f}, Vec3{0, 0, -0.1f});
    Object& eye = board.addChild("Bull's-eye");
    eye.setTag(tags::center);
    // Front face at z = -0.21, the nearest of the three, so an arrow at the middle touches it
    // before the others. If it were moved back behind -0.15, the outer ring would take its hits.
    eye.add<BoxCollider>(Vec3{0.3f, 0.3f, 0.06f}, Vec3{0, 0, -0.18f});
}

Template balloon(Color color) {
    return {"Balloon", [color](Object& root) {
                root.setTag(tags::balloon);
                MeshBuilder look;
                look.color(color).smooth().ellipsoid({0, 0, 0}, {0.3f, 0.38f, 0.3f}, 14);
                look.cone({0, -0.36f, 0}, {0, -0.44f, 0}, 0.02f, 0.05f, 6);
                look.color(ringWhite).cylinder({0, -0.44f, 0}, {0, -1.4f, 0}, 0.004f, 3);
                // White, because the mesh brings its own colours.
                root.add<MeshRenderer>(look.build(), glossyMaterial(colors::white, 0.7f));
                // Lies between the balloon's half width of 0.3 and its half height of 0.38. The
                // string has no collider, so an arrow passes through it.
                root.add<SphereCollider>(0.34f);
                addStillBody(root);
                root.add<brokenByArrow>();
                // What shows once it has burst: a few scraps on the string.
                Object& scraps = root.addChild("Burst");
                MeshBuilder torn;
                torn.color(color).box({0, -0.4f, 0}, {0.08f, 0.06f, 0.02f});
                scraps.add<MeshRenderer>(torn.build(), litMaterial());
                scraps.setActive(false);
            }};
}

namespace {

/// A prop that breaks when an arrow hits it, at the size `built`, which its level scales up to life size.
/// The bits of a prop that an arrow has broken.
Template shards(Color color) { return oneBurst("Shards", {color}, 26, 0.15f, {1.5f, 3.5f}, 1); }

// `shape` draws in life size and `radius` is given in life size too; both are multiplied by
// `built` here, so the picture and the collider shrink alike.
Template breakable(std::string name, float built, Color color, std::function<void(MeshBuilder&)> shape, float radius,
                   float gloss) {
    return {std::move(name), [=](Object& root) {
                root.setTag(tags::pickup);
                MeshBuilder look;
                // Has to come before shape(), since it sets the scale for what is drawn after it.
                look.at({}, {}, Vec3{built});
                shape(look);
                root.add<MeshRenderer>(look.build(), glossyMaterial(colors::white, gloss));
                // Raised by its own radius, so the ball rests on the prop's base at y = 0. For a
                // bottle that is a radius of 0.2 x 0.1 = 0.02.
                root.add<SphereCollider>(radius * built, Vec3{0, radius * built, 0});
                addStillBody(root);
                root.add<brokenByArrow>().pieces = shards(color);
            }};
}

} // namespace

Template bottle(int look) {
    constexpr std::array<Color, 4> glass{rgb(0x2e8b57), rgb(0x7a4a1e), rgb(0x3c6fb0), rgb(0xc9e4d6)};
    // Wraps round, so a look beyond the table repeats a colour: 5 gives the second one. The name
    // keeps the number as it was asked for.
    const Color color = glass[std::size_t(look) % glass.size()];
    // Built at a tenth of its size: its level shows it ten times bigger.
    return breakable(
        "Bottle " + std::to_string(look), 0.1f, color,
        [color](MeshBuilder& shape) {
            // Pairs of radius and height, from the base up to the neck. The radius of 0 at both
            // ends closes the bottle. In life size it is 0.4 tall, just what the collider's ball
            // spans, but the ball is twice as wide as the glass, so a near miss counts.
            shape.color(color).smooth().lathe({{0.0f, 0},
                                               {0.09f, 0},
                                               {0.1f, 0.02f},
                                               {0.1f, 0.2f},
                                               {0.07f, 0.27f},
                                               {0.03f, 0.31f},
                                               {0.03f, 0.4f},
                                               {0.0f, 0.4f}},
                                              14);
            shape.color(ringGold).cylinder({0, 0.38f, 0}, {0, 0.42f, 0}, 0.034f, 10);
        },
        0.2f, 0.9f);
}

Template melon() {
    return breakable(
        "Melon", 1 / 2.373944f, rgb(0xe8453c),
        [](MeshBuilder& shape) {
            shape.color(rgb(0x2f7a35)).smooth().ellipsoid({0, 0.2f, 0}, {0.24f, 0.2f, 0.2f}, 16);
            shape.color(rgb(0x93c95a));
            for (int k = 0; k < 6; ++k) {
                // Thin upright ellipsoids make the stripes. At 0 degrees the half width is 0.251,
                // just outside the melon's 0.24, so the stripe shows through the skin; at 90 the
                // cosine is 0 and the added 0.01 keeps it from collapsing.
                const float a = toRadians(float(k) * 30);
                shape.ellipsoid({0, 0.2f, 0}, {0.241f * std::abs(std::cos(a)) + 0.01f, 0.201f, 0.02f}, 10);
            }
        },
        0.22f, 0.5f);
}

Template plate() {
    return breakable(
        "Plate", 1, ringWhite,
        [](MeshBuilder& shape) {
            // The profile climbs to the rim at 0.04 and returns to the middle at 0.03, which makes
            // a shallow dish. The collider's ball reaches 0.36 up, far above the flat plate, which
            // would otherwise be a very thin mark to hit.
            shape.color(ringWhite).smooth().lathe({{0, 0}, {0.1f, 0}, {0.16f, 0.025f}, {0.18f, 0.04f}, {0, 0.03f}}, 20);
            // Starts 0.001 above the plate's middle, so the blue is not lost in the white.
            shape.color(ringBlue).cylinder({0, 0.031f, 0}, {0, 0.033f, 0}, 0.13f, 20, Caps::End);
        },
        0.18f, 0.8f);
}

// Sounds --------------------------------------------------------------------------------------------------------------

AudioClipPtr bowDraw() {
    static const AudioClipPtr clip = synthesise("bow draw", 0.7f, [](Sound& sound) {
        // The creak of the limbs bending, rising as the string comes back.
        sound.add(
            {.wave = Wave::Noise, .level = 0.5f, .attack = 0.2f, .release = 0.2f, .lowPass = 1400, .highPass = 300});
        // A faint saw tone under the noise that glides from 90 to 140 Hz.
        sound.add({.wave = Wave::Saw, .hz = 90, .toHz = 140, .level = 0.15f, .attack = 0.3f, .lowPass = 600});
        // Comes after all layers are added, so the levels above only balance the layers against
        // each other; this sets the loudness of the whole.
        sound.normalise(0.6f);
    });
    return clip;
}

AudioClipPtr bowRelease() {
    static const AudioClipPtr clip = synthesise("bow release", 0.5f, [](Sound& sound) {
        // The twang of the string and the thump of the limbs.
        sound.add({.wave = Wave::Triangle, .hz = 180, .toHz = 120, .decay = 0.12f, .vibrato = 0.02f});
        // Low and gone quickly, while the string's tone above lasts more than twice as long.
        sound.add({.wave = Wave::Sine, .hz = 70, .level = 0.8f, .decay = 0.05f});
        sound.add({.wave = Wave::Noise, .level = 0.4f, .decay = 0.03f, .lowPass = 4000});
        sound.normalise(0.8f);
    });
    return clip;
}

AudioClipPtr arrowHit() {
    static const AudioClipPtr clip = synthesise("arrow hit", 0.4f, [](Sound& sound) {
        // The short tick of the point going in; the falling tone below it is the thud of the
        // board.
        sound.add({.wave = Wave::Noise, .level = 1, .decay = 0.02f, .lowPass = 2500, .highPass = 200});
        sound.add({.wave = Wave::Sine, .hz = 110, .toHz = 70, .level = 0.9f, .decay = 0.08f});
        sound.normalise(0.85f);
    });
    return clip;
}

AudioClipPtr perfectChime() {
    static const AudioClipPtr clip = synthesise("perfect chime", 0.9f, [](Sound& sound) {
        // Three rising notes that start 0.08 seconds apart and ring into each other, as each takes
        // 0.3 to die away. The first entry spells out std::pair to give the whole list its type.
        for (const auto& [note, at] : {std::pair{76, 0.f}, {81, 0.08f}, {88, 0.16f}})
            sound.add({.wave = Wave::Sine, .hz = noteHz(note), .at = at, .level = 0.5f, .decay = 0.3f});
        sound.normalise(0.6f);
    });
    return clip;
}

AudioClipPtr arrowWhoosh() {
    static const AudioClipPtr clip = synthesise("arrow whoosh", 1.2f, [](Sound& sound) {
        // Noise only, with a slow swell and a longer fade, so it seems to pass by without a hard
        // start or end.
        sound.add(
            {.wave = Wave::Noise, .level = 0.8f, .attack = 0.3f, .release = 0.6f, .lowPass = 900, .highPass = 200});
        sound.normalise(0.6f);
    });
    return clip;
}

AudioClipPtr glassBreak() {
    static const AudioClipPtr clip = synthesise("glass break", 0.7f, [](Sound& sound) {
        // High tones at uneven times and out of order of pitch, so they sound like separate shards
        // and not like a tune.
        for (const auto& [hz, at] : {std::pair{2900.f, 0.f}, {3700.f, 0.03f}, {4600.f, 0.07f}, {3300.f, 0.12f}})
            sound.add({.wave = Wave::Sine, .hz = hz, .at = at, .level = 0.4f, .decay = 0.08f});
        // Only the part above 2500 Hz, which leaves the tones room and keeps the crash bright.
        sound.add({.wave = Wave::Noise, .level = 0.8f, .decay = 0.05f, .highPass = 2500});
        sound.normalise(0.7f);
    });
    return clip;
}

AudioClipPtr melonSquash() {
    static const AudioClipPtr clip = synthesise("melon squash", 0.5f, [](Sound& sound) {
        // Cut off above 700 Hz, which makes it dull and wet where the glass is bright.
        sound.add({.wave = Wave::Noise, .level = 1, .decay = 0.08f, .lowPass = 700});
        sound.add({.wave = Wave::Sine, .hz = 90, .toHz = 50, .level = 0.8f, .decay = 0.1f});
        sound.normalise(0.8f);
    });
    return clip;
}

AudioClipPtr plateSmash() {
    static const AudioClipPtr clip = synthesise("plate smash", 0.6f, [](Sound& sound) {
        // Lower and shorter tones than the glass has, and triangle waves in place of sines, which
        // gives china its harder clack.
        for (const auto& [hz, at] : {std::pair{1800.f, 0.f}, {2400.f, 0.02f}, {1300.f, 0.06f}})
            sound.add({.wave = Wave::Triangle, .hz = hz, .at = at, .level = 0.4f, .decay = 0.06f});
        sound.add({.wave = Wave::Noise, .level = 0.9f, .decay = 0.04f, .highPass = 1200});
        sound.normalise(0.75f);
    });
    return clip;
}

} // namespace korvanta::content::archery
