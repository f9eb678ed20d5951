// Lays out one of the school's levels in the town: the start, the finish, the turns and the rules of the road.
#include "common/tags.h"
#include "content/models/city/city_materials.h"
#include "content/models/city/prop_meshes.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/people/pedestrians.h"
#include "content/school/school_art.h"
#include "content/school/school_parts.h"
#include "content/screens/icons.h"
#include "missions/checkpoints.h"
#include "openworld/people/pedestrians.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphics.h"
#include "school/rule_triggers.h"
#include "school/score.h"
#include "school/signs.h"
#include "shell/helpers/timers.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/traffic/traffic_switches.h"

#include <fmt/format.h>

namespace korvanta::content::school {

namespace {

namespace props = city::props;
using namespace ::korvanta::school;
using namespace town;

// Height of the pavement above the road. Signs, posts and the walker's path are raised by it,
// while road paint and zones stay near ground level.
constexpr float kerb = 0.15f;
// Each direction has one lane, so a lane is half the road. Lane-wide zones and the painted lines
// take their width from this.
constexpr float laneWidth = roadWidth / 2;

// Plans are laid out in two dimensions, and the plan's y becomes the world's z. Mixing the two up
// puts things at the wrong height.
Vec3 at(Vec2 p, float y = 0) { return {p.x, y, p.y}; }
// The vector must not be zero, as the division by its length has no usable result then. Two
// successive junctions of a route must therefore differ.
Vec2 unit(Vec2 v) { return v / length(v); }
// A quarter turn clockwise seen from above: heading {0, 1} gives {1, 0}, so +X is to the right of
// +Z.
Vec2 rightOf(Vec2 heading) { return {heading.y, -heading.x}; }
// The x comes first in atan2, so that yaw 0 looks along +Z: heading {0, 1} gives 0 degrees and {1,
// 0} gives 90.
float yawOf(Vec2 heading) { return toDegrees(std::atan2(heading.x, heading.y)); }

/// One leg of the route, from junction to junction, in the lane that the car keeps to.
struct Leg {
    Vec2 from, to; ///< The junctions' middles.
    Vec2 heading, right;
    float length;
    // Negative when the car keeps left, so the same formula serves both road styles.
    float side; ///< The lane's offset to the right of the centre line.

    // From {0, 0} with heading {0, 1} and side 3, 16 along gives {3, 16}; with side -3 it gives
    // {-3, 16}.
    Vec2 lane(float along) const { return from + heading * along + right * side; }
    Vec2 middle(float along) const { return from + heading * along; }
    /// The distance along at which the car meets the junction at `to`.
    float stopLine() const { return length - roadWidth / 2 - 1.5f; }
};

// Turns one level's data into scene objects. The constructor cuts the route into legs, and build()
// then has each add method place its part relative to a leg, as a distance along it and an offset
// across it. Level objects hang from one root, while the car's own helpers hang from the car, and
// road markings gather in one shared mesh.
class LevelBuilder {
public:
    LevelBuilder(Scene& scene, const SchoolLevel& level, int number, const SchoolHud& hud,
                 vehicles::Zelt_CarControllerV3& car, bool keepLeft)
        : scene(scene), level(level), number(number), hud(hud), car(car), side(keepLeft ? -3.f : 3.f),
          root(scene.create(fmt::format("School level {}", number + 1))) {
        // A route of n junctions gives n - 1 legs. Writing k + 1 < size rather than k < size - 1
        // keeps an empty route from wrapping the unsigned count round to a huge number.
        for (std::size_t k = 0; k + 1 < level.route.size(); ++k) {
            const Vec2 a = junctionAt(level.route[k]), b = junctionAt(level.route[k + 1]);
            const Vec2 heading = unit(b - a);
            legs.push_back({a, b, heading, rightOf(heading), length(b - a), side});
        }
    }

    // The legs must exist before this runs. The calls that paint lines, chevrons and the solid
    // line add to the shared mesh, so the road paint object is made last; paint added after it
    // would not be in the mesh.
    void build() {
        placeCar();
        addFinish();
        addTurns();
        for (const JunctionRule& rule : level.rules) addRule(rule);
        if (level.speedLimit > 0) addSpeedLimit();
        if (level.solidLine >= 0) addSolidLine(legs[std::size_t(level.solidLine)]);
        if (level.wrongWay) addWrongWays();
        if (level.gate >= 0) addGate(legs[std::size_t(level.gate)]);
        addSignRecogniser();
        addRouteArrows();
        if (!crossesRiver()) addBankBarrier();
        // The paint is already in world positions, so this child is given no offset of its own.
        root.addChild("Road paint").add<MeshRenderer>(paint.build(), city::cityMaterials());
    }

private:
    bool crossesRiver() const {
        // Rows 0 to 4 are the town's grid, and a route that reaches row 5 has gone over the
        // bridge. One such junction is enough.
        return std::ranges::any_of(level.route, [](Junction j) { return j.y > 4; });
    }

