// How the garage's parts and paints sit on the cars: painted parts follow the paint, fitted parts sit on the body.
#include "avatar/keys.h"
#include "common/keys.h"
#include "garage/shop_common.h"
#include "garage/showroom.h"
#include "platform/render/camera.h"
#include "small_garage/three_car_stand.h"
#include "support/playthrough.h"

namespace korvanta {
namespace {

// The preferences are written in the constructor, so they are in place before a test reaches the
// menu.
class CarLooksPlaythrough : public Playthrough {
protected:
    CarLooksPlaythrough() {
        options.device.reachable = true; // For the adverts.
        prefs().setInt(avatar::keys::creatorVisited, 1);
        prefs().setInt(common::keys::money, 200000);
    }
};

// Most of this walk makes pictures to be looked at. The checks in code are on the free sticker,
// besides the taps themselves, which need their controls to be within reach. The waits let panels
// and cameras come to rest before a picture.
TEST_F(CarLooksPlaythrough, PartsAndPaintsSitOnTheCars) {
    reachMenu(true);
    wait(6);
    tap("Garage");
    wait(1);
    tap("Paint");
    wait(1);
    tap("Swatch 3");
    wait(1);
    shot("looks/painted");
    tap("Back");
    wait(1);
    tap("Parts");
    wait(1);
    tap("Kits");
    tap("Street kit");
    watchAdvert();
    wait(1);
    shot("looks/street-kit");
    tap("Wide kit");
    wait(1);
    shot("looks/wide-kit");
    tap("Neon lights");
    wait(1);
    shot("looks/neon");
    tap("Back");
    wait(1);
    for (const char* view : {"Side", "Front", "Wheel"}) {
        tap(std::string(view) + " view");
        wait(1.5f);
        shot("looks/kit-" + std::string(view));
    }
    tap("Plate");
    wait(1.5f);
    shot("looks/plate-editor");
    tap("Done");
    wait(1);
    tap("Livery");
    wait(1.5f);
    tap("Stickers");
    tap("Sticker 6");
    // The notice is optional here: it is dismissed if it shows, and the walk goes on if it does
    // not.
    if (canTap("Got it")) tap("Got it");
    shot("looks/sticker-price");
    // The first stickers are free: they show no price and no way to buy them.
    tap("Sticker 2");
    EXPECT_FALSE(canTap("Buy sticker"));
    EXPECT_FALSE(sees("0 $"));
    shot("looks/sticker-free");
    tap("Back");
    wait(1);
    // Five steps from car 0 reach car 5, and the two further on reach car 7, as the picture names
    // say.
    for (int car = 0; car < 5; ++car) tap("Next car");
    wait(1);
    shot("looks/stripe-5");
    tap("Next car");
    tap("Next car");
    wait(1);
    shot("looks/stripe-7");
    // The number only names the picture; the tap moves the car. From car 7 the first tap gives 8,
    // then 9, and the next wraps round to 0.
    for (const int car : {8, 9, 0, 1, 2, 3}) {
        tap("Next car");
        wait(0.5f);
        tap("Side view");
        wait(1.5f);
        tap("Plate");
        wait(1.5f);
        shot("looks/plate-" + std::to_string(car));
        tap("Done");
        wait(1);
    }
    tap("Back");
    wait(1);
    tap("Garage");
    wait(1);
    tap("Plate");
    wait(1.5f);
    shot("looks/plate-again");
}

/// Whether the camera of the rig stands behind the car and sees its rear plate near the middle of its view.
bool looksAtTheRearPlate(const Object& camera, const Object& car) {
    // A dot product of unit vectors is the cosine of the angle between them. Above 0.93 the plate
    // lies within about 21.6 degrees of the camera's line of sight; above 0.8 the camera stands
    // within about 36.9 degrees of straight behind the car. A car without the plate counts as not
    // seen.
    const Ref<Object> plate = car.findBelow("Rear plate");
    if (!plate) return false;
    const Vec3 toPlate = normalize(plate->position() - camera.position());
    return dot(toPlate, camera.forward()) > 0.93f && dot(-toPlate, -car.forward()) > 0.8f;
}

TEST_F(CarLooksPlaythrough, ThePlateCamerasLookAtThePlateAfterTheShowroomWasTurned) {
    reachMenu(true);
    tap("Garage");
    wait(1.5f);
    // Kept as a value, because the same drag is repeated later in the workshop.
    const Rect screen = world().find<garage::CameraController1>()->get<Camera>()->pixelRect();
    // A long drag across the floor turns the showroom round.
    dragAt(screen.min + screen.size() * Vec2{0.2f, 0.55f}, screen.min + screen.size() * Vec2{0.8f, 0.55f}, 0.5f);
    tap("Plate");
    wait(2);
    const Object& car = *garage::shop::modelOf(0);
    EXPECT_TRUE(looksAtTheRearPlate(world().find<garage::CameraController1>()->object(), car));
    shot("looks/plate-after-a-turn");
    tap("Done");
    tap("Back");
    wait(1);

    tap("Three-car garage");
    wait(1);
    tap("Enter the workshop");
    wait(1);
    dragAt(screen.min + screen.size() * Vec2{0.2f, 0.55f}, screen.min + screen.size() * Vec2{0.8f, 0.55f}, 0.5f);
    tap("Plates");
    wait(2);
    const auto rig = small_garage::carselection::instane;
    Ref<garage::CameraController1> workshopCamera;
    // More than one such controller can exist at a time. The one in use is known by both it and
    // its camera being enabled; if none is, the assertion below stops the test before the
    // reference is used.
    for (const Ref<garage::CameraController1>& found : world().findAll<garage::CameraController1>())
        if (found->isEnabled() && found->get<Camera>()->isEnabled()) workshopCamera = found;
    ASSERT_TRUE(workshopCamera);
    EXPECT_TRUE(looksAtTheRearPlate(workshopCamera->object(), *rig->Cars[0]));
    shot("looks/workshop-plate-after-a-turn");
}

} // namespace
} // namespace korvanta
