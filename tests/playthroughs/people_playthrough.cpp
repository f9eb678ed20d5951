/*
 * Renders stock figures on a lit pavement, standing and walking, and checks the pictures. The
 * fixture builds the ground, the sun and one camera, and the figures that a test adds share a
 * single locomotion state machine. A test aims the camera, places its figures at different points
 * of their clips, lets the world run and saves a picture. The face check then projects a point on
 * a head bone into that picture, so nothing may move between the shot and the check.
 */
#include "content/clips/locomotion.h"
#include "content/models/mesh_builder.h"
#include "content/models/people/person.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/quality.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace korvanta::content {
namespace {

/// A sunny pavement, seen from +Z.
class PeoplePlaythrough : public WorldTest {
protected:
    PeoplePlaythrough() {
        world.system<Quality>().setLevel(3);
        lightingOf(world).sky = skyMaterial({.cloudCover = 0});
        lightingOf(world).fog = {true, palette::skyHorizon, 15, 90};
        world.create("Sun", {}, fromEuler(38, 155, 0)).add<Light>(LightKind::Sun, palette::sunlight);
        MeshBuilder ground;
        ground.color(palette::grass).panel({0, -0.1f, 0}, {400, 400}, axis::up);
        ground.color(palette::pavement).box({0, -0.1f, 1}, {60, 0.2f, 6});
        world.create("Ground").add<MeshRenderer>(ground.build(), litMaterial());
    }

    void aim(Vec3 from, Vec3 at, float fieldOfView) {
        camera.object().setPosition(from).lookAt(at);
        camera.fieldOfView = fieldOfView;
    }

    Animator& addPerson(const Look& look, Vec3 position, float heading) {
        Object& person = world.create("Person", position, fromEuler(0, heading, 0));
        addFigure(person, Figure(look));
        return person.add<Animator>(machine, humanSkeleton(look.sex));
    }

    /// Checks that the picture shows the person's face where it should be.
    void expectFace(const Bitmap& picture, Animator& person, Color skin) {
        // The point is in the head bone's own space, so it follows the pose and the heading of the
        // figure.
        const Vec3 spot = camera.worldToScreen(person.bone("Head")->pointToWorld({0, 0.045f, 0.06f}));
        // Only the hue is compared, because light and shade change the brightness of skin much
        // more.
        EXPECT_NEAR(toHsv(toColor(picture.at(int(spot.x), int(spot.y)))).h, toHsv(skin).h, 0.04f);
    }

    const StateMachinePtr machine = share(locomotionMachine());
    Camera& camera = world.create("Camera").add<Camera>();
};

TEST_F(PeoplePlaythrough, SixPeopleStandInLine) {
    aim({0, 1.3f, 7}, {0, 0.9f, 0}, 20);
    List<Ref<Animator>> people;
    for (const int index : {0, 3, 1, 4, 2, 5}) {
        // The count is read before the push, so the row runs from 1.75 down to -1.75 in steps of
        // 0.7, centred on zero. The heading grows with the distance from the middle, to 15.75
        // degrees at the ends.
        const float x = 1.75f - 0.7f * float(people.count());
        people.push_back(addPerson(stockLooks()[index], {x, 0, 0}, -9 * x));
        people.back()->setNormalizedTime(0.37f * float(index));
    }
    run(0.5f);
    expectFace(saveShot(world, "people-lineup"), *people[0], stockLooks()[0].skin);
}

TEST_F(PeoplePlaythrough, EightPhasesOfTheWalk) {
    aim({0.15f, 1.6f, 12}, {0.15f, 0.9f, 0}, 18);
    List<Ref<Animator>> people;
    for (int phase = 0; phase < 8; ++phase) {
        Animator& walker = addPerson(stockLooks()[0], {4.15f - 0.8f * float(phase), 0, -0.7f}, -62);
        walker.appliesRootMotion = true;
        walker.setFloat("Forward", 0.5f);
        walker.setNormalizedTime(float(phase) / 8);
        people.push_back(walker);
    }
    const Vec3 start = people[0]->object().position();
    run(1);
    // After one second the distance covered equals the speed in units per second, which ties the
    // root motion to the gait's own figure.
    EXPECT_NEAR(distance(people[0]->object().position(), start), gaits::walk().speed, 0.01f);
    expectFace(saveShot(world, "people-walk"), *people[3], stockLooks()[0].skin);
}

} // namespace
} // namespace korvanta::content