    /// A trigger volume across the car's lane, or the whole road.
    Object& zone(std::string_view name, const Leg& leg, float along, float depth, bool wholeRoad = false) {
        // A lane-wide zone sits on the lane's own offset, so a car in the opposite lane misses it.
        // A whole-road zone sits on the centre line and catches the car on either side.
        const Vec2 spot = wholeRoad ? leg.middle(along) : leg.lane(along);
        Object& made = root.addChild(name, at(spot), fromEuler(0, yawOf(leg.heading), 0));
        // The box is 3 high and raised by half of that, so it stands on the ground. Depth is
        // measured along the leg and centred on the spot: depth 4 at 16 covers 14 to 18.
        made.add<BoxCollider>(Vec3{wholeRoad ? roadWidth : laneWidth, 3, depth}, Vec3{0, 1.5f, 0}).setTrigger();
        return made;
    }

    // Adds the picture only and no collider, so whatever must stop or feel the car needs a
    // collider of its own. The returned object lets the caller add one, or a component.
    Object& prop(std::string_view name, Vec2 spot, float yaw, const props::Model& model, float y = kerb) {
        Object& made = root.addChild(name, at(spot, y), fromEuler(0, yaw, 0));
        made.add<MeshRenderer>(model.near, city::cityMaterials()).drawDistance = 300;
        return made;
    }

    /// A sign on a post at the kerb beside the car's lane, `along` the leg, facing the car.
    Object& sign(std::string_view name, const Leg& leg, float along, const MeshPtr& face) {
        // Only the sign of the side counts here. The post goes 1.2 beyond the road's edge, to the
        // right when the car keeps right and to the left when it keeps left.
        const Vec2 spot = leg.middle(along) + leg.right * (side > 0 ? 1.f : -1.f) * (roadWidth / 2 + 1.2f);
        // The yaw is taken from the opposite of the leg's heading, which turns the face back
        // towards the oncoming car.
        Object& post = root.addChild(name, at(spot, kerb), fromEuler(0, yawOf(-leg.heading), 0));
        post.add<MeshRenderer>(face, city::cityMaterials()).drawDistance = 300;
        return post;
    }

    // Builds a post with a many-cornered plate. The corner count and rotation choose the shape: 3
    // corners at 180 degrees put the first corner at the bottom, a triangle on its point; 8 at
    // 22.5 give an octagon with a flat top; 20 come close to a circle.
    static MeshPtr signMesh(Color face, Color rim, int corners, float rotation = 0) {
        MeshBuilder b;
        b.section(city::Plain).color(palette::steel).cylinder({0, 0, 0}, {0, 2.6f, 0}, 0.05f, 6);
        std::vector<Vec3> outline, inner;
        for (int k = 0; k < corners; ++k) {
            const float a = toRadians(rotation + 360.f * float(k) / float(corners));
            // Angle 0 is straight up, since sine goes to x and cosine to y. With rotation 180 the
            // first corner lies at y 2.6 - 0.45 = 2.15.
            outline.push_back({std::sin(a) * 0.45f, 2.6f + std::cos(a) * 0.45f, 0.04f});
            // The face is smaller than the plate, 0.36 against 0.45, and 0.02 in front of it, so
            // the rim shows as a border and the two surfaces do not fight for the same depth.
            inner.push_back({std::sin(a) * 0.36f, 2.6f + std::cos(a) * 0.36f, 0.06f});
        }
        // The corners run clockwise with x to the right and y up. The flat polygons take them
        // reversed, while the extrusion below takes them as they are.
        b.section(city::Lamp).color(rim).polygon({outline.rbegin(), outline.rend()});
        b.color(face).polygon({inner.rbegin(), inner.rend()});
        b.section(city::Plain).color(palette::steel).extrude(outline, {0, 0, -0.03f});
        return b.build();
    }

    // Puts the car in its lane 16 along the first leg, facing down the road. The first respawn
    // zone is laid over the same spot, so there is a place to go back to before any turn has been
    // passed.
    void placeCar() {
        const Leg& first = legs.front();
        const Vec2 start = first.lane(16);
        car.object().setPosition(at(start, 0.4f));
        car.object().setRotation(fromEuler(0, yawOf(first.heading), 0));
        // The respawn point of the wrong-way zone, and the first that it sends the car back to.
        Object& respawn = zone("Respawn", first, 16, 4, true);
        respawn.add<missions::checkpoints>();
    }

