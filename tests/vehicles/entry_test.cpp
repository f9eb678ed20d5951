/*
 * Takes the hero into and out of cars and a motorbike, and checks what follows from where he sits:
 * doors, cameras, mission markers, radio, damage bar and the car that the shared instances name.
 * Requests enter through the relay's handlers or through keys, and later steps carry them out, so
 * the tests wait on the walker's flags instead of counting frames. The helpers act on whichever
 * car the fixture's reference names, and a test that needs another car reassigns it before getting
 * in.
 */
#include "avatar/hero_outfits.h"
#include "content/bike/motorbike.h"
#include "content/models/cars/fleet.h"
#include "content/models/people/human_skeleton.h"
#include "content/screens/theme.h"
#include "content/sounds/car_radio.h"
#include "content/sounds/synth.h"
#include "content/templates/car_entry.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/graphics.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/camera/front_camera.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/damage/car_damage.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/entry_ground.h"
#include "vehicles/radio/radio_manager.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta::vehicles {
namespace {

using CarStep = DriveVehicle::PlayerCarStatus;
using openworld::openWorldManager;

/// Getting in and out through the relay's handlers, with the city's mission markers in place.
class EntryTest : public EntryGround {
protected:
    EntryTest() {
        openWorldManager& hub = *openWorldManager::instance;
        hub.openworldcheck = world.create("Vehicle missions");
        hub.skorvel_checkpoints = world.create("On-foot missions");
        hub.archerycheckpoints = world.create("Archery");
        Object& panel = world.create("Damage panel");
        hub.Damage_Bar = panel.addChild("Damage bar");
        hub.Damage_Bar->add<ui::Image>();
        // Hidden at the start, so that a test can see a get-in request bring the panel up.
        panel.setActive(false);
    }

