/*
 * Checks the kit's stored preferences, its tuning functions and the parts fitted to a car: dials,
 * siren, fuel station, caliper, driver figure, mirror and info label. The preference test works on
 * a scratch folder without a world. The others use a settled car, or just its world, and those for
 * parts follow one pattern: build the part by hand, set its fields before the first frame reaches
 * it, change the car or the part, and run just enough time to see the effect.
 */
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/graphics.h"
#include "support/proving_ground.h"
#include "support/world_test.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/kit/car_parts.h"
#include "vehicles/kit/customization.h"
#include "vehicles/kit/kit_ui.h"
#include "vehicles/kit/preferences_x.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta::vehicles {
namespace {

using X = Zelt_PreferencesX;

TEST(PreferencesXTest, KeepsFlagsColoursAndArraysAndFallsBackOnWhatIsNotOfTheirKind) {
    TemporaryFolder scratch;
    DataFolder files{scratch.path()};
    Preferences prefs{files};
    X::SetBool(prefs, "on", true);
    X::SetBool(prefs, "off", false);
    EXPECT_EQ(prefs.getInt("on"), 1);
    EXPECT_EQ(prefs.getInt("off"), 0);
    EXPECT_TRUE(X::GetBool(prefs, "on"));
    // A key that was never written gives the default passed in.
    EXPECT_TRUE(X::GetBool(prefs, "never", true));

    const Color teal{0.1f, 0.6f, 0.55f, 0.8f};
    X::SetColor(prefs, "paint", teal);
    const Color back = X::GetColor(prefs, "paint");
    EXPECT_EQ(std::tie(back.r, back.g, back.b, back.a), std::tie(teal.r, teal.g, teal.b, teal.a));

    // A colour stored badly gives the default, not a made-up colour.
    const Color fallback{1, 0, 1, 1};
    const std::uint8_t shortOne[] = {7, 0, 0, 0x80, 0x3f};
    const std::vector<std::uint8_t> arrayType = *X::fromBase64(X::toBase64(std::vector<std::uint8_t>(17, 2)));
    for (const std::string& bad : {std::string("not base64!"), std::string("QUJD="), X::toBase64(shortOne),
                                   X::toBase64(arrayType), std::string()}) {
        SCOPED_TRACE(bad);
        // The bad text replaces the good colour under the same key, and the fallback differs from
        // that colour in each channel, so a leftover would be seen.
        prefs.setString("paint", bad);
        const Color got = X::GetColor(prefs, "paint", fallback);
        EXPECT_EQ(std::tie(got.r, got.g, got.b, got.a), std::tie(fallback.r, fallback.g, fallback.b, fallback.a));
    }

    // An empty name and one of 255 characters, the longest allowed, must survive. An array with a
    // name of 256 is refused below, and the stored one stays.
    const std::vector<std::string> names{"Lumen", "", "Vento GT", std::string(255, 'x')};
    EXPECT_TRUE(X::SetStringArray(prefs, "names", names));
    EXPECT_EQ(X::GetStringArray(prefs, "names"), names);
    EXPECT_FALSE(X::SetStringArray(prefs, "names", std::vector{std::string(256, 'x')})) << "too long";
    EXPECT_EQ(X::GetStringArray(prefs, "names"), names) << "and the old ones kept";

    // Nine flags are one more than fit in a byte, so a packed array has to spill into a second
    // one.
    const std::vector<bool> flags{true, false, false, true, true, false, true, false, true};
    X::SetBoolArray(prefs, "flags", flags);
    EXPECT_EQ(X::GetBoolArray(prefs, "flags"), flags);
    // Each reader checks what kind was stored and gives an empty list for the other's.
    EXPECT_TRUE(X::GetStringArray(prefs, "flags").empty()) << "not a string array";
    EXPECT_TRUE(X::GetBoolArray(prefs, "names").empty()) << "not a boolean array";
    prefs.setString("flags", "AgkAAAA=");
    EXPECT_TRUE(X::GetBoolArray(prefs, "flags").empty()) << "corrupt";
}

/// The fleet's first car on the proving ground, standing still.
class KitPartsTest : public WorldTest {
protected:
    KitPartsTest() : ground(world, ProvingGround::Screen::None) { runFrames(30); }