    void addFinish() {
        const Leg& last = legs.back();
        // The zone covers 16 to 12 before the middle of the last junction, so the route ends ahead
        // of that junction, not on it.
        const float along = last.length - 14;
        Object& finish = zone("Finish", last, along, 4, true);
        // The finish reveals the finish panel as the car drives in.
        finish.add<missions::waypoint>().waypointobject = hud.finishPanel;
        // The arch is built in the finish zone's own space, with x across the road, so it turns
        // with the leg.
        MeshBuilder arch;
        arch.section(city::Gloss).color(palette::paint::white);
        for (const float s : {-1.f, 1.f})
            arch.cylinder({s * (roadWidth / 2 + 0.5f), 0, 0}, {s * (roadWidth / 2 + 0.5f), 5.4f, 0}, 0.22f, 10);
        // A chequered banner of 14 columns and 2 rows, together as wide as the gap between the
        // posts. Colours alternate on the sum of column and row: column 0 is white in the lower
        // row and black in the upper.
        for (int k = 0; k < 14; ++k)
            for (int row = 0; row < 2; ++row)
                arch.section(city::Lamp)
                    .color((k + row) % 2 ? palette::paint::black : palette::paint::white)
                    .box(
                        {-roadWidth / 2 - 0.5f + (float(k) + 0.5f) * (roadWidth + 1) / 14, 5.0f + 0.4f * float(row), 0},
                        {(roadWidth + 1) / 14, 0.4f, 0.12f});
        finish.addChild("Arch").add<MeshRenderer>(arch.build(), city::cityMaterials());
    }

    /// At each junction where the route changes direction: a turn arrow on the car before it, and the turn's
    /// judgement at its mouth.
    void addTurns() {
        addCarArrows();
        for (std::size_t k = 0; k + 1 < legs.size(); ++k) {
            const Leg &in = legs[k], &out = legs[k + 1];
            // For unit headings this is the sine of the turn: about 0 straight on, 1 for a left
            // turn and -1 for a right. From {0, 1} to {1, 0} it is 0 * 0 - 1 * 1 = -1, a right
            // turn.
            const float cross = in.heading.x * out.heading.y - in.heading.y * out.heading.x;
            if (std::abs(cross) < 0.5f) continue;
            const bool right = cross < 0;
            // Centred 45 before the junction's middle, which gives the driver time to see the
            // arrow and signal before the judging zone.
            Object& arrow = zone(right ? "Turn right ahead" : "Turn left ahead", in, in.length - 45, 4);
            auto& shows = arrow.add<blink>();
            shows.left = !right;
            shows.right = right;
            // With its depth of 3 this zone reaches from 2 before the junction's edge to 1 inside
            // it, so the car is judged as it enters the turn and not earlier on the leg.
            Object& turn = zone(right ? "Right turn" : "Left turn", in, in.stopLine() + 1, 3);
            auto& judge = turn.add<indicatorController>();
            judge.left = !right;
            judge.right = right;
            // Past the turn, the wrong-way zone's next respawn point.
            zone("Respawn", out, roadWidth / 2 + 10, 4, true).add<missions::checkpoints>();
        }
    }

    /// The arrows over the car that the turns ahead show: what the turn zones light, tagged "blink".
    void addCarArrows() {
        // The arrows belong to the car and not to the level's root, so they move with it.
        Object& arrows = car.object().addChild("Turn arrows", {0, 0, 0});
        arrows.setTag("blink");
        arrows.add<BoxCollider>(Vec3{1.6f, 1.2f, 3.6f}, Vec3{0, 0.8f, 0}).setTrigger();
        for (const float way : {-1.f, 1.f}) {
            Object& arrow = arrows.addChild(way < 0 ? "Left arrow" : "Right arrow", {0, 2.15f, 0.6f});
            MeshBuilder b;
            b.section(city::Lamp).color(palette::paint::yellow);
            // Seven corners of a flat arrow pointing along `way`. Multiplying x by -1 or 1 mirrors
            // it, so one list serves both directions.
            std::vector<Vec3> outline{{way * 1.1f, 0, 0},      {way * 0.2f, 0.7f, 0},    {way * 0.2f, 0.28f, 0},
                                      {-way * 0.9f, 0.28f, 0}, {-way * 0.9f, -0.28f, 0}, {way * 0.2f, -0.28f, 0},
                                      {way * 0.2f, -0.7f, 0}};
            for (Vec3& corner : outline) corner *= 0.6f;
            // Mirroring also reverses the order in which the corners go round. One of the two
            // lists is turned back, so that both arrows have their faces the same way out.
            b.extrude(way < 0 ? outline : std::vector<Vec3>(outline.rbegin(), outline.rend()), {0, 0, 0.18f});
            arrow.add<MeshRenderer>(b.build(), city::cityMaterials());
            arrow.add<shell::hideafter>().time = 4;
            // Hidden until a turn zone calls for it, so no arrow shows as the level begins.
            arrow.setActive(false);
        }
    }

