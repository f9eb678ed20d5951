/*
 * Stores tuning values under their preference keys, brings a fleet car to life and checks what its
 * model then shows. In the table test, load writes the keys, activates the car and runs the world,
 * inspect gathers the result into a Shown, and the row's own function judges it. The other tests
 * cover parts made on demand, plate lettering, the DetailsLoader and a kit's animation switch.
 * Keys are stored before the car is activated, since the loaders run from then on.
 */
#include "content/catalogue.h"
#include "content/garage/car_parts.h"
#include "content/models/cars/fleet.h"
#include "garage/car_loaders.h"
#include "garage/showroom.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/text_renderer.h"
#include "support/world_test.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/wheels/wheel.h"

#include <variant>

namespace korvanta::garage {
namespace {

using Stored = std::variant<int, float, std::string>;
using content::carParts::flags;
using content::carParts::rims;
using content::carParts::tyres;

/// What a car model shows, as the loaders left it.
struct Shown {
    int spoiler = -1; ///< The spoiler shown, or -1 for none.
    int kit = 0;      ///< The highest kit shown; 0 is the plain body alone.
    bool neon = false, flag = false;
    std::optional<Color> paint, neonColor;
    int tyre = -1, rim = -1, flagPicture = -1; ///< Indices in the lists; -1 for another picture.
    float frontCamber = 0, backCamber = 0, suspension = 0, wheelWidth = 1;
    std::string plate;
    Color lettering;
};

struct Case {
    std::string name;
    int car;
    // Keys are written out in full because the car's number comes before some, as in 4spoiler,
    // after others, as in bodycolor4, and is absent from a few, such as wheel_size.
    std::vector<std::pair<std::string, Stored>> keys;
    std::function<void(const Shown&)> expect;
};

class CarLoadersTest : public WorldTest {
protected:
    CarLoadersTest() { content::defineResources(world.resources()); }

    // Expects cleared preferences, since it adds keys and removes none. The car's number picks the
    // template, gives the model its name and sets its place.
    Shown load(int car, const std::vector<std::pair<std::string, Stored>>& keys) {
        for (const auto& entry : keys) {
            const std::string& key = entry.first;
            // The type of the literal picks the setter, so 1 is stored as an int and 1.f as a
            // float; a row must use the type that the loader reads.
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>)
                        prefs.setInt(key, v);
                    else if constexpr (std::is_same_v<T, float>)
                        prefs.setFloat(key, v);
                    else
                        prefs.setString(key, v);
                },
                entry.second);
        }
        // Models of earlier rows stay in the world, so they are set 20 apart: car 3 stands at z
        // 60. Starting inactive leaves time to prepare the body before the car's components run.
        Object& model = world.instantiate(
            content::fleetTemplate(car),
            {.position = Vec3{0, 0, 20.f * float(car)}, .name = std::to_string(car), .inactive = true});
        // A kinematic body is not pulled down by gravity, and there is no ground here to hold the
        // car.
        model.get<Body>()->kinematic = true;
        model.setActive(true);
        run(0.5f);
        return inspect(model);
    }

    // Compares the pointers, not the pixels, so an equal picture loaded separately gives -1.
    static int indexIn(const List<TexturePtr>& list, const TexturePtr& texture) {
        for (int i = 0; i < list.count(); ++i)
            if (list[i] == texture) return i;
        return -1;
    }

    static Shown inspect(const Object& model) {
        Shown seen;
        const Object& spoilers = model.child(layout::spoilers);
        // If the group is off, its children are not read and the result stays -1, whatever they
        // say.
        if (spoilers.isActive())
            for (int k = 0; k < spoilers.childCount(); ++k)
                if (spoilers.child(k).isActive()) seen.spoiler = k;
        const Object& kits = model.child(layout::bodyKits);
        // Child 0 is the plain body and is skipped; a later active kit overwrites an earlier one,
        // which leaves the highest.
        for (int k = 1; k < kits.childCount(); ++k)
            if (kits.child(k).isActive()) seen.kit = k;
        seen.neon = model.child(layout::neon).isActive();
        seen.flag = model.child(layout::flag).isActive();
        const Loadcolor& looks = *model.get<Loadcolor>();
        seen.paint = looks.bodymat->color();
        seen.neonColor = looks.neonmat->color();
        seen.tyre = indexIn(looks.tyres, looks.tiretexture->texture());
        seen.rim = indexIn(looks.rims, looks.rimtexture->texture());
        seen.flagPicture = indexIn(looks.flags, looks.flagmat->texture());
        const auto& car = *model.get<vehicles::Zelt_CarControllerV3>();
        // One wheel stands for each axle: the front left for the front, the rear right for the
        // back.
        seen.frontCamber = car.FrontLeftWheelCollider->camber;
        seen.backCamber = car.RearRightWheelCollider->camber;
        seen.suspension = car.FrontLeftWheelCollider->wheelCollider().suspensionDistance;
        seen.wheelWidth = car.FrontLeftWheelTransform->worldScale().x;
        const auto plate = model.getInChildren<TextRenderer>();
        seen.plate = plate->text;
        seen.lettering = plate->color;
        return seen;
    }
};