    void standAtTheDoor() {
        const Vec3 door = standPoint(*car);
        // A car parked at carHeading has its left side toward -Z, so he stands 0.6 m out from the
        // handle and, at heading 0, faces the car along +Z. For a car parked at another heading
        // this offset would put him in the wrong place.
        place(door + Vec3{0, 0, -0.6f}, 0);
        step(3);
    }
    // Waits for the seat flag and for the animation to reach its end, because tests read his bones
    // straight afterwards and the flag alone does not say that the pose has settled.
    void getIn() {
        standAtTheDoor();
        control->GetInVehicle();
        waitUntil(
            "him seated", [&] { return walker->incarsit && animator->normalizedTime() >= 1; }, 8);
    }
    // The walker's gettingOnCar stays set from the request to get in until he is out again, so its
    // clearing marks the end of the whole visit. The car has to be slow enough first, or the
    // request is refused and the wait runs out.
    void getOut() {
        control->GetOutVehicle();
        waitUntil(
            "him out", [&] { return !walker->gettingOnCar; }, 8);
    }
    // Holds only when exactly one set of markers shows: the vehicle missions for true, the on-foot
    // ones for false. With both shown or both hidden it is false for either argument.
    bool markersShown(bool vehicleMissions) const {
        const openWorldManager& hub = *openWorldManager::instance;
        return hub.openworldcheck->isActive() == vehicleMissions &&
               hub.skorvel_checkpoints->isActive() != vehicleMissions;
    }
};

TEST_F(EntryTest, AGetInPressWithinThreeSecondsOfTheLastRaisesNoSecondRequest) {
    control->GetInVehicle();
    EXPECT_TRUE(*GameControl::driving);
    EXPECT_FLOAT_EQ(control->drivingTimer, GameControl::getInLockout);
    EXPECT_TRUE(openWorldManager::instance->Damage_Bar->parent()->isActive());
    *GameControl::driving = false;
    openWorldManager::instance->openworldcheck->setActive(true);
    wait(1);
    // The driving flag was cleared by hand above, so only an accepted press could set it again.
    // One second has gone, and the timer has not yet run out.
    control->GetInVehicle();
    EXPECT_FALSE(*GameControl::driving) << "the second press falls within the lock-out";
    EXPECT_TRUE(openWorldManager::instance->openworldcheck->isActive())
        << "a press leaves the markers alone: they follow where he sits";
    // With the second already waited this makes 3.1 s, just past the lock-out. The timer stops at
    // zero exactly and does not run on below it.
    wait(2.1f);
    EXPECT_EQ(control->drivingTimer, 0);
    control->GetInVehicle();
    EXPECT_TRUE(*GameControl::driving);
}

TEST_F(EntryTest, TheDoorNamesTheCarAtHandAndOffersItsCustomisationAndItsShowcase) {
    prefs.setInt(openworld::keys::firsttimeEngine, 1);
    walker->fc = camera->object().add<FrontCamera>();
    const Ref<avatar::charactor_custom> outfits = avatar::charactor_custom::instance;
    // The number is read from the object's name, and a name without one gives 0. Car 40 shows that
    // a number can be read and customisation still be refused, while the unnumbered van is offered
    // it.
    for (const auto& [name, number, offered] :
         {std::tuple{"29", 29, true}, {"31", 31, true}, {"40", 40, false}, {"Van", 0, true}}) {
        car->object().setName(name);
        standAtTheDoor();
        EXPECT_EQ(outfits->currentcar, number) << name;
        EXPECT_EQ(outfits->customiztionbtn->isActive(), offered) << name;
        // Going well away between names makes each round a new arrival at the door, with the
        // button hidden beforehand.
        place({0, 0, -20}, 0);
        EXPECT_FALSE(outfits->customiztionbtn->isActive()) << name << ": leaving the door hides it";
    }
    car->object().setName("29");
    standAtTheDoor();
    control->GetInVehicle();
    step(2);
    // The request alone aims the front camera at the car, before he is seated. Once he sits, the
    // camera is switched off with ffIsPressed left set, and getting out switches it on again.
    EXPECT_TRUE(walker->fc->fIsPressed && walker->fc->isBus);
    EXPECT_EQ(walker->fc->target.get(), &car->object());
    EXPECT_FALSE(outfits->customiztionbtn->isActive());
    waitUntil(
        "him seated", [&] { return walker->incarsit; }, 8);
    step(2);
    EXPECT_TRUE(walker->fc->ffIsPressed && !walker->fc->isEnabled()) << "ready to show the car off on the way out";
    getOut();
    EXPECT_TRUE(walker->fc->isEnabled());
}

TEST_F(EntryTest, TheNitroKeyLeavesTheRunAndTheGetInButtonAlone) {
    // Away from the car, where nothing shows the button again.
    control->getInVehicle->setActive(true);
    // The same key gets him off the motorbike, so this press on foot checks that it does nothing
    // to his run or to the button.
    press(Key::F);
    step();
    EXPECT_FALSE(*GameControl::run) << "only the run control makes him run";
    EXPECT_TRUE(control->getInVehicle->isActive());
}

TEST_F(EntryTest, WithThePhoneOutTheDoorOffersNothingButARequestStillTakesHimIn) {
    // The phone holds back only the button. The handler still accepts a request, and within two
    // steps the phone is away and he is on his way in.
    body->takeoutactive = true;
    standAtTheDoor();
    EXPECT_FALSE(control->getInVehicle->isActive());
    control->GetInVehicle();
    step(2);
    EXPECT_FALSE(body->takeoutactive) << "the phone is put away";
    EXPECT_TRUE(walker->gettingOnCar);
}

TEST_F(EntryTest, InSimpleModeHoldingTheGetInKeyAtTheDoorGetsHimInAndOut) {
    control->controlMode = ControlMode::simple;
    standAtTheDoor();
    setHeld(Key::G, true);
    step(3);
    // Let go before he is seated, because the same key held in the seat is what gets him out
    // below.
    setHeld(Key::G, false);
    waitUntil(
        "him seated", [&] { return walker->incarsit && animator->normalizedTime() >= 1; }, 8);
    EXPECT_EQ(walker->playerCarStatus, CarStep::Sit);
    setHeld(Key::G, true);
    step(2);
    setHeld(Key::G, false);
    waitUntil(
        "him out", [&] { return !walker->gettingOnCar; }, 8);
    EXPECT_FALSE(walker->incarsit);
}

TEST_F(EntryTest, AtSpeedAGetOutRequestLeavesHimAtTheWheel) {
    getIn();
    hold("Gas");
    waitUntil(
        "30 km/h", [&] { return car->speed >= 30; }, 10);
    control->GetOutVehicle();
    EXPECT_TRUE(*GameControl::driving) << "the car is too fast to leave";
    EXPECT_TRUE(screens->zelt_controls);
    EXPECT_FALSE(screens->traffic_controls);
    // The gas is still held, so the car stays fast. The second shows that a refused request is not
    // kept and carried out later.
    wait(1);
    EXPECT_TRUE(walker->incarsit);
    release("Gas");
    hold("Brake");
    // Braking almost to a stop keeps the test clear of the exact speed limit: it relies only on 30
    // being too fast and on less than 1 being slow enough.
    waitUntil(
        "a stop", [&] { return car->speed < 1; }, 10);
    release("Brake");
    getOut();
    EXPECT_FALSE(walker->incarsit);
}

TEST_F(EntryTest, AtTheRightDoorTheRightDoorSwingsAndHeStillReachesTheSeat) {
    const Ref<CarComponents> parts = car->get<CarComponents>();
    const Vec3 door = parts->handleTrigger_right->position();
    // The mirror image of standAtTheDoor: the right side is toward +Z, so he stands 0.6 m out that
    // way and turns to 180 to face the car.
    place(door + Vec3{0, 0, 0.6f}, 180);
    control->GetInVehicle();
    waitUntil(
        "the door to open", [&] { return walker->playerCarStatus == CarStep::inCar; }, 6);
    // Brings an angle read as 0 to 360 into the range -180 to 180, so that a door swung the
    // negative way compares with a negative number: 290 becomes 470, wraps to 110, and ends as
    // -70.
    const auto yaw = [](const Object& hinge) { return wrap(hinge.localEuler().y + 180, 360) - 180; };
    EXPECT_NEAR(yaw(*parts->door_right), -DriveVehicle::doorOpen, 1) << "the right door opens the other way";
    EXPECT_NEAR(yaw(*parts->door), 0, 0.01f) << "and the left stays shut";
    EXPECT_EQ(animator->getFloat("DoorSide"), 1) << "he plays the steps in mirror image";
    waitUntil(
        "him seated", [&] { return walker->incarsit; }, 6);
    EXPECT_LT(distance(hero->position(), parts->sitPoint->position()), 0.01f);
    getOut();
    // The point was noted before he got in. He comes out at the handle itself, not 0.6 m further
    // off where he had stood.
    EXPECT_LT(distance(hero->position(), door), 0.01f) << "he leaves by the door he came in by";
}

TEST_F(EntryTest, SeatedHeGivesTheVehicleCameraHisCarsViewsWhichTheCameraButtonCycles) {
    // Three fixed views, then a distance of 7, a height of 2.5 and an angle of 12. They are set
    // before he gets in because the vehicle camera receives them as he takes his seat.
    car->get<CarComponents>()->cameraViewSetting = {{car->object().addChild("Bonnet view"),
                                                     car->object().addChild("Side view"),
                                                     car->object().addChild("Roof view")},
                                                    7,
                                                    2.5f,
                                                    12};
    getIn();
    VehicleCamera& follower = *registry->vehicleCamera;
    EXPECT_EQ(follower.target.get(), &car->object());
    EXPECT_EQ(follower.cameraSwitchView.count(), 3);
    EXPECT_EQ(follower.distance, 7);
    EXPECT_EQ(follower.Angle, 12);
    std::vector<int> views;
    // Position 0 is the following view and 1 to 3 are the car's own, so the fourth press wraps
    // round. The check of the following view below depends on ending at 0.
    for (int press = 0; press < 4; ++press) {
        control->CameraSwitch();
        views.push_back(follower.Switch);
    }
    EXPECT_EQ(views, (std::vector<int>{1, 2, 3, 0}));

    // Following, it looks down at the car by the car's angle, from 7 m back along that line from 2.5 m above it.
    camera->setEnabled(false);
    // This camera and the hero's sit on the same object and would both move it, so one is switched
    // off before the other is switched on.
    follower.setEnabled(true);
    wait(2);
    const Vec3 offset = follower.object().position() - car->object().position();
    const float tilt = toRadians(12.f);
    // In numbers, 7 cos 12° puts the camera about 6.85 m behind the car, and 2.5 + 7 sin 12° about
    // 3.96 m above it.
    EXPECT_NEAR(dot(offset, car->object().forward()), -7 * std::cos(tilt), 0.3f);
    EXPECT_NEAR(offset.y, 2.5f + 7 * std::sin(tilt), 0.1f);
    EXPECT_NEAR(follower.object().localEuler().x, 12, 0.5f);
}

TEST_F(EntryTest, InEveryCarHisHeadClearsTheRoofAndInCarsHisHandsFindTheWheel) {
    using Kind = content::CarShape::Kind;
    for (int number = 0; number < content::fleetSize; ++number) {
        // The fleet also holds entries that are not cars, and those are passed over.
        if (!content::isCar(number)) continue;
        SCOPED_TRACE(content::fleetSpec(number).title);
        const content::CarShape& shape = content::fleetSpec(number).shape;
        Zelt_CarControllerV3& made = Zelt::SpawnZelt(world, content::fleetTemplate(number), {-10, 0, -30},
                                                     fromEuler(0, carHeading, 0), false, true, true);
        content::fitCarEntry(made.object());
        made.setEnabled(false);
        made.rigid->kinematic = true;
        // From here the helpers work on this car. The yard's own car stays where it is but is no
        // longer named by the fixture.
        car = made;
        step(5);
        getIn();
        // The roof height belongs to the car's shape, so the head is measured in the car's own
        // frame and not in the world's.
        const Object& body = car->object();
        // The top of his hair stands about a quarter of a metre above the head's bone.
        EXPECT_LT(body.pointToLocal(animator->bone("Head")->position()).y + 0.25f, shape.roof);
        // Lorries and buses set the wheel higher than his hands.
        if (shape.kind != Kind::Truck && shape.kind != Kind::Bus) {
            const Vec3 wheel = body.find("Body Kits/Body/Steering Wheel")->position();
            EXPECT_LT(distance(animator->bone("LeftHand")->position(), wheel), 0.3f);
        }
        getOut();
        // He gets out first, so that he is not in the car when it goes. The next car is spawned on
        // the same spot, and the steps give this one time to leave it.
        made.object().destroy();
        step(3);
    }
}

TEST_F(EntryTest, TheMarkersFitWhereHeIsAndLeavingClearsTheKeepAwayFlag) {
    getIn();
    EXPECT_TRUE(markersShown(true)) << "seated, the vehicle missions show and the on-foot ones hide";
    EXPECT_EQ(car->get<Zelt_AL>()->vehicleStatus, Zelt_AL::Status_V::Player);
    // Raised by hand, so that the check below can see getting out clear it.
    walker->inCar = true;
    getOut();
    EXPECT_TRUE(markersShown(false)) << "out of the car, the on-foot missions are back";
    EXPECT_FALSE(walker->inCar);
    EXPECT_EQ(car->get<Zelt_AL>()->vehicleStatus, Zelt_AL::Status_V::EmptyOn);
}

TEST_F(EntryTest, TheRadioPlaysTheDrivingStationAsHeGetsInAndTheFirstAsHeGetsOut) {
    Object& holder = world.create("Radio");
    radiomanager& radio = holder.addWith<radiomanager>([&](radiomanager& set) {
        set.radio = holder.add<AudioSource>();
        for (int i = 0; i < radiomanager::stationCount; ++i)
            set.radiosound_number.push_back(content::synthesise(
                "station", 30, [](content::Sound& sound) { sound.add({.hz = 300, .level = 0.3f}); },
                content::Sound::Kind::Loop));
    });
    content::radioButton(ui::screen(world.create("Driving screen")), radio);
    step();
    // The stations all sound alike, so they are told apart by the place in the list of the clip
    // that the source holds.
    const auto playing = [&] { return radio.radiosound_number.indexOf(radio.radio->clip); };
    ASSERT_EQ(playing(), 0);
    getIn();
    EXPECT_EQ(playing(), radiomanager::drivingStation);
    getOut();
    EXPECT_EQ(playing(), 0);
}

TEST_F(EntryTest, TheSecondCarHeSitsInIsTheOneThatEveryoneFinds) {
    // Making a car also claims the shared instance, so at first it names a car that nobody drives.
    // The test needs this start to show that sitting down moves it.
    ASSERT_EQ(DamageDetector::Instance, parked->get<DamageDetector>()) << "the parked car was made last";
    getIn();
    ASSERT_EQ(&Zelt_CarControllerV3::Instance(world), car.get());
    EXPECT_EQ(DamageDetector::Instance, car->get<DamageDetector>());
    car->get<DamageDetector>()->retorehitstrength(1);
    getOut();
    car = parked;
    getIn();
    const ui::Image& bar = *openWorldManager::instance->Damage_Bar->get<ui::Image>();
    EXPECT_FLOAT_EQ(bar.fillAmount, 1) << "the bar shows the car that he drives";
    EXPECT_EQ(bar.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(&Zelt_CarControllerV3::Instance(world), parked.get());
    EXPECT_EQ(Zelt_SceneManager::instance->activePlayerVehicle, parked);
    EXPECT_EQ(CarComponents::instance, parked->get<CarComponents>());
    EXPECT_EQ(DamageDetector::Instance, parked->get<DamageDetector>());
    // The tag moves with him. If the first car kept it too, this search could return that one.
    EXPECT_EQ(world.findByTag("Player").get(), &parked->object());
}

TEST_F(EntryTest, OnTheMotorbikeKeyFGetsHimOffThoughTheGetInRequestStillStands) {
    Object& bike = world.instantiate(content::motorbikeTemplate(), {.position = Vec3{-4, 0.05f, -4}});
    step(30);
    // Noted before he gets on, to compare with where he stands after getting off.
    const Vec3 stand = bike.get<BikeComponents>()->handleTrigger->position();
    place(stand + Vec3{-0.4f, 0, -0.3f}, 0);
    step(3);
    control->GetInVehicle();
    waitUntil(
        "him on the motorbike", [&] { return walker->inbikesit && animator->normalizedTime() >= 1; }, 10);
    EXPECT_EQ(walker->currentplayer.get(), &bike);
    // The seat lies deep in the bike's hierarchy, so the bike itself is three parents above him.
    EXPECT_EQ(hero->parent()->parent()->parent().get(), &bike) << "seated on the frame";
    EXPECT_EQ(bike.get<Status>()->vehicleStatus, Status::VehicleStatus::Player);
    // Standing still, his right foot is on its peg and his left is down on the road.
    const Status& points = *bike.get<Status>();
    const auto gap = [&](content::bone::Index foot, const Ref<Object>& peg) {
        return distance(animator->bone(content::bone::name(foot))->position(), peg->position());
    };
    EXPECT_LT(gap(content::bone::RightFoot, points.rightFoot), 0.1f);
    EXPECT_GT(gap(content::bone::LeftFoot, points.leftFoot), 0.15f);
    EXPECT_LT(animator->bone(content::bone::name(content::bone::LeftFoot))->position().y - bike.position().y, 0.25f);
    // The driving flag is the request to be in a vehicle. It is still set when F goes down, so the
    // key has to win over it.
    ASSERT_TRUE(*GameControl::driving);
    setHeld(Key::F, true);
    step(2);
    setHeld(Key::F, false);
    waitUntil(
        "him off", [&] { return !walker->gettingOnBike; }, 8);
    EXPECT_FALSE(walker->inbikesit);
    EXPECT_FALSE(walker->inCar);
    // Left attached, he would be carried along whenever the bike moved.
    EXPECT_FALSE(hero->parent());
    EXPECT_EQ(bike.get<Status>()->vehicleStatus, Status::VehicleStatus::EmptyOn);
    EXPECT_LT(distance(hero->position(), stand), 0.3f) << "on the road where he got on";
}

} // namespace
} // namespace korvanta::vehicles