    void addRule(const JunctionRule& rule) {
        // A rule names the junction by its place in the route, and the leg that ends there is one
        // lower: index 1 is the end of legs[0]. It must lie between 1 and the number of legs,
        // since no leg leads to junction 0.
        const Leg& leg = legs[std::size_t(rule.routeIndex - 1)];
        // The rule's zones and paint are measured from this line, so moving it moves them
        // together. On a leg of 100 with a road 12 wide it would be at 100 - 6 - 1.5 = 92.5.
        const float line = leg.stopLine();
        switch (rule.control) {
        case Control::GiveWay: {
            // Its check line just past the give-way line, where a car that did not slow has crossed.
            auto& giveWay = lineRule<Giveway, givewayline>("Giveway", leg, line, 6, 0.5f, 1.5f);
            giveWay.gaveway = hud.xpPanel("Gave way +30XP", true);
            giveWay.giveway = hud.xpPanel("Too fast to give way!", false);
            sign("Give way sign", leg, line - 4, signMesh(palette::paint::white, palette::paint::red, 3, 180));
            paintLine(leg, line, true);
            break;
        }
        case Control::Stop: {
            auto& stop = lineRule<Stopsgin, CHECKSTOPLINE>("Stop", leg, line, 8, 2, 2);
            stop.Stoppointsplus = hud.xpPanel("Stopped at the line +30XP", true);
            stop.stoppointMins = hud.xpPanel("You ran the stop line -30XP", false);
            sign("Stop sign", leg, line - 2, signMesh(palette::paint::red, palette::paint::white, 8, 22.5f));
            paintLine(leg, line, false);
            break;
        }
        case Control::Signal: {
            auto& signal = lineRule<signalpoints, CHECKSTOPLINE1>("Signal", leg, line, 8, 2, 2);
            signal.object().setTag("Red");
            signal.Stoppointsplus = hud.xpPanel("Stopped at the signal +50XP", true);
            signal.stoppointMins = hud.xpPanel("You ran the signal -50XP", false);
            // Spans the whole road from 2 to 6 past the line, so it is met after the signal's own
            // zone, which ends at the line.
            zone("Signal traffic", leg, line + 4, 4, true).add<enableTrafficTriggers>();
            // Where the route turns towards the kerb, the turn may be taken on red: from the signal's zone through
            // its check line, a run line costs only once the car is out of the turning lane.
            if (turnsToTheKerb(rule.routeIndex)) zone("Turning lane", leg, line - 1, 14).add<leftlanetrigger>();
            // The light stands on the same side as the car's lane, 0.8 beyond the road's edge and
            // 1 past the line.
            const Vec2 post = leg.middle(line + 1) + leg.right * (side > 0 ? 1.f : -1.f) * (roadWidth / 2 + 0.8f);
            prop("Traffic light", post, yawOf(-leg.heading) + (side > 0 ? 0.f : 180.f), props::trafficLight())
                .add<vehicles::trafficlightenabler>();
            paintLine(leg, line, false);
            break;
        }
        // The crossing lies 10 before the stop line, which leaves clear road between it and the
        // junction.
        case Control::Crossing: addCrossing(leg, line - 10); break;
        }
    }

    /// Whether the route turns at the end of this leg to the side that the car keeps to: left when it keeps left.
    bool turnsToTheKerb(int routeIndex) const {
        // A rule at the route's last junction has no leg after it, so there is no turn to test and
        // nothing to read from the list.
        if (std::size_t(routeIndex) >= legs.size()) return false;
        const Leg &in = legs[std::size_t(routeIndex - 1)], &out = legs[std::size_t(routeIndex)];
        const float cross = in.heading.x * out.heading.y - in.heading.y * out.heading.x;
        // A negative cross product is a right turn and a positive side is keeping right, so the
        // two must agree. Turning right while keeping left gives true == false, and the turn does
        // not count.
        return std::abs(cross) > 0.5f && (cross < 0) == (side > 0);
    }

    /// A rule judged just before the junction, with its check line `checkAt` past the line, switched off.
    template <class Rule, class Check>
    Rule& lineRule(std::string_view name, const Leg& leg, float line, float depth, float checkAt, float checkDepth) {
        // The zone is centred 4 before the line. Depth 8 reaches from 8 before it up to the line
        // itself, and the give-way depth of 6 from 7 to 1 before it.
        auto& rule = zone(name, leg, line - 4, depth).add<Rule>();
        Object& check = zone(fmt::format("{} check", name), leg, line + checkAt, checkDepth);
        check.add<Check>();
        // The check starts inactive and is handed to the rule through `checkline`. Left active, it
        // could meet a car before the rule has had its say.
        check.setActive(false);
        rule.checkline = check;
        return rule;
    }