void expectColor(std::optional<Color> seen, Color wanted) {
    // A failed ASSERT leaves this function, so an empty colour is not read below; the calling case
    // goes on with its next check.
    ASSERT_TRUE(seen);
    EXPECT_NEAR(seen->r, wanted.r, 1e-3f);
    EXPECT_NEAR(seen->g, wanted.g, 1e-3f);
    EXPECT_NEAR(seen->b, wanted.b, 1e-3f);
}

// Each case takes a car of its own: the cars' materials live for the whole run, as a repaint must.
const Case cases[] = {
    {"nothing stored: the car as it left the factory",
     3,
     {},
     [](const Shown& s) {
         EXPECT_EQ(s.spoiler, -1);
         EXPECT_EQ(s.kit, 0);
         EXPECT_FALSE(s.neon || s.flag);
         expectColor(s.paint, content::fleetSpec(3).paint);
         EXPECT_EQ(s.tyre, 0);
         EXPECT_EQ(s.rim, 0);
         EXPECT_EQ(s.frontCamber, 0);
         EXPECT_EQ(s.plate, "Korvanta");
         expectColor(s.lettering, colors::black);
     }},
    {"a spoiler, neon in its colour, and the first swatch",
     4,
     {{"4spoiler", 1},
      {"4unlockspoiler", 7},
      {"4neonlight", 1},
      {"4Rneon", 1.f},
      {"4Gneon", 0.2f},
      {"4Bneon", 0.6f},
      {"defaultcolor4", 1},
      {"bodycolor4", 0},
      {"4R", 0.1f},
      {"4G", 0.8f},
      {"4B", 0.3f}},
     [](const Shown& s) {
         // Two keys work together: 4spoiler switches the spoiler on and 4unlockspoiler picks
         // number 7.
         EXPECT_EQ(s.spoiler, 7);
         EXPECT_TRUE(s.neon);
         expectColor(s.neonColor, {1, 0.2f, 0.6f});
         expectColor(s.paint, {0.1f, 0.8f, 0.3f});
     }},
    {"numbers outside their lists read as the first",
     6,
     {{"6spoiler", 1},
      {"6unlockspoiler", 42},
      {"6unlockbodykit", 9},
      {"6bodykit", 1},
      {"6unlockwheel", 11},
      {"6unlockrim", -3},
      {"6flagUnlocked", 1},
      {"flagselected6", 33}},
     [](const Shown& s) {
         // The stored 42 falls back to 0 and is not cut to the last spoiler; the kit, tyre, rim
         // and flag numbers do the same, below zero as above the list.
         EXPECT_EQ(s.spoiler, 0);
         EXPECT_EQ(s.kit, 0);
         EXPECT_EQ(s.tyre, 0);
         EXPECT_EQ(s.rim, 0);
         EXPECT_TRUE(s.flag);
         EXPECT_EQ(s.flagPicture, 0);
     }},
    {"a saved kit, tyre, rim and flag",
     7,
     {{"7unlockbodykit", 2},
      {"7bodykit", 1},
      {"7unlockwheel", 4},
      {"7unlockrim", 9},
      {"7flagUnlocked", 1},
      {"flagselected7", 5}},
     [](const Shown& s) {
         EXPECT_EQ(s.kit, 2);
         EXPECT_EQ(s.tyre, 4);
         EXPECT_EQ(s.rim, 9);
         EXPECT_TRUE(s.flag);
         EXPECT_EQ(s.flagPicture, 5);
     }},
    {"a kit chosen but never saved shows the plain body",
     8,
     {{"8bodykit", 1}, {"8unlockbodykit", 0}},
     [](const Shown& s) { EXPECT_EQ(s.kit, 0); }},
    {"camber and suspension, clamped to the sliders",
     9,
     {{"9camber", 1}, {"9_FrontCamber", 40.f}, {"9_BackCamber", -3.f}, {"9suspension", 1}, {"9_FrontHeight", 0.4f}},
     [](const Shown& s) {
         // The front's 40 is cut to 15, while the back's -3 lies in range and is kept.
         EXPECT_EQ(s.frontCamber, 15);
         EXPECT_EQ(s.backCamber, -3);
         EXPECT_FLOAT_EQ(s.suspension, 0.4f);
     }},
    {"a wheel size with no camber saved; a stored value that is not finite is ignored",
     2,
     {{"2wheelscale", 1},
      {"wheel_size", 1.8f},
      {"2camber", 1},
      {"2_FrontCamber", NAN},
      {"2suspension", 1},
      {"2_FrontHeight", INFINITY}},
     [](const Shown& s) {
         EXPECT_FLOAT_EQ(s.wheelWidth, 1.8f);
         // NaN is not clamped like a number out of range: the camber stays 0, and the infinite
         // height leaves the travel of the car's own specification.
         EXPECT_EQ(s.frontCamber, 0);
         EXPECT_FLOAT_EQ(s.suspension, content::fleetSpec(2).shape.rideTravel);
     }},
    {"another car on the stand lends it nothing",
     1,
     {{"whichcar", 1}, {"currentcar", 5}, {"5spoiler", 1}, {"5neonlight", 1}, {"5unlockwheel", 3}},
     [](const Shown& s) {
         // The stored choices belong to car 5 while the model is car 1, so its own missing keys
         // decide.
         EXPECT_EQ(s.spoiler, -1);
         EXPECT_FALSE(s.neon);
         EXPECT_EQ(s.tyre, 0);
     }},
    {"the player's plate text, white in style 17",
     0,
     {{"numberplatetext", std::string("MIRA 24")}, {"platebodycolor", 17}},
     [](const Shown& s) {
         EXPECT_EQ(s.plate, "MIRA 24");
         expectColor(s.lettering, colors::white);
     }},
};