    ProvingGround ground;
    // Spawned by `ground`, so it must be declared after it; the thirty frames in the constructor
    // then settle it on its wheels.
    Zelt_CarControllerV3& car = ground.spawn(0, {0, 0.4f, 20});
};

TEST_F(KitPartsTest, TheCustomisationTunesKeepsAndForgetsTheCarsSettings) {
    using Tuning = Zelt_Customization;
    Tuning::SetMaximumSpeed(nullptr, 100); // nothing to tune: logged, and nothing happens
    // Distances of zero and below are raised to 0.05.
    Tuning::SetFrontSuspensionsDistances(&car, 0);
    Tuning::SetRearSuspensionsDistances(&car, -1);
    EXPECT_EQ(car.FrontLeftWheelCollider->wheelCollider().suspensionDistance, 0.05f);
    EXPECT_EQ(car.RearRightWheelCollider->wheelCollider().suspensionDistance, 0.05f);
    // Pulled to the nearest limit: 900 is over the top speed's 300, and 10 is under the torque's
    // 500.
    Tuning::SetMaximumSpeed(&car, 900);
    Tuning::SetMaximumTorque(&car, 10);
    EXPECT_EQ(car.maxspeed, 300);
    EXPECT_EQ(car.engineTorque, 500);

    Tuning::SetFrontCambers(&car, -6);
    Tuning::SetRearSuspensionsSpringForce(&car, 42000);
    Tuning::SetDrivetrainMode(&car, Tuning::Drivetrain::AWD);
    Tuning::SetABS(&car, false);
    Tuning::SetNOS(&car, true);
    Tuning::SaveStats(&car);
    // The keys start with the car's object name, so two cars of one name would share their
    // settings. The drive is kept by its name and the ABS flag as an integer.
    EXPECT_EQ(prefs.getString(car.object().name() + "_DrivetrainMode"), "AWD");
    EXPECT_EQ(prefs.getInt(car.object().name() + "_ABS"), 0);

    // Each setting checked below is first moved away from its saved value, so what is read there
    // must have come from LoadStats().
    Tuning::SetFrontCambers(&car, 0);
    Tuning::SetRearSuspensionsSpringForce(&car, 30000);
    Tuning::SetDrivetrainMode(&car, Tuning::Drivetrain::FWD);
    Tuning::SetABS(&car, true);
    Tuning::SetNOS(&car, false);
    Tuning::SetMaximumSpeed(&car, 150);
    car.isSleeping = true;
    Tuning::LoadStats(&car);
    EXPECT_EQ(car.FrontRightWheelCollider->camber, -6);
    EXPECT_EQ(car.RearLeftWheelCollider->wheelCollider().suspension.spring, 42000);
    EXPECT_EQ(car._wheelTypeChoise, Zelt_CarControllerV3::WheelType::AWD);
    EXPECT_FALSE(car.ABS);
    EXPECT_TRUE(car.useNOS);
    EXPECT_EQ(car.maxspeed, 300);
    EXPECT_FALSE(car.isSleeping) << "the change holds at once";

    Tuning::ResetStats(&car);
    EXPECT_FALSE(prefs.has(car.object().name() + "_MaximumSpeed"));
    // With the keys erased, LoadStats() must leave this 150 alone and not fall back to a default.
    Tuning::SetMaximumSpeed(&car, 150);
    Tuning::LoadStats(&car);
    EXPECT_EQ(car.maxspeed, 150) << "nothing kept, nothing changed";

    Tuning::SetCustomizationMode(world, &car, true);
    EXPECT_FALSE(car.canControl);
    Tuning::SetCustomizationMode(world, &car, false);
    EXPECT_TRUE(car.canControl);
}

TEST_F(KitPartsTest, TheInteriorDialsReadTheEngineTheSpeedTheHeatAndTheTank) {
    Object& dash = car.object().addChild("Dash");
    const auto dial = [&](std::string_view name) { return Ref(dash.addChild(std::string(name))); };
    Object& lamp = dash.addChild("Lamp");
    Light& glow = lamp.add<Light>();
    Object& readout = dash.addChild("Speed text");
    ui::Text& speedText = readout.add<ui::Text>();
    Zelt_DashboardObjects& dials = dash.addWith<Zelt_DashboardObjects>([&](Zelt_DashboardObjects& d) {
        d.RPMMeterDial = dial("Rev counter");
        d.speedOMeterDial = dial("Speedometer");
        d.engineHeatDial = dial("Heat");
        d.fuelDial = dial("Fuel");
        // The multipliers turn a reading into degrees: 30 in the tank times 2 is 60, while the
        // heat keeps its default of one to one.
        d.RPMMeterDialMultiplier = 0.02f;
        d.fuelDialMultiplier = 2;
        d.speedOMeterText = speedText;
        d.dashboardLights = {glow};
        d.lightIntensity = 0.7f;
    });
    car.canControl = false;
    car.engineHeat = 80;
    car.fuelTank = 30;
    runFrames(2);
    // Brings an angle from 0 to 360 into -180 to 180, so a needle turned back reads negative: 300
    // + 180 wraps to 120, less 180 is -60.
    const auto turned = [](const Ref<Object>& needle) { return wrap(needle->localEuler().z + 180, 360) - 180; };
    EXPECT_NEAR(turned(dials.fuelDial), -60, 0.1f) << "the fuel gauge reads the tank, not the heat";
    EXPECT_NEAR(turned(dials.engineHeatDial), -80, 0.1f);
    EXPECT_NEAR(turned(dials.RPMMeterDial), -car.engineRPM * 0.02f, 0.1f);
    EXPECT_EQ(speedText.text, std::to_string(int(std::lround(car.speed))));
    EXPECT_EQ(glow.intensity, 0);
    car.lowBeamHeadLightsOn = true;
    runFrames(1);
    EXPECT_EQ(glow.intensity, 0.7f);
}

TEST_F(KitPartsTest, TheSirenFlashesRedAndBlueInTurnAndFadesWhenOff) {
    Object& bar = car.object().addChild("Siren");
    Light& red = bar.addChild("Red").add<Light>(LightKind::Point, colors::red, 0);
    Light& blue = bar.addChild("Blue").add<Light>(LightKind::Point, colors::blue, 0);
    Zelt_PoliceSiren& siren = bar.add<Zelt_PoliceSiren>();
    siren.redLights = {red};
    siren.blueLights = {blue};
    siren.SetSiren(Zelt_PoliceSiren::SirenMode::On);
    int redLit = 0, blueLit = 0, changes = 0;
    bool wasRed = false;
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(1);
        // The brighter lamp decides; with both equal the frame counts as blue.
        const bool isRed = red.intensity > blue.intensity;
        (isRed ? redLit : blueLit) += 1;
        // The first frame has none before it to differ from.
        changes += frame > 0 && isRed != wasRed;
        wasRed = isRed;
    }
    EXPECT_GT(redLit, 20);
    EXPECT_GT(blueLit, 20);
    EXPECT_GE(changes, 15) << "twenty flashes a second";
    siren.SetSiren(Zelt_PoliceSiren::SirenMode::Off);
    runFrames(10);
    EXPECT_LT(std::max(red.intensity, blue.intensity), 0.01f);
}