    void paintLine(const Leg& leg, float along, bool dashed) {
        paint.section(city::Markings).color(palette::roadWhite);
        // Dashes are 0.6 long with a new one each 1, leaving gaps of 0.4. A solid line steps by a
        // whole lane width, which ends the loop after a single pass.
        for (float t = 0.3f; t < laneWidth - 0.2f; t += dashed ? 1 : laneWidth) {
            const float across = dashed ? 0.6f : laneWidth - 0.4f;
            const Vec2 spot = leg.middle(along) + leg.right * (side > 0 ? 1.f : -1.f) * (t + across / 2);
            // The two products swap width and depth to suit the heading: along z the line
            // stretches in x, along x it stretches in z. This holds for roads that run along an
            // axis. The height of 0.035 lifts the paint off the road surface.
            paint.panel(at(spot, 0.035f),
                        {std::abs(leg.heading.y) * across + std::abs(leg.heading.x) * 0.45f,
                         std::abs(leg.heading.x) * across + std::abs(leg.heading.y) * 0.45f},
                        axis::up);
        }
    }

    /// A zebra crossing with a walker who crosses it again and again, and the car's place before it.
    void addCrossing(const Leg& leg, float along) {
        const Vec2 middle = leg.middle(along);
        Object& crossing = root.addChild("Crossing", at(middle), fromEuler(0, yawOf(leg.heading), 0));
        crossing.setTag("check_cross");
        crossing.add<BoxCollider>(Vec3{roadWidth, 2, 4}, Vec3{0, 1, 0}).setTrigger();
        Object& people = crossing.addChild("People on the crossing");
        people.add<BoxCollider>(Vec3{roadWidth, 2, 4}, Vec3{0, 1, 0}).setTrigger();
        people.addChild("Walkway");
        MeshBuilder stripes;
        stripes.section(city::Markings).color(palette::roadWhite);
        // Stripes 0.6 wide are set 1.2 apart, so stripe and gap are equal. They are placed in the
        // crossing's own space, whose x runs across the road.
        for (float x = -roadWidth / 2 + 0.6f; x < roadWidth / 2; x += 1.2f)
            stripes.panel({x, 0.035f, 0}, {0.6f, 3.6f}, axis::up);
        crossing.addChild("Stripes").add<MeshRenderer>(stripes.build(), city::cityMaterials());
        // The crossing's z follows the car's heading, so -6 is on the near side. The x puts the
        // red bar in the car's own lane, and it starts hidden.
        Object& wait = crossing.addChild("Do not cross", {side > 0 ? roadWidth / 2 - 2 : -roadWidth / 2 + 2, 0, -6});
        MeshBuilder hand;
        hand.section(city::Lamp).color(palette::paint::red).box({0, 0.04f, 0}, {laneWidth - 1, 0.02f, 0.5f});
        wait.add<MeshRenderer>(hand.build(), city::cityMaterials());
        wait.setActive(false);

        // The walk sign on both kerbs, which turns green while people cross.
        const MaterialPtr walkSign = litMaterial(colors::white, art::walkSign(false));
        for (const float s : {-1.f, 1.f}) {
            Object& post = crossing.addChild("Walk sign", {s * (roadWidth / 2 + 1), kerb, 2.6f}, fromEuler(0, 180, 0));
            MeshBuilder pole;
            // This mesh is given a list of one material, so its section must be 0 and not the
            // city's own section number.
            pole.section(0).color(palette::steel).cylinder({0, 0, 0}, {0, 2.4f, 0}, 0.06f, 6);
            post.add<MeshRenderer>(pole.build(), List<MaterialPtr>{city::cityMaterials()[city::Plain]});
            MeshBuilder face;
            face.uvRect({{0, 0}, {1, 1}}).panel({0, 2.5f, -0.08f}, {0.4f, 0.8f}, {0, 0, -1});
            post.addChild("Face").add<MeshRenderer>(face.build(), List<MaterialPtr>{walkSign});
        }

        // The walker crosses between the two kerbs, and pauses at each.
        const Vec3 near = crossing.pointToWorld({-roadWidth / 2 - 2, kerb, 0});
        // Both ends lie 2 beyond the road's edges. They are turned into world positions because
        // the nodes are children of the root and not of the turned crossing.
        const Vec3 far = crossing.pointToWorld({roadWidth / 2 + 2, kerb, 0});
        Object& a = root.addChild("Crossing kerb", near);
        Object& b = root.addChild("Crossing kerb", far);
        for (Object* node : {&a, &b}) node->add<SphereCollider>(0.6f).setTrigger();
        // The nodes point at each other, one by next and one by previous, so the path has two ends
        // and no way on beyond either.
        a.add<openworld::MyNode>().nextNode = b;
        b.add<openworld::MyNode>().previousNode = a;
        // The level's number picks the walker, wrapping round when there are more levels than
        // walkers. The list must not be empty, as the remainder by zero is undefined.
        const List<Template>& walkers = pathPedestrians();
        // She waits out of sight until the car comes near, then steps out as it arrives.
        Object& walker = scene.world().instantiate(
            walkers[std::size_t(number) % walkers.size()],
            {.position = near, .rotation = fromEuler(0, yawOf(leg.right), 0), .parent = root, .inactive = true});
        // The zone is centred 48 before the crossing and uses the same component as the finish,
        // here to bring out the walker instead of a panel.
        zone("Crossing approach", leg, along - 48, 4, true).add<missions::waypoint>().waypointobject = walker;
        walker.addWith<check_crossing>([&](check_crossing& watch) {
            watch.pedpointsplus = hud.xpPanel("You let them cross +50XP", true);
            // Both walk signs were given this one material, so a change of its picture shows on
            // both kerbs at once.
            watch.obj = walkSign;
            watch.green = art::walkSign(true);
            watch.red = art::walkSign(false);
        });

        // Where the car is judged: clear earns, busy costs.
        auto& point = zone("Crossing point", leg, along - 5, 2);
        // The zone covers 6 to 4 before the crossing's middle, while the crossing's own box begins
        // at 2 before it, so the car is judged before it is on the stripes.
        auto& judged = point.add<ped_points>();
        judged.pedpointsplus = hud.xpPanel("Clear crossing +50XP", true);
        judged.pedpointMins = hud.xpPanel("People on the crossing! -50XP", false);
    }

