#include "content/missions/stunt_courses.h"

#include "content/missions/mission_props.h"
#include "content/models/mesh_builder.h"
#include "content/tables/stunt_courses.h"
#include "missions/checkpoints.h"
#include "missions/mission_end.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/text_renderer.h"
#include "shell/helpers/timers.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"
#include "vehicles/stunts/slow_motion.h"

namespace korvanta::content {

using city::StuntPiece;

namespace {

/// Metres: the decks' width, the ramps' length and rise, and how far into the next deck a flight lands.
constexpr float deckWidth = 12, rampLength = 14, rampRise = 3, landingInto = 9;
/// How high over the deck a flight's target lies, so that the wheels find the deck as the car arrives.
constexpr float targetHeight = 0.9f;
/// Metres before a course's end where its fall zone stops, clear of the spiral's loops.
constexpr float spiralClearance = 60;
/// The spin of a turning jump, about the car's length: tripled by the ramp, in radians a second.
constexpr float spin = 2;

MaterialPtr glowing(Color color) {
    MaterialPtr material = unlitMaterial(color);
    material->setColor(property::emission, color);
    return material;
}

const MaterialPtr& deckMaterial() {
    static const MaterialPtr material = glossyMaterial(rgb(0x2b3145), 0.35f);
    return material;
}

const MaterialPtr& girderMaterial() {
    static const MaterialPtr material = glossyMaterial(rgb(0xff7a14), 0.5f, 0.3f);
    return material;
}

const MaterialPtr& lineMaterial() {
    static const MaterialPtr material = unlitMaterial(rgb(0xf4f6fb));
    return material;
}

const MaterialPtr& edgeMaterial() {
    static const MaterialPtr material = glowing(rgb(0x39d5ff));
    return material;
}

/// A trigger volume of its own, so that each rule of a piece hears only its own entries.
Object& volume(Object& parent, std::string_view name, Vec3 center, Vec3 size, std::string_view tag = {}) {
    Object& made = parent.addChild(name, center);
    made.add<BoxCollider>(size).setTrigger();
    if (!tag.empty()) made.setTag(tag);
    return made;
}

/// A flat length of road in the sky, from `from` to `to` along Z, with glowing rails along both edges.
void addDeck(Object& course, float from, float to) {
    const float length = to - from, middle = (from + to) / 2;
    Object& deck = course.addChild("Deck", {0, 0, middle});
    // Dark road on an orange girder, with a dashed white line down the middle.
    MeshBuilder slab;
    slab.section(0).box({0, -0.15f, 0}, {deckWidth, 0.3f, length});
    slab.section(1).box({0, -0.75f, 0}, {deckWidth - 0.8f, 0.9f, length});
    for (float dash = -length / 2 + 2; dash + 3 < length / 2; dash += 8)
        slab.section(2).box({0, 0.005f, dash + 1.5f}, {0.3f, 0.02f, 3});
    deck.add<MeshRenderer>(slab.build(), List<MaterialPtr>{deckMaterial(), girderMaterial(), lineMaterial()})
        .drawDistance = 900;
    deck.add<BoxCollider>(Vec3{deckWidth, 1, length}, Vec3{0, -0.5f, 0});
    MeshBuilder rails;
    for (const float side : {-1.f, 1.f}) rails.box({side * (deckWidth / 2 - 0.2f), 0.35f, 0}, {0.4f, 0.7f, length});
    deck.addChild("Rails").add<MeshRenderer>(rails.build(), edgeMaterial()).drawDistance = 900;
    for (const float side : {-1.f, 1.f})
        deck.addChild("Rail", {side * (deckWidth / 2 - 0.2f), 0.35f, 0}).add<BoxCollider>(Vec3{0.4f, 0.7f, length});
}

/// A ramp at `at` along Z, rising from the deck before it to its lip, with glowing edges.
void addRamp(Object& course, float at) {
    Object& ramp = course.addChild("Ramp", {0, 0, at});
    MeshBuilder wedge;
    const float half = deckWidth / 2;
    wedge.section(0).extrude({{-half, 0, 0}, {-half, rampRise, rampLength}, {-half, -1, rampLength}, {-half, -1, 0}},
                             {deckWidth, 0, 0});
    for (const float side : {-1.f, 1.f})
        wedge.section(1).tube({{side * (half - 0.2f), 0.3f, 0}, {side * (half - 0.2f), rampRise + 0.3f, rampLength}},
                              0.2f, 6);
    wedge.section(1).box({0, rampRise - 0.05f, rampLength - 0.2f}, {deckWidth, 0.12f, 0.4f});
    const MeshPtr mesh = wedge.build();
    ramp.add<MeshRenderer>(mesh, List<MaterialPtr>{girderMaterial(), edgeMaterial()}).drawDistance = 900;
    MeshBuilder surface;
    surface.extrude({{-half, 0, 0}, {-half, rampRise, rampLength}, {-half, -1, rampLength}, {-half, -1, 0}},
                    {deckWidth, 0, 0});
    ramp.add<MeshCollider>(surface.build());
}

/// The ramp's flight: its data, and the end of the flight where it lands.
void addFlight(Object& course, float at, float gap, std::string_view rampTag, std::string_view endTag, bool spinning) {
    const float landing = at + rampLength + gap + landingInto;
    Object& target = course.addChild("Landing", {0, targetHeight, landing});
    // A car length past the ramp's lip, where every wheel has left it: one still on the ramp would count as a landing.
    Object& lift = volume(course, "Take-off", {0, rampRise + 1.5f, at + rampLength + 9}, {deckWidth, 5, 2}, rampTag);
    lift.addWith<vehicles::stuntdata>([&](vehicles::stuntdata& data) {
        data.Target = target;
        data.useStunt = spinning;
        data.stuntDirection = vehicles::stuntdata::Direction::forward;
        data.StuntSpeed = spin;
        data.camDistance = 9;
        data.camHeight = 3;
    });
    volume(course, "Touch-down", {0, 2, landing - 1}, {deckWidth, 5, 6}, endTag);
}

/// A jump that a guide volume carries, from past the ramp's lip over the gap to a target on the next deck: a long
/// guide at a quarter of the car's speed, which lets go as the car reaches the target at its far end, or a steady one
/// that sets the car down on the target within it.
void addGuidedFlight(Object& course, float at, float gap, bool steady) {
    const float landing = at + rampLength + gap + landingInto;
    Object& target = course.addChild("Guide target", {0, targetHeight, landing});
    // The long guide ends a car length short of its target, so that the car is out of it, and let go, on arrival.
    const float from = at + rampLength + 4, to = steady ? landing + 6 : landing - 3;
    Object& guide = volume(course, "Guide", {0, 4, (from + to) / 2}, {deckWidth, 9, to - from});
    if (steady)
        guide.add<vehicles::stunt_view1>().target = target;
    else
        guide.add<vehicles::stunt_view>().target = target;
}

void addBoostPad(Object& course, float at) {
    Object& pad = volume(course, "Boost", {0, 1.5f, at + 3}, {deckWidth, 3, 5});
    pad.add<vehicles::boostforce>();
    for (int k = 0; k < 3; ++k) {
        auto& arrow =
            pad.addChild("Arrow", {0, -1.45f, -2.f + 2.f * float(k)}, fromEuler(90, 0, 0)).add<TextRenderer>();
        arrow.text = std::string(icons::up);
        arrow.font = Font::Icons;
        arrow.size = 4;
        arrow.color = rgb(0xff7a14);
    }
}

void addSlowRamp(Object& course, float at, float gap, bool trailing) {
    const float landing = at + rampLength + gap + landingInto;
    Object& target = course.addChild("Slow end", {0, targetHeight + 1, landing});
    const float from = at + rampLength + 4.5f, to = landing - 4;
    Object& ramp = volume(course, "Slow motion", {0, 5, (from + to) / 2}, {deckWidth + 4, 12, to - from});
    Object& amazing = course.addChild("Slow words", {0, 9, (from + to) / 2});
    auto& words = amazing.add<TextRenderer>();
    words.text = "SLOW MOTION";
    words.size = 3;
    words.color = rgb(0xffc533);
    amazing.add<shell::hideafter>().time = 3;
    amazing.setActive(false);
    ramp.addWith<vehicles::slowmocameraaction>([&](vehicles::slowmocameraaction& slow) {
        slow.target = target;
        slow.amazing = amazing;
        if (!trailing) return;
        // Some ramps trail the car with a camera of their own, low and close behind, easing round as it flies.
        Object& eye = course.addChild("Slow camera", {0, 3, from - 10});
        auto& lens = eye.add<Camera>();
        lens.fieldOfView = 70;
        lens.farClip = 1200;
        lens.depth = 1; // over the stunt camera, which the ramp shows as well
        lens.setEnabled(false);
        auto& follow = eye.add<vehicles::SmoothFollow>();
        follow.distance = 6;
        follow.height = 1.8f;
        follow.setEnabled(false);
        slow.cam = {lens};
        slow.cams = follow;
        slow.smoothflowcam = true;
    });
    // At the landing the steer lets go, once.
    volume(course, "Slow landing", {0, 2.5f, landing - 1}, {deckWidth, 6, 4}).add<vehicles::endslowmo1>();
}

/// A floating ring that stands at the next checkpoint of the course.
Object& addCheckpointRing(Object& course, std::string_view name) {
    Object& ring = course.addChild(name);
    MeshBuilder shape;
    Path circle;
    for (int k = 0; k <= 40; ++k) {
        const float a = 2 * pi * float(k) / 40;
        circle.push_back({4.5f * std::sin(a), 4.5f + 4.5f * std::cos(a), 0});
    }
    shape.tube(circle, 0.25f, 6, Caps::None);
    ring.addChild("Ring").add<MeshRenderer>(shape.build(), glowing(rgb(0xffc533))).drawDistance = 600;
    ring.setActive(false);
    return ring;
}

} // namespace

float stuntCourseLength(int level) {
    float length = 0;
    for (const city::StuntStep& step : city::stuntCourses().at(std::size_t(level)))
        length += step.piece == StuntPiece::Deck || step.piece == StuntPiece::Boost || step.piece == StuntPiece::Finish
                      ? step.length
                      : rampLength + step.length;
    return length;
}

Template stuntCourse(int level) {
    return {
        "Stunt course " + std::to_string(level), [level](Object& course) {
            auto& chain = course.add<missions::WayPointer>();
            chain.mywaypoints.resize(std::size_t(level) + 1);
            List<Ref<Object>>& waypoints = chain.mywaypoints[std::size_t(level)].waypoints;
            chain.checkpoint = addCheckpointRing(course, "Checkpoint");
            chain.checkpointdisableafter = addCheckpointRing(course, "Last checkpoint");
            chain.checkpointsound = {};
            // Laid in three stretches: the first stands at once, and the two beyond it come in half a second later,
            // while the car is still held at the start.
            Object& middle = course.addChild("Middle pieces");
            Object& far = course.addChild("Far pieces");
            middle.setActive(false);
            far.setActive(false);
            course.addWith<vehicles::stunttrack>([&](vehicles::stunttrack& track) {
                track.stunttracks = middle;
                track.stunttrack2 = far;
            });
            const float whole = stuntCourseLength(level);
            float z = 0;
            bool landed = true; // a deck after a jump begins where its flight lands
            for (const city::StuntStep& step : city::stuntCourses().at(std::size_t(level))) {
                const float length = step.length;
                Object* const pieces = z < whole / 3 ? &course : z < whole * 2 / 3 ? &middle : &far;
                switch (step.piece) {
                case StuntPiece::Deck:
                case StuntPiece::Boost:
                case StuntPiece::Finish:
                    addDeck(*pieces, z, z + length);
                    if (landed) waypoints.push_back(pieces->addChild("Waypoint", {0, 0.6f, z + landingInto + 6}));
                    if (step.piece == StuntPiece::Boost) addBoostPad(*pieces, z + 4);
                    if (step.piece == StuntPiece::Finish)
                        volume(*pieces, "End point", {0, 2, z + length - 8}, {deckWidth, 4, 3})
                            .add<missions::endpoint>();
                    z += length;
                    landed = false;
                    break;
                case StuntPiece::Jump:
                case StuntPiece::SpinJump:
                case StuntPiece::RollJump:
                    addRamp(*pieces, z);
                    addFlight(*pieces, z, length, "stunt", "stuntend", step.piece == StuntPiece::SpinJump);
                    if (step.piece == StuntPiece::RollJump)
                        volume(*pieces, "Roll", {0, rampRise + 1, z + rampLength - 4}, {deckWidth, 4, 3}, "Roll_VXR");
                    z += rampLength + length;
                    landed = true;
                    break;
                case StuntPiece::GuideJump:
                case StuntPiece::CarryJump:
                    addRamp(*pieces, z);
                    addGuidedFlight(*pieces, z, length, step.piece == StuntPiece::CarryJump);
                    z += rampLength + length;
                    landed = true;
                    break;
                case StuntPiece::CameraJump:
                    addRamp(*pieces, z);
                    addFlight(*pieces, z, length, "stunt2", "stuntend3", false);
                    z += rampLength + length;
                    landed = true;
                    break;
                case StuntPiece::SlowJump:
                    addRamp(*pieces, z);
                    addSlowRamp(*pieces, z, length, level % 2 == 1);
                    z += rampLength + length;
                    landed = true;
                    break;
                }
            }
            // Below the course, short of the spiral that winds down under its end: a car that falls is put back
            // on its last checkpoint.
            const float from = -40, to = z - spiralClearance;
            Object& zone = volume(course, "Fall", {0, -30, (from + to) / 2}, {120, 16, to - from});
            zone.addWith<missions::resetmanager>([&](missions::resetmanager& reset) { reset.pointer = chain; });
        }};
}

} // namespace korvanta::content