TEST_F(KitPartsTest, AFuelStationFillsTheTankUpToItsBrimAndLetsTheCarGo) {
    car.fuelTank = car.fuelTankCapacity - 3;
    Object& pump = world.create("Fuel station", car.object().position() + Vec3{0, 1, 0});
    pump.add<BoxCollider>(Vec3{8, 4, 10}).setTrigger();
    Zelt_FuelStation& station = pump.add<Zelt_FuelStation>();
    // At 2 a second, the first second leaves 1 of the missing 3. Two more seconds would overfill
    // the tank by 3, so the station has to stop at the capacity.
    station.refillSpeed = 2;
    run(1);
    EXPECT_EQ(station.targetVehicle, Ref(car));
    EXPECT_NEAR(car.fuelTank, car.fuelTankCapacity - 1, 0.1f);
    run(2);
    EXPECT_EQ(car.fuelTank, car.fuelTankCapacity) << "no more than it holds";
    pump.setPosition(pump.position() + Vec3{0, 0, 50});
    runFrames(3);
    EXPECT_FALSE(station.targetVehicle);
}

TEST_F(KitPartsTest, ACaliperSteersWithItsWheelWithoutSpinning) {
    const Ref<Zelt_WheelCollider> wheel = car.FrontLeftWheelCollider;
    Object& caliper = car.object().addChild("Caliper");
    caliper.setPosition(wheel->wheelModel->position());
    caliper.add<Zelt_Caliper>().wheelCollider = wheel;
    Object& loose = car.object().addChild("Loose caliper");
    Zelt_Caliper& unset = loose.add<Zelt_Caliper>();
    car.steerInput = 1;
    // Rolling makes the wheel's model spin, so a caliper that copied the model's rotation would be
    // caught.
    car.rigid->setVelocity({0, 0, 1});
    runFrames(20);
    EXPECT_FALSE(unset.isEnabled()) << "no wheel, nothing to follow";
    EXPECT_EQ(caliper.parent()->name(), "Pivot_" + wheel->object().name());
    const float steer = wheel->wheelCollider().steerAngle;
    ASSERT_GT(std::abs(steer), 5);
    EXPECT_NEAR(angleBetween(caliper.rotation(), car.object().rotation() * fromEuler(0, steer, 0)), 0, 1);
    EXPECT_LT(distance(caliper.position(), wheel->wheelModel->position()), 0.01f);
}