    /// The speed limit on the route's longest straight.
    void addSpeedLimit() {
        // Of several equally long legs the first is taken. There must be at least one leg, since
        // the result is read without a test for an empty list.
        const auto longest = std::ranges::max_element(legs, {}, &Leg::length);
        const Leg& leg = *longest;
        // Leaves out the first 24 for pulling away and the last 12 before the stop line for
        // braking. With the line at 100 the zone runs from 24 to 88: middle 56, depth 64. The leg
        // must be long enough for `to` to exceed `from`.
        const float from = 24, to = leg.stopLine() - 12;
        // The limit is set in no field of the rule here. The zone's name carries it, as in
        // "Speedlimit40", so keep the form of the name when changing this.
        Object& limit = zone(fmt::format("Speedlimit{}", level.speedLimit), leg, (from + to) / 2, to - from);
        auto& rule = limit.add<speed_limit_check>();
        rule.inlimit_speed = hud.xpPanel(fmt::format("Within the limit of {} +30XP", level.speedLimit), true);
        rule.overspeed = hud.xpPanel(fmt::format("Over the limit of {} -30XP", level.speedLimit), false);
        const Vec2 post = leg.middle(from) + leg.right * (side > 0 ? 1.f : -1.f) * (roadWidth / 2 + 1.2f);
        prop("Speed sign", post, yawOf(-leg.heading), props::speedSign(level.speedLimit));
    }

    void addSolidLine(const Leg& leg) {
        // The line stops 4 short of the junction's edge at either end, so a car turning in or out
        // does not have to cross it.
        const float from = roadWidth / 2 + 4, to = leg.length - roadWidth / 2 - 4;
        paint.section(city::Markings).color(palette::roadYellow);
        // Two strips 0.15 wide at 0.18 either side of the centre leave a gap of 0.21 between them.
        // One trigger, 0.4 wide, serves both.
        for (const float offset : {-0.18f, 0.18f}) {
            const Vec2 spot = leg.middle((from + to) / 2) + leg.right * offset;
            paint.panel(at(spot, 0.04f),
                        {std::abs(leg.heading.x) * (to - from) + std::abs(leg.heading.y) * 0.15f,
                         std::abs(leg.heading.y) * (to - from) + std::abs(leg.heading.x) * 0.15f},
                        axis::up);
        }
        Object& line =
            root.addChild("Solid line", at(leg.middle((from + to) / 2)), fromEuler(0, yawOf(leg.heading), 0));
        line.add<BoxCollider>(Vec3{0.4f, 3, to - from}, Vec3{0, 1.5f, 0}).setTrigger();
        line.addWith<dont_cross>([&](dont_cross& rule) {
            rule.dontpass = true;
            rule.dontpass_negative = hud.xpPanel("Over the solid line -30XP", false);
        });
    }

