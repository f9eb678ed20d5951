/*
 * Poses human figures with the locomotion state machine and measures the outcome: triangle counts,
 * planted feet, state changes, limb goals, clothing and ragdolls. The fixture makes one person
 * whose child carries the skin and whose own object carries the animator; the tests mainly read
 * positions of bones found by name. A test sets parameters, goals or scene objects, runs the world
 * so that they take effect, and then measures.
 */
#include "content/clips/locomotion.h"
#include "content/models/people/person.h"
#include "content/models/people/ragdoll.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace korvanta::content {
namespace {

// Members are initialised in the order written, and that order matters: the model hangs on the
// person, the skin on the model, and the animator is added to the person once the figure is there.
class PeopleTest : public WorldTest {
protected:
    PeopleTest() { camera.object().lookAt({0, 1, 0}); }

    Vec3 placeOf(std::string_view bone) { return person.findBelow(bone)->position(); }

    Camera& camera = world.create("Camera", {0, 1, 3}).add<Camera>();
    Object& person = world.create("Person");
    Object& model = person.addChild("Model");
    SkinnedMeshRenderer& skin = addFigure(model, Figure(stockLooks()[0]));
    Animator& animator = person.add<Animator>(share(locomotionMachine()), humanSkeleton(Sex::Male));
};

TEST(Figures, KeepToTheirTriangleBudgets) {
    Random random(1);
    List<Look> looks = stockLooks();
    for (int i = 0; i < 20; ++i) looks.push_back(randomLook(random));
    for (const Look& look : looks) {
        const Figure figure(look);
        EXPECT_LT(figure.near->triangleCount(), 3600);
        EXPECT_LT(figure.far->triangleCount(), 800);
        EXPECT_TRUE(std::ranges::all_of(figure.near->positions, [](Vec3 p) { return isFinite(p); }));
    }
}

TEST_F(PeopleTest, PlantedFeetDoNotSlide) {
    // Root motion may carry the person out of the camera's view, and the toes must still be posed
    // there to be measured.
    animator.appliesRootMotion = animator.posesOutOfSight = true;
    struct Case {
        float forward, turn;
        float from, to; ///< The part of the cycle for which the ball of the left foot is down.
    };
    for (const Case& test : {Case{0.5f, 0, 0.16f, 0.55f}, {1, 0, 0.08f, 0.27f}, {0, pi / 2, 0.05f, 0.5f}}) {
        animator.setFloat("Forward", test.forward);
        animator.setFloat("Turn", test.turn);
        animator.setNormalizedTime(test.from);
        // One frame applies the new parameters and time, so the reference is not taken from the
        // previous case's pose.
        runFrames(1);
        const Vec3 planted = placeOf("LeftToes");
        const Pose start = person.pose();
        // The reference keeps its x and z but takes height 0.02, so the toes must stay near the
        // ground as well as in place. Drift is measured from the first contact, not from frame to
        // frame, so slow sliding adds up.
        for (; animator.normalizedTime() < test.to; runFrames(1))
            EXPECT_THAT(placeOf("LeftToes"), IsNear(withY(planted, 0.02f), 0.012f)) << test.forward;
        // A figure standing still would pass the foot check, so the body must also have travelled
        // more than 0.3 or turned more than 30.
        EXPECT_TRUE(distance(person.position(), start.position) > 0.3f ||
                    angleBetween(person.rotation(), start.rotation) > 30);
    }
}

TEST_F(PeopleTest, AJumpFallsLandsAndEndsGrounded) {
    // Sets one parameter, lets time pass and names the state reached. Parameters keep their values
    // between calls, so the expectations below form one chain and cannot be reordered.
    const auto after = [&](const char* parameter, bool value, float seconds) {
        animator.setBool(parameter, value);
        run(seconds);
        return animator.currentState();
    };
    EXPECT_EQ(after("OnGround", false, 0.1f), "Jump");
    EXPECT_EQ(after("OnGround", false, 1), "Fall");
    EXPECT_EQ(after("fallinganim", true, 1), "Falling");
    EXPECT_EQ(after("OnGround", true, 0.1f), "Land");
    EXPECT_EQ(after("Crouch", true, 1), "Crouching");
    EXPECT_LT(placeOf("Head").y, 1.1f);
    EXPECT_EQ(after("Crouch", false, 0.1f), "Grounded");
}

TEST_F(PeopleTest, LimbsReachTheirGoalsAndTheHeadLooks) {
    const Vec3 grip{0.25f, 1.2f, 0.35f}, peg{-0.2f, 0.4f, 0.2f}, sight{2, 1.5f, 3};
    animator.onInverseKinematics.connect(skin, [&] {
        animator.goal(Limb::RightHand) = {grip, {}, 1, 1};
        // A goal 5 to the side is beyond the arm, which must then stretch towards it: the hand
        // ends at about x -0.67 with the height 1.37 kept.
        animator.goal(Limb::LeftHand) = {{-5, 1.37f, 0}, {}, 1};
        animator.goal(Limb::LeftFoot) = {peg, {}, 1, 1};
        animator.lookGoal = {sight, 1};
    });
    runFrames(3);
    EXPECT_THAT(placeOf("RightHand"), IsNear(grip, 0.001f));
    EXPECT_GT(placeOf("RightFingers").z, grip.z + 0.08f);
    EXPECT_LT(placeOf("RightForearm").y, 1.25f) << "the elbow hangs down";
    EXPECT_THAT(placeOf("LeftHand"), IsNear(Vec3(-0.67f, 1.37f, 0), 0.02f)) << "as far as the arm goes";
    EXPECT_THAT(placeOf("LeftFoot"), IsNear(peg, 0.001f));
    EXPECT_GT(placeOf("LeftShin").z, 0.3f) << "the knee points forwards";
    EXPECT_LT(angleBetween(person.findBelow("Head")->forward(), sight - placeOf("Head")), 1);
}

TEST_F(PeopleTest, OutOfSightOnlyBonesThatRulesReadArePosed) {
    camera.object().rotate({0, 180, 0});
    // Two reasons to pose a bone unseen are set up: an object hung on the right hand and a request
    // for the left foot. The joints above them must move, while the right thigh, which serves
    // neither, stays still.
    person.findBelow("RightHand")->addChild("Hit box");
    animator.bone("LeftFoot");
    animator.setFloat("Forward", 0.5f);
    run(0.5f);
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 0.001f);
    // Local rotations are compared, so a bone carried along by its parent does not count as
    // moving.
    const auto moves = [&](const char* bone) {
        const Quat before = person.findBelow(bone)->localRotation();
        run(0.2f);
        return person.findBelow(bone)->localRotation() != before;
    };
    EXPECT_TRUE(moves("RightUpperArm"));
    EXPECT_TRUE(moves("LeftThigh"));
    EXPECT_FALSE(moves("RightThigh"));
    camera.object().rotate({0, 180, 0});
    EXPECT_TRUE(moves("RightThigh"));
}