TEST_F(CarLoadersTest, WhatIsStoredForACarIsWhatItsModelShows) {
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Some keys carry no car number, such as wheel_size and numberplatetext, and would
        // otherwise reach the cars of later rows.
        prefs.removeAll();
        row.expect(load(row.car, row.keys));
    }
}

TEST_F(CarLoadersTest, SpoilersAndKitsAreMadeOnlyWhenFirstShown) {
    prefs.setInt("3spoiler", 1);
    prefs.setInt("3unlockspoiler", 2);
    Object& model = world.instantiate(content::fleetTemplate(3), {.name = "3", .inactive = true});
    model.get<Body>()->kinematic = true;
    model.setActive(true);
    runFrames(2);
    const Object& spoilers = model.child(layout::spoilers);
    // The slots exist from the start, but only number 2, the one stored as chosen, has its part
    // inside.
    for (int k = 0; k < layout::spoilerCount; ++k)
        EXPECT_EQ(spoilers.child(k).childCount(), k == 2 ? 1 : 0) << "spoiler " << k;
    EXPECT_EQ(model.child(layout::bodyKits).child(1).childCount(), 0);
    model.child(layout::bodyKits).child(1).setActive(true);
    // No frame runs after the activation, so the part has to be made within setActive itself.
    EXPECT_TRUE(model.child(layout::bodyKits).child(1).child(0).get<MeshRenderer>());
}