    /// At each turn the road straight on is one-way against the car: a no-entry sign and the wrong-way zone.
    void addWrongWays() {
        // One body and one checker serve the one-way streets together, as their colliders are
        // added below as children of this object.
        Object& zoneRoot = root.addChild("Wrong-way zone");
        zoneRoot.add<Body>().kinematic = true;
        auto& checker = zoneRoot.addWith<wrongwaychecker>([&](wrongwaychecker& wrong) {
            wrong.wrongimage = hud.wrongWayIcon;
            wrong.wrongcanvas = hud.wrongWayCanvas;
            wrong.material = lightingOf(scene.world()).sky;
        });
        (void)checker;
        for (std::size_t k = 0; k + 1 < legs.size(); ++k) {
            const Leg& in = legs[k];
            // The junction that the car would reach by not turning. The heading is rounded to
            // whole steps of the grid: from {2, 1} with heading {0, 1} it is {2, 2}.
            const Junction ahead =
                level.route[k + 1] + Junction{int(std::round(in.heading.x)), int(std::round(in.heading.y))};
            // Leaves out places where the road would run off the 5 by 5 grid, and junctions where
            // the route itself goes straight on. Without the second test the car's own route would
            // be marked as the wrong way.
            if (ahead.x < 0 || ahead.x > 4 || ahead.y < 0 || ahead.y > 4 || in.heading == legs[k + 1].heading) continue;
            // The zone begins well inside the forbidden street, 11 past the junction's edge, so a
            // wide turn does not touch it.
            const Vec2 mouth = in.to + in.heading * (roadWidth / 2 + 14);
            Object& part = zoneRoot.addChild("One-way street", at(mouth), fromEuler(0, yawOf(in.heading), 0));
            part.add<BoxCollider>(Vec3{roadWidth, 3, 6}, Vec3{0, 1.5f, 0}).setTrigger();
            // A makeshift leg starting at the junction's middle lets sign() place the post on the
            // far side of the junction, facing the car, 2 into the forbidden street.
            Object& noEntry = sign("No entry", {in.to, in.to + in.heading * 20.f, in.heading, in.right, 20, side},
                                   roadWidth / 2 + 2, signMesh(palette::paint::red, palette::paint::white, 20));
            noEntry.setTag("OnewayStreet");
            // The small trigger is raised to 2.6, the height of the sign's plate, and not to the
            // level of the road.
            noEntry.add<BoxCollider>(Vec3{1, 1, 0.2f}, Vec3{0, 2.6f, 0}).setTrigger();
        }
    }

    /// A barrier across the road, which lifts as the car comes near.
    void addGate(const Leg& leg) {
        const float along = leg.length / 2;
        // Built on first use and then shared by later gates. It holds no state of a particular
        // gate, as that belongs to each gate's animator.
        static const StateMachinePtr machine = [] {
            // The clips find the bar by the name "Arm", so the gate's child must keep that name or
            // nothing turns. Opening swings it 80 degrees about z, from level to nearly upright.
            const ClipPtr up = share(Clip{"Open", 1.2f}.turn("Arm", {{0, {0, 0, 0}}, {1.2f, {0, 0, 80}}}));
            const ClipPtr down = share(Clip{"Close", 1.2f}.turn("Arm", {{0, {0, 0, 80}}, {1.2f, {0, 0, 0}}}));
            StateMachine graph;
            // The value 1 means closed and 0 open. It starts at 1 to agree with the arm's built
            // pose.
            graph.parameters = {{"gateclose", StateMachine::Kind::Int, 1}};
            graph.layers = {
                {.states = {
                     {.name = "Closed", .motion = down, .transitions = {{"Open", {when::equals("gateclose", 0)}}}},
                     {.name = "Open", .motion = up, .transitions = {{"Closed", {when::equals("gateclose", 1)}}}}}}};
            return share(std::move(graph));
        }();
        // The post stands to the left of the heading in both road styles, because the arm reaches
        // out to the right along +x.
        const Vec2 foot = leg.middle(along) - leg.right * (roadWidth / 2 + 0.8f);
        Object& gate = root.addChild("Gate", at(foot), fromEuler(0, yawOf(leg.heading), 0));
        MeshBuilder post;
        post.section(city::Gloss).color(palette::paint::yellow).box({0, 0.6f, 0}, {0.6f, 1.2f, 0.6f});
        gate.add<MeshRenderer>(post.build(), city::cityMaterials());
        Object& arm = gate.addChild("Arm", {0, 1.05f, 0});
        MeshBuilder bar;
        // Eight pieces of 1.6 make a striped bar from 0.3 to 13.1, its inner end at the hinge, so
        // the arm's turn swings it from the post.
        for (int k = 0; k < 8; ++k)
            bar.section(city::Lamp)
                .color(k % 2 ? palette::paint::red : palette::paint::white)
                .box({0.3f + (float(k) + 0.5f) * 1.6f, 0, 0}, {1.6f, 0.18f, 0.12f});
        arm.add<MeshRenderer>(bar.build(), city::cityMaterials());
        arm.add<BoxCollider>(Vec3{roadWidth + 1, 0.3f, 0.3f}, Vec3{0.3f + (roadWidth + 1) / 2, 0, 0});
        // Kinematic, so the animation moves the arm and the car cannot push it aside.
        arm.add<Body>().kinematic = true;
        auto& animator = gate.add<Animator>(machine);
        // The closed state plays the closing clip, which begins with the arm raised. With the
        // animator off the arm stays level, as it was built.
        animator.setEnabled(false);
        // Centred 16 before the gate with a depth of 26, it covers 29 to 3 before the bar, so
        // opening begins well ahead and the zone ends short of the arm.
        Object& opener = zone("Gate opener", leg, along - 16, 26, true);
        opener.add<gatecontroller>().gatebar = gate;
        // What the gate feels of the car: a volume a little larger than the car.
        if (!car.object().find("Gate feeler")) {
            // The feeler belongs to the car and not to the level, so a car that already carries
            // one is not given a second.
            Object& feeler = car.object().addChild("Gate feeler");
            feeler.setTag("gatecube");
            feeler.add<BoxCollider>(Vec3{2, 2, 4}, Vec3{0, 1, 0}).setTrigger();
        }
        sign("Gate sign", leg, along - 30, signMesh(palette::paint::white, palette::paint::red, 20));
    }

