/*
 * Builds the archery scene and plants its entry markers in the city. The table of levels feeds
 * both: its order gives the rules their target scores and level templates, the clock its seconds
 * and the city its markers, so one index means the same level in every list. buildArchery lays out
 * the range, then the bow, then the clock and the rules, and the screens last, because the screens
 * write references into all three of those components. Once the scene stands, the buttons hand
 * control straight to the rules.
 */
#include "content/archery/archery.h"

#include "archery/bow.h"
#include "archery/keys.h"
#include "archery/level_rules.h"
#include "content/archery/archery_art.h"
#include "content/missions/mission_props.h"
#include "content/models/mesh_builder.h"
#include "content/models/people/human_skeleton.h"
#include "content/models/people/person.h"
#include "content/palette.h"
#include "content/screens/layers.h"
#include "content/screens/theme.h"
#include "content/tables/street_plan.h"
#include "missions/mission_marker.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_attachment.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/ui/canvas.h"

namespace korvanta::content {

using namespace korvanta::archery;
using namespace content::archery;
namespace tags = korvanta::archery::tags;
namespace style = ui::style;

namespace {

/// One level: its targets, the score that completes it and its seconds.
struct ArcheryLevel {
    // Gets "Level " put before it to name the level's template.
    std::string name;
    int target;
    float seconds;
    // Adds the level's boards or props under the object it is given. buildArchery only passes it
    // on inside a template and does not call it.
    std::function<void(Object&)> build;
};

// Height of the bow's pivot above the ground. Boards are placed by the same number, so their
// centres lie level with it, and the archer is lowered by it so that his feet come to y = 0.
constexpr float bowHeight = 1.55f;
constexpr Color lawn = rgb(0x6fb34f), hedge = rgb(0x3f7f3a), sand = rgb(0xe6d3a3), darkTrunk = rgb(0x5b3a21);

/// A row of slots at `height`, `across` apart, for a respawner.
List<Ref<Object>> slotsIn(Object& level, int count, float across, float height, float distance) {
    // With a count of 0 the loop does not run and the list stays empty.
    List<Ref<Object>> slots;
    for (int k = 0; k < count; ++k) {
        // Centres the row on x = 0. Five slots 1.4 apart stand at -2.8, -1.4, 0, 1.4 and 2.8; four
        // slots 0.9 apart stand at -1.35, -0.45, 0.45 and 1.35, with none in the middle.
        const float x = (float(k) - float(count - 1) / 2) * across;
        slots.push_back(level.addChild("Slot " + std::to_string(k), {x, height, distance}));
    }
    return slots;
}

/// A trestle table that props stand on.
void addTable(Object& level, float width, float height, float distance) {
    MeshBuilder table;
    // The box is placed by its centre, so half its thickness is taken off and the upper face lies
    // exactly at `height`.
    table.color(rgb(0x9b6b43)).box({0, height - 0.04f, distance}, {width, 0.08f, 0.9f});
    // The legs stand 0.2 in from the ends and stop at the underside of the top, 0.08 below
    // `height`.
    for (const float x : {-width / 2 + 0.2f, width / 2 - 0.2f})
        for (const float z : {-0.35f, 0.35f})
            table.cylinder({x, 0, distance + z}, {x, height - 0.08f, distance + z}, 0.04f, 6);
    level.addChild("Table").add<MeshRenderer>(table.build(), litMaterial());
}

// Shared by the levels whose props stand on a table. `looks` is how many prefabs the respawner may
// draw on and `count` how many places it fills; the two need not be equal.
void breakingLevel(Object& level, std::function<Template(int)> look, int looks, int count, float height) {
    // Five props give a table 5.1 wide with the outer slots at 1.8 either side, which leaves 0.75
    // beyond them. The top lies 0.02 under the slots, so a prop's base does not sink into it.
    addTable(level, float(count) * 0.9f + 0.6f, height - 0.02f, boardDistance - 6);
    Object& holder = level.addChild("Props");
    auto& respawn = level.add<instantiate_object1>();
    for (int k = 0; k < looks; ++k) respawn.prefabs.push_back(look(k));
    respawn.spawnPosition = slotsIn(level, count, 0.9f, height, boardDistance - 6);
    // One entry for each slot, all of them empty until the respawner fills them.
    respawn.currentobjects.resize(std::size_t(count));
    respawn.parentTransform = holder;
    // Twelve metres behind the table, so an arrow that misses the props still has a board to
    // strike.
    addBoard(level, {0, bowHeight, boardDistance + 6}, 1);
}

// Built on the first call and shared by every later one, so references to its entries stay valid.
// Changing the order of the entries renumbers the markers, targets and times together.
const List<ArcheryLevel>& archeryLevels() {
    static const List<ArcheryLevel> levels{
        {"Boards", 200, 60,
         [](Object& level) {
             // The middle board is nearest; its two neighbours stand 5 to the side and 4 further
             // back.
             addBoard(level, {0, bowHeight, boardDistance});
             addBoard(level, {-5, bowHeight, boardDistance + 4});
             addBoard(level, {5, bowHeight, boardDistance + 4});
         }},
        {"Moving boards", 200, 75,
         [](Object& level) {
             for (int k = 0; k < 2; ++k) {
                 // The track stays still and only the board under it slides, so the clip's
                 // positions are offsets from here. The first track is at height 1.15, the second
                 // at 2.95 and 3 further away.
                 Object& track = level.addChild("Track " + std::to_string(k),
                                                {0, bowHeight + 1.8f * float(k) - 0.4f, boardDistance + 3 * float(k)});
                 addBoard(track, {}, 0.9f);
                 auto& slide = track.add<ClipPlayer>();
                 slide.playsWhenEnabled = true;
                 // Opposite signs make the two boards set off from opposite sides.
                 const float reach = k == 0 ? 3.f : -4.f;
                 Clip clip{"Slide", 6 + 2 * float(k)};
                 clip.loops = true;
                 // The clip finds its part by the name "Board", which addBoard gives. The first
                 // and last keys are equal, so the loop has no jump: the first board goes from -3
                 // to 3 in three seconds and back by six, the second from 4 to -4 in four and back
                 // by eight.
                 clip.move("Board",
                           {{0, {-reach, 0, 0}}, {3 + float(k), {reach, 0, 0}}, {6 + 2 * float(k), {-reach, 0, 0}}});
                 slide.clips = {share(std::move(clip))};
             }
         }},
        {"Balloons", 300, 60,
         [](Object& level) {
             Object& holder = level.addChild("Balloons");
             auto& respawn = level.add<instantiate_object>();
             const std::array<Color, 3> colors{rgb(0xe0403a), rgb(0xf6c945), rgb(0x2f7fd6)};
             respawn.prefab = balloon(colors[0]);
             respawn.spawnPosition = slotsIn(level, 5, 1.4f, bowHeight + 0.6f, boardDistance - 4);
             // Five holders for five slots. This number, the one given to slotsIn and the resize
             // below have to change together.
             for (int k = 0; k < 5; ++k) holder.addChild("Holder " + std::to_string(k));
             respawn.currentobjects.resize(5);
             respawn.parentTransform = holder;
             // Ten metres behind the balloons, in the gaps between which it can be seen.
             addBoard(level, {0, bowHeight, boardDistance + 6});
         }},
        {"Bottles", 300, 60, [](Object& level) { breakingLevel(level, bottle, 4, 5, 1.1f); }},
        {"Melons", 300, 60,
         [](Object& level) {
             // The look number is ignored, so the four prefabs are alike.
             breakingLevel(
                 level, [](int) { return melon(); }, 4, 4, 1.1f);
         }},
        {"Plates", 300, 60,
         [](Object& level) {
             // Four equal prefabs serve five slots here.
             breakingLevel(
                 level, [](int) { return plate(); }, 4, 5, 1.1f);
         }},
    };
    return levels;
}

// The scenery and the limits of flight are separate: one mesh is drawn, and invisible boxes do the
// stopping.
void buildRange(Scene& scene) {
    World& world = scene.world();
    lightingOf(world).sky = skyMaterial({.cloudCover = 0.35f});
    lightingOf(world).fog = {true, palette::skyHorizon, 60, 220};
    scene.create("Sun", {}, fromEuler(45, 150, 0)).add<Light>(LightKind::Sun, palette::sunlight);
    MeshBuilder range;
    range.color(lawn).panel({0, 0, 30}, {160, 160}, axis::up);
    // A mown lane down the middle, a shooting line, and hedges and a straw berm round the targets.
    range.color(rgb(0x86c463)).panel({0, 0.01f, 20}, {14, 44}, axis::up);
    range.color(colors::white).panel({0, 0.02f, 0.8f}, {14, 0.12f}, axis::up);
    // Stands on the ground behind the furthest boards, which are at boardDistance + 6; its near
    // face is at + 10.5.
    range.color(sand).box({0, 1.2f, boardDistance + 12}, {40, 2.4f, 3});
    range.color(hedge).box({-14, 1, 22}, {1.6f, 2, 48}).box({14, 1, 22}, {1.6f, 2, 48});
    // Eight trees from x = -35 to 35. The crowns are shaded smooth, and flat() puts the builder
    // back to flat faces for the next trunk.
    for (int k = 0; k < 8; ++k) {
        const float x = -35 + 10 * float(k);
        range.color(darkTrunk).cylinder({x, 0, 60}, {x, 3, 60}, 0.25f, 6);
        range.color(hedge).smooth().sphere({x, 4.5f, 60}, 2.4f, 10).flat();
    }
    // This object gets no collider, so hedges, trees and berm do not stop an arrow; the boxes
    // below do.
    scene.create("Range").add<MeshRenderer>(range.build(), litMaterial());
    // Every arrow ends: the ground, a wall of air round the range and a lid over it.
    Object& outside = scene.create("Outside");
    // The tag goes on each box itself, since that is the object an arrow touches.
    const auto wall = [&](Vec3 at, Vec3 size) {
        Object& part = outside.addChild("Wall", at);
        part.setTag(tags::outside);
        part.add<BoxCollider>(size);
    };
    // One thick and centred at -0.5, so its upper face is the ground at y = 0.
    wall({0, -0.5f, 30}, {200, 1, 200});
    wall({0, 20, boardDistance + 14}, {200, 40, 1});
    wall({-16, 20, 30}, {1, 40, 200});
    wall({16, 20, 30}, {1, 40, 200});
    wall({0, 40, 30}, {200, 1, 200});
    // Behind the shooter. Its inner face at z = -3.5 leaves room for the bow camera at -2.2.
    wall({0, 20, -4}, {200, 40, 1});
}

/// The bow, which a drag turns, with its camera at the archer's eye and the archer beside it.
ArcherController& buildBow(Scene& scene) {
    // Camera, nock and archer all hang under this object, so turning it for the aim turns them
    // together.
    Object& bow = scene.create("Bow", {0, bowHeight, 0});
    auto& aim = bow.add<ArcherMovement>();
    aim.minimumX = -40;
    aim.maximumX = 40;
    aim.minimumY = -20;
    aim.maximumY = 30;
    // Behind the archer's right shoulder: the aim mark in the middle of the screen is where the bow points.
    Object& eye = bow.addChild("Bow camera", {0, 0.05f, -2.2f});
    eye.setTag(Camera::mainTag);
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 60;
    eye.add<AudioListener>();
    auto& controller = bow.add<ArcherController>();
    controller.cam = camera;
    // The range's own view, under the others, for the moments when no arrow's camera has taken over yet.
    Object& wide = scene.create("Range camera", {0, bowHeight + 1.2f, -5}, fromEuler(8, 0, 0));
    auto& range = wide.add<Camera>();
    range.fieldOfView = 55;
    // Below the arrows' cameras, whose depths are 1 and 2.
    range.depth = -1;
    controller.NormalCamera = range;
    // The bow camera's own object, so an arrow placed here starts on the line of sight through the
    // aim mark. The nock is a separate point 0.9 ahead of the pivot.
    controller.arrowSpawnPoint = eye;
    controller.points = bow.addChild("Nock", {0, 0.05f, 0.9f});
    controller.mousescript = aim;
    controller.slowmoarrow = slowMotionArrow();
    controller.arrows = {normalArrow(0), normalArrow(1)};
    controller.arrowSpeed = 60;
    controller.duration = 1;
    // Equal to the field of view set on the bow camera above. Change both together, or a zoom that
    // starts from this number will jump.
    controller.initialFOV = 60;
    controller.targetFOV = 42;
    controller.drawbow = bowDraw();
    controller.shootarrow = bowRelease();
    controller.asource = bow.add<AudioSource>();

    // The archer stands to the left of his line of sight, so that the camera looks past his drawing hand.
    Object& archer = bow.addChild("Archer", {-0.6f, -bowHeight, 0}, fromEuler(0, -6, 0));
    // The skeleton below is chosen by this look's sex, so body and skeleton must come from the
    // same look.
    const Look look = stockLooks()[0];
    addDressedBody(archer, look);
    auto& animator = archer.add<Animator>(share(archerMachine()), humanSkeleton(look.sex));
    // The held bow takes its place from the left hand, so the hand has to be posed even while the
    // body is out of view.
    animator.posesOutOfSight = true;
    controller.anim_archer = animator;
    // In the fist: the hand's frame has its fingers down and its back out at rest, so the limbs run along its Z and
    // the string faces its Y, which points back at the archer once the arm is raised.
    Object& held = archer.addChild("Held bow", {0, -0.08f, 0.02f}, fromEuler(90, 0, 0));
    held.add<MeshRenderer>(bowMesh(), glossyMaterial(colors::white, 0.4f));
    auto& grip = held.add<BoneAttachment>();
    grip.figure = archer;
    grip.bone = bone::name(bone::LeftHand);
    return controller;
}

// Writes the widgets into the fields of the bow, the rules and the clock, which reach the screens
// through these references. The three dialogs start hidden.
void buildScreens(Scene& scene, ArcherController& bow, Archergamemanager& rules, TimerScript& clock) {
    const auto canvas = ui::screen(scene, "Archery screens", layers::modeHud);
    // The aim mark in the middle, and the draw indicator round it.
    const auto mark = ui::icon(canvas, icons::aim, 56).at(ui::at::center).color(colors::white);
    mark->shadow = colors::black.withAlpha(0.5f);
    const auto ring = ui::progressRing(canvas, "Draw", 1, 120).at(ui::at::center);
    // Off until a draw begins. The bow gets the object to switch it and the image to fill it.
    ring.object().setActive(false);
    bow.loading = ring.object();
    bow.timervalue = Ref<ui::Image>(&*ring);
    // Placed on the canvas, not on the ring, because the ring's object starts switched off.
    canvas.object().add<drawHoldTimer>().ring = Ref<ui::Image>(&*ring);

    const auto top = ui::glassPanel(canvas, "Score", 300).at(ui::at::topLeft, {style::margin, style::margin});
    const auto scores = ui::row(top, "Points").spacing(style::smallGap);
    ui::icon(scores, icons::trophy, 34).color(style::gold);
    // The score, then the target it is out of.
    rules.currentscore = Ref<ui::Text>(ui::label(scores, "0").textSize(30).font(Font::Bold));
    rules.scoretext = Ref<ui::Text>(ui::label(scores, "/0").textSize(30));
    const auto clockPanel = ui::glassPanel(canvas, "Clock", 200).at(ui::at::top, {0, style::margin});
    const auto inside = ui::row(clockPanel, "Time").spacing(style::smallGap);
    ui::icon(inside, icons::timer, 34).color(style::gold);
    // Only a starting text: the levels last 60 or 75 seconds.
    clock.timerText = Ref<ui::Text>(ui::label(inside, "01:00").textSize(32).font(Font::Bold));
    // Escape is bound here and again on Resume in the pause panel, so one key both stops and
    // continues the game.
    ui::roundButton(canvas, icons::pause, "Pause", 72)
        .at(ui::at::topRight, {style::margin, style::margin})
        .key(Key::Escape)
        .onClick(rules, &Archergamemanager::pausegame)
        .onClick(rules, &Archergamemanager::showadspause);

    const auto paused = ui::dialog(canvas, "Paused", 620).hidden().named("Pause panel");
    ui::label(paused, "The clock has stopped. Take a breath.");
    const auto pauseAnswers = ui::row(paused, "Answers").spacing(style::gap);
    ui::button(pauseAnswers, icons::home, "Menu", ui::Tone::Plain).grow().onClick(rules, &Archergamemanager::home);
    ui::button(pauseAnswers, icons::replay, "Restart", ui::Tone::Plain)
        .grow()
        .onClick(rules, &Archergamemanager::restart);
    ui::button(pauseAnswers, icons::play, "Resume")
        .grow()
        .key(Key::Escape)
        .onClick(rules, &Archergamemanager::resume)
        .hides(paused);
    // Whatever the field's name suggests, it holds the pause panel.
    rules.adloadingscreen = paused.object();

    const auto complete = ui::dialog(canvas, "Level complete!", 620).hidden().named("Level complete");
    ui::icon(complete, icons::trophy, 72).color(style::gold);
    ui::label(complete, "Target score reached before the clock ran out.");
    const auto won = ui::row(complete, "Answers").spacing(style::gap);
    ui::button(won, icons::replay, "Again", ui::Tone::Plain).grow().onClick(rules, &Archergamemanager::restart);
    // Enter leads to the city from this dialog and from the failed one; both begin hidden.
    ui::button(won, icons::place, "City").grow().key(Key::Enter).onClick(rules, &Archergamemanager::openworld);
    rules.levelcompletepanel = complete.object();

    const auto failed = ui::dialog(canvas, "Out of time", 620).hidden().named("Level failed");
    ui::icon(failed, icons::timer, 72).color(style::danger);
    ui::label(failed, "The clock beat you. Hold the draw a little longer and aim for the gold.");
    const auto lost = ui::row(failed, "Answers").spacing(style::gap);
    ui::button(lost, icons::replay, "Restart", ui::Tone::Plain).grow().onClick(rules, &Archergamemanager::restart);
    ui::button(lost, icons::place, "City").grow().key(Key::Enter).onClick(rules, &Archergamemanager::openworld);
    rules.levelfailpanel = failed.object();
}

} // namespace

void buildArchery(Scene& scene) {
    buildRange(scene);
    ArcherController& bow = buildBow(scene);
    Object& holder = scene.create("Archery");
    auto& clock = holder.add<TimerScript>();
    // The address of this component goes into the button callbacks, so buildScreens can only run
    // after it exists.
    auto& rules = holder.addWith<Archergamemanager>([&](Archergamemanager& manager) {
        for (const ArcheryLevel& level : archeryLevels()) {
            // target, levelprefebs and the clock's totalTime are parallel lists. Each is filled by
            // a walk through the same table, so entry 1 is "Moving boards" in all three: 200
            // points and 75 seconds.
            manager.target.push_back(level.target);
            manager.levelprefebs.push_back({"Level " + level.name, level.build});
        }
    });
    for (const ArcheryLevel& level : archeryLevels()) clock.totalTime.push_back(level.seconds);
    // The countdown runs from the start.
    clock.TimerStart = true;
    buildScreens(scene, bow, rules, clock);
}

void addArcheryMarkers(Scene& scene, openworld::openWorldManager& manager, Ref<Object> offer, Ref<ui::Text> objective) {
    Object& markers = scene.create("Archery markers");
    // Set before the search, so the manager has its holder even if the plan contains no archery
    // spot; the holder is then empty.
    manager.archerycheckpoints = markers;
    for (const city::MarkerSpot& spot : city::cityPlan().markerSpots) {
        if (spot.kind != city::MissionKind::Archery) continue;
        // One marker for each level, in a ring on the lawn.
        for (int level = 0; level < archeryLevels().count(); ++level) {
            // Six markers at steps of 60 degrees close a circle of radius 9, each 9 from its
            // neighbours. A seventh level would come to 360 degrees and stand on the first marker,
            // so the step must shrink if the table grows.
            const Vec3 at = spot.spot.position + fromEuler(0, spot.spot.yaw + 60 * float(level), 0) * Vec3{0, 0, 9};
            // The object's name is the level's index from 0, while the label shown to the player
            // counts from 1: child "0" reads "Archery 1".
            Object& marker = markers.addChild(std::to_string(level), at);
            // Raised by half its height, so the box reaches from the ground to 4 above it.
            marker.add<BoxCollider>(Vec3{4, 4, 4}, Vec3{0, 2, 0}).setTrigger();
            marker.addWith<missions::stuntmode_trigger>([&](missions::stuntmode_trigger& trigger) {
                trigger.archerymode = true;
                trigger.stunt_mode_canvas = offer;
                trigger.objective = objective;
            });
            addMarkerLook(marker, icons::aim, rgb(0x4fc36b), "Archery " + std::to_string(level + 1));
        }
        // Only the first archery spot is used. A second would add another set of children with the
        // same names.
        break;
    }
}

} // namespace korvanta::content