TEST(NumberPlate, LetteringFollowsThePlateStyle) {
    // The styles checked lie around the changes: 4 is black, 5 white and 6 black again, and 20 is
    // black where 21 is white.
    for (const auto& [style, white] : {std::pair{0, false},
                                       {4, false},
                                       {5, true},
                                       {6, false},
                                       {16, true},
                                       {17, true},
                                       {20, false},
                                       {21, true},
                                       {23, false}})
        EXPECT_EQ(numberplate::letteringOf(style), white ? colors::white : colors::black) << "style " << style;
    EXPECT_FALSE(numberplate::letteringOf(24)) << "a style past the table keeps its colour";
}

TEST_F(CarLoadersTest, TheTuningLoaderAppliesTheNamedCarsCamberAndSuspensionEvenUntuned) {
    const struct {
        const char* what;
        std::string carName; ///< Empty: the model's own name.
        std::vector<std::pair<std::string, float>> keys;
        float front, back, suspension;
    } rows[] = {
        {"never tuned: straight wheels and the least travel", "", {}, 0, 0, 0.1f},
        {"tuned under the model's name, clamped to the sliders",
         "",
         {{"11_FrontCamber", -4}, {"11_BackCamber", 30}, {"11_FrontHeight", 3}},
         -4,
         15,
         1},
        {"tuned under the name given to it",
         "Coupe",
         {{"Coupe_FrontCamber", 6}, {"Coupe_FrontHeight", 0.5f}},
         6,
         0,
         0.5f},
    };
    int car = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        prefs.removeAll();
        for (const auto& [key, value] : row.keys) prefs.setFloat(key, value);
        // The template changes from row to row but the name stays 11, so the keys must be found by
        // name and not by car number.
        Object& model = world.instantiate(content::fleetTemplate(car),
                                          {.position = Vec3{0, 0, 20.f * float(car)}, .name = "11", .inactive = true});
        ++car;
        model.get<Body>()->kinematic = true;
        // The name is set while the model is still inactive, so the loader has it when it starts.
        model.add<DetailsLoader>().CarName = row.carName;
        model.setActive(true);
        runFrames(2);
        const auto& controller = *model.get<vehicles::Zelt_CarControllerV3>();
        EXPECT_TRUE(model.get<DetailsLoader>()->CarController);
        for (const auto& wheel : {controller.FrontLeftWheelCollider, controller.FrontRightWheelCollider})
            EXPECT_FLOAT_EQ(wheel->camber, row.front);
        for (const auto& wheel : {controller.RearLeftWheelCollider, controller.RearRightWheelCollider}) {
            EXPECT_FLOAT_EQ(wheel->camber, row.back);
            // The one height stored is the FrontHeight key, and it must reach the rear wheels too:
            // 3 is cut to 1, 0.5 is kept, and with no key the travel is 0.1.
            EXPECT_FLOAT_EQ(wheel->wheelCollider().suspensionDistance, row.suspension);
        }
    }
}

TEST_F(CarLoadersTest, AKitsAnimationIsSwitchedOffWhenItAsks) {
    Object& kit = world.create("Kit");
    StateMachine machine;
    machine.layers = {{.states = {{.name = "Rise"}}}};
    kit.add<Animator>(share(machine));
    auto& hook = kit.add<bodykitanimdisable>();
    runFrames(1);
    hook.disableanim();
    EXPECT_FALSE(kit.get<Animator>()->isEnabled());
    world.create("Bare kit").add<bodykitanimdisable>().disableanim(); // Nothing to switch off, and no harm.
}

} // namespace
} // namespace korvanta::garage