    /// Looks down the road from the car's bonnet for the sign ahead.
    void addSignRecogniser() {
        Object& eye = car.object().addChild("Sign eye", {0, 1.1f, 2.6f});
        eye.addWith<camerarender>([&](camerarender& r) {
            r.signs = art::signs();
            // Both icons must carry an image component, which the recogniser keeps so that it can
            // change the pictures.
            r.warningimage = hud.signIcon->get<ui::Image>();
            r.warningimage2 = hud.signIcon2->get<ui::Image>();
        });
        for (const Ref<Object>& icon : {hud.signIcon, hud.signIcon2}) icon->add<shell::hideafter>().time = 3;
    }

    /// Chevrons painted along the route. The animated guide arrows of the level props go alongside them here.
    void addRouteArrows() {
        paint.section(city::Markings).color(palette::paint::yellow.withAlpha(0.9f));
        for (const Leg& leg : legs)
            for (float t = 30; t < leg.length - 20; t += 30) {
                const Vec2 c = leg.lane(t), h = leg.heading, r = leg.right;
                const Vec3 tip = at(c + h * 1.2f, 0.04f), l = at(c - h * 0.6f - r * 1.1f, 0.04f),
                           rr = at(c - h * 0.6f + r * 1.1f, 0.04f), inner = at(c + h * 0.1f, 0.04f);
                // The corners go round from the left tail through the notch and the right tail to
                // the tip. The notch lies behind the tip and ahead of the tails, which gives the
                // hollow back.
                paint.polygon({l, inner, rr, tip});
            }
    }

    /// Where no bridge is shown, a barrier keeps the car out of the river.
    void addBankBarrier() {
        const Leg across{{0, riverFrom - 14}, {0, riverFrom}, {0, 1}, {1, 0}, 14, 0};
        for (float x = -roadWidth / 2 + 1.5f; x < roadWidth / 2; x += 3)
            prop("River barrier", {x, riverFrom - 6}, 0, props::stripedBarrier(), 0);
        // One collider closes the whole road, since prop() gives the pictures none.
        root.addChild("River barrier", at(across.middle(8)))
            .add<BoxCollider>(Vec3{roadWidth, 1.2f, 0.6f}, Vec3{0, 0.6f, 0});
    }

    // The scene, level, panels and car are held by reference and must outlive the builder.
    Scene& scene;
    const SchoolLevel& level;
    // Counts from zero; the root's name adds one.
    int number;
    const SchoolHud& hud;
    vehicles::Zelt_CarControllerV3& car;
    float side;
    Object& root;
    // legs[k] runs from junction k of the route to junction k + 1. The level's solid line and gate
    // are indices into this list.
    std::vector<Leg> legs;
    // Collects the road markings of the whole level in world positions until build() makes one
    // mesh of them.
    MeshBuilder paint;
};

} // namespace

void layOutLevel(Scene& scene, const SchoolLevel& level, int number, const SchoolHud& hud,
                 vehicles::Zelt_CarControllerV3& car, bool keepLeft) {
    // The builder is gone at the end of this statement. What it made stays, as the scene and the
    // car own the objects.
    LevelBuilder(scene, level, number, hud, car, keepLeft).build();
}

} // namespace korvanta::content::school