TEST_F(PeopleTest, SwappingTheSkeletonMovesTheFigureThatIsShown) {
    runFrames(1);
    Object& other = person.addChild("Other");
    addFigure(other, Figure(stockLooks()[3]));
    animator.setSkeleton(humanSkeleton(Sex::Female));
    model.setActive(false);
    animator.setBool("Crouch", true);
    run(0.5f);
    EXPECT_LT(other.findBelow("Hips")->position().y, 0.6f);
    EXPECT_GT(model.findBelow("Hips")->position().y, 0.9f);
}

TEST_F(PeopleTest, AMissingBoneLeavesAGarmentWhole) {
    model.findBelow("LeftForearm")->setName("Lost");
    auto& jacket = addPiece(model, "Jacket", wearable(Slot::Top, "Jacket_01").mesh(Sex::Male), {});
    // A vertex left behind at the origin would now be 50 away, far beyond the 0.5 allowed below.
    person.setPosition({50, 0, 0});
    runFrames(2);
    for (const Vertex& vertex : jacket.posedVertices()) ASSERT_THAT(vertex.position, IsNear(Vec3(50, 1.2f, 0), 0.5f));
}

/// Makes all but the head, the neck and the hands red.
void markHiddenSkin(SkinnedMeshRenderer& body) {
    Mesh& mesh = body.ownMesh();
    body.materials = {unlitMaterial()};
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const std::string& bone = mesh.boneNames[mesh.skin[i].bones[0]];
        // A forearm or hand vertex counts as bare only below 0.89, so the forearm above that
        // height stays red and must be covered by the sleeve.
        const bool bare = mesh.positions[i].y > 1.41f || bone.find("Finger") != bone.npos ||
                          (mesh.positions[i].y < 0.89f && (bone.ends_with("Hand") || bone.ends_with("Forearm")));
        mesh.colors[i] = toRgba8(bare ? colors::white : colors::red);
    }
}

TEST_F(PeopleTest, NoSkinShowsThroughClothesInAnyBuildOrStride) {
    person.setActive(false);
    camera.backdrop = Backdrop::Color;
    camera.orthographic = true;
    camera.orthographicSize = 0.9f;
    for (const Sex sex : {Sex::Male, Sex::Female})
        for (const char* build : {"Heavy", "Slim", "Muscular"}) {
            Object& runner = world.create("Runner");
            auto& body = addDressedBody(runner, {.sex = sex,
                                                 .worn = {{Slot::Top, "Hoodie_01"},
                                                          {Slot::Trousers, "Jogging_Pants_01"},
                                                          {Slot::Socks, "Socks_01"},
                                                          {Slot::Shoes, "Sneaker_01"}},
                                                 .shapes = {{build}}});
            markHiddenSkin(body);
            runner.add<Animator>(animator.machine(), humanSkeleton(sex)).setFloat("Forward", 1);
            for (int view = 0; view < 4; ++view) {
                // The turns add up to 95, 190, 285 and 380 degrees, the last being 20 past a full
                // circle, and the 0.15 seconds after each show another moment of the stride.
                runner.rotate({0, 95, 0});
                run(0.15f);
                const Bitmap picture = drawFrame(world);
                EXPECT_LT(std::ranges::count_if(picture.pixels(), [](Rgba8 p) { return p.r > 200 && p.g < 60; }), 10)
                    << build;
            }
            runner.setActive(false);
        }
}

TEST_F(PeopleTest, ARagdollCollapsesInOnePiece) {
    world.create("Ground").add<BoxCollider>(Vec3{20, 1, 20}, Vec3{0, -0.5f, 0});
    addRagdoll(model);
    animator.setFloat("Forward", 1);
    run(0.4f);
    EXPECT_GT(placeOf("Head").y, 1.3f);
    // The animator stops before the bodies are freed, so that it does not write poses against the
    // physics.
    animator.setEnabled(false);
    for (const Ref<Body>& body : model.getAllInChildren<Body>()) body->kinematic = false;
    for (const Ref<Collider>& collider : model.getAllInChildren<Collider>()) collider->setEnabled(true);
    run(4);
    EXPECT_THAT(placeOf("Head").y, testing::AllOf(testing::Gt(0), testing::Lt(0.45f)));
    EXPECT_NEAR(distance(placeOf("LeftThigh"), placeOf("LeftShin")), 0.41f, 0.02f);
    EXPECT_LT(person.findBelow("Hips")->get<Body>()->speed(), 0.1f);
}

} // namespace
} // namespace korvanta::content