TEST_F(KitPartsTest, TheDriverLooksBackWhenReversingAndFlinchesAtAKnock) {
    Object& driver = car.object().addChild("Driver");
    Zelt_CharacterController& body = driver.addWith<Zelt_CharacterController>(
        [](Zelt_CharacterController& c) { c.driverReversingParameter = "reversing"; });
    runFrames(2);
    ASSERT_EQ(body.carController, Ref(car));
    // The order matters, as starting and ending have different limits: -1.5 keeps reversing on
    // after -3, but after -0.5 it is not enough to begin it.
    for (const auto& [speed, reversing] : {std::pair{-3.f, true}, {-1.5f, true}, {-0.5f, false}, {-1.5f, false}}) {
        car.rigid->setVelocity(car.object().forward() * speed);
        runFrames(1);
        EXPECT_EQ(body.reversing, reversing) << speed;
    }
    body.impactInput = 1;
    // 0.1 s at 5 a second takes 0.5 from the 1.
    run(0.1f);
    EXPECT_NEAR(body.impactInput, 0.5f, 0.05f) << "it fades at five a second";
}

TEST_F(KitPartsTest, TheMirrorShowsOnlyWhileTheCarIsDrivenAndMirrored) {
    Object& glass = car.object().addChild("Mirror");
    Camera& lens = glass.add<Camera>();
    glass.add<Zelt_Mirror>();
    runFrames(1);
    EXPECT_TRUE(lens.isEnabled());
    ASSERT_TRUE(lens.customProjection);
    // A negative first element flips x. Flipping also reverses the winding of the triangles, so
    // the culling has to be inverted or faces would show from behind.
    EXPECT_LT((*lens.customProjection)[0][0], 0) << "left and right swapped";
    EXPECT_TRUE(lens.invertCulling);
    car.canControl = false;
    runFrames(1);
    EXPECT_FALSE(lens.isEnabled());
}

TEST_F(KitPartsTest, AnInfoLabelShowsForASecondOrForAsLongAsItIsTold) {
    Object& label = world.create("Info");
    ui::Text& words = label.add<ui::Text>();
    Zelt_InfoLabel& info = label.add<Zelt_InfoLabel>();
    info.text = words;
    EXPECT_EQ(Zelt_InfoLabel::Instance(world), Ref(info));
    info.ShowInfo("Engine started");
    run(0.5f);
    EXPECT_TRUE(words.isEnabled());
    EXPECT_EQ(words.text, "Engine started");
    // 1.1 s in all, just past the default of one second.
    run(0.6f);
    EXPECT_FALSE(words.isEnabled());
    info.ShowInfoCo("Saved", 3);
    run(2.5f);
    EXPECT_TRUE(words.isEnabled());
    // 3.5 s in all, past the 3 it was told.
    run(1);
    EXPECT_FALSE(words.isEnabled());
}

} // namespace
} // namespace korvanta::vehicles
