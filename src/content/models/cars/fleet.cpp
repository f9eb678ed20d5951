/*
 * Keeps the fixed table of vehicles the game numbers and gives out their specs and templates by
 * number. Functions such as saloon() and lorry() supply a body shape, car() joins a shape with
 * paint, price and driving figures into a CarSpec, and specs() lists the results once. A vehicle's
 * number is simply its place in that list, so the list has to agree with fleetSize and
 * motorbikeNumber in the header. Callers come in through fleetSpec(), which refuses a number out
 * of range, or fleetTemplate(), which answers one with an empty template.
 */
#include "content/models/cars/fleet.h"

#include "content/palette.h"
#include "platform/core/fault.h"

namespace korvanta::content {

namespace {

using Kind = CarShape::Kind;
using Livery = CarSpec::Livery;
using Drive = CarSpec::Drive;
namespace paint = palette::paint;

// The body lines of each kind; the fleet's variants repaint them.

CarShape saloon() { return {}; }

// A field left out of the braces keeps its default from CarShape, and saloon() is nothing but
// those defaults. Changing a default such as sill therefore alters this body too, not only the
// saloon.
CarShape hatchback() {
    // The fields must stay in the order CarShape declares them, as C++ requires of designated
    // initializers. The last four values rise from rearWindowBase to windshieldBase and stay below
    // 1, here 0.04, 0.2, 0.6 and 0.73; the bodies below keep the same order.
    return {.kind = Kind::Hatchback,
            .length = 3.95f,
            .width = 1.74f,
            .wheelbase = 2.5f,
            .wheelRadius = 0.32f,
            .frontShift = 0.1f,
            .belt = 0.95f,
            .nose = 0.72f,
            .hood = 0.93f,
            .deck = 1.3f,
            .tail = 0.92f,
            .roof = 1.48f,
            .rearWindowBase = 0.04f,
            .roofBack = 0.2f,
            .roofFront = 0.6f,
            .windshieldBase = 0.73f};
}

// The two roof values lie close together, 0.42 and 0.58, against 0.2 and 0.6 on the hatchback,
// which makes for a much shorter roof.
CarShape coupe() {
    return {.kind = Kind::Coupe,
            .length = 4.35f,
            .width = 1.84f,
            .wheelbase = 2.6f,
            .sill = 0.26f,
            .belt = 0.86f,
            .nose = 0.62f,
            .hood = 0.8f,
            .deck = 0.9f,
            .tail = 0.82f,
            .roof = 1.3f,
            .rearWindowBase = 0.2f,
            .roofBack = 0.42f,
            .roofFront = 0.58f,
            .windshieldBase = 0.71f,
            .tumblehome = 0.17f};
}

// Belt, hood and deck share the height 1.12, so change them together to keep those lines level.
CarShape pickUp() {
    return {.kind = Kind::PickUp,
            .length = 5.2f,
            .width = 1.9f,
            .wheelbase = 3.1f,
            .wheelRadius = 0.4f,
            .frontShift = 0.1f,
            .sill = 0.45f,
            .belt = 1.12f,
            .nose = 1.0f,
            .hood = 1.12f,
            .deck = 1.12f,
            .tail = 1.08f,
            .roof = 1.8f,
            .rearWindowBase = 0.42f,
            .roofBack = 0.445f,
            .roofFront = 0.64f,
            .windshieldBase = 0.73f,
            .rearGlass = false,
            .rideTravel = 0.25f};
}

// The deck at 1.78 is just under the roof at 1.88, while the tail drops to 1.1.
CarShape offRoader() {
    return {.kind = Kind::OffRoader,
            .length = 4.6f,
            .width = 1.92f,
            .wheelbase = 2.75f,
            .wheelRadius = 0.41f,
            .sill = 0.46f,
            .belt = 1.15f,
            .nose = 1.02f,
            .hood = 1.15f,
            .deck = 1.78f,
            .tail = 1.1f,
            .roof = 1.88f,
            .rearWindowBase = 0.03f,
            .roofBack = 0.08f,
            .roofFront = 0.68f,
            .windshieldBase = 0.77f,
            .tumblehome = 0.1f,
            .rideTravel = 0.26f};
}

// The one body here with a negative frontShift; the others that set it use 0.1 to 0.6.
CarShape supercar() {
    return {.kind = Kind::Supercar,
            .length = 4.5f,
            .width = 1.96f,
            .wheelbase = 2.65f,
            .wheelRadius = 0.35f,
            .wheelWidth = 0.3f,
            .frontShift = -0.05f,
            .sill = 0.2f,
            .belt = 0.78f,
            .nose = 0.5f,
            .hood = 0.72f,
            .deck = 0.88f,
            .tail = 0.86f,
            .roof = 1.16f,
            .rearWindowBase = 0.18f,
            .roofBack = 0.4f,
            .roofFront = 0.55f,
            .windshieldBase = 0.7f,
            .tumblehome = 0.2f};
}

// Nose, hood, sill and wheels are left at the defaults, so they follow the saloon, while the deck
// is raised to 1.38, close under the roof at 1.46.
CarShape estate() {
    return {.kind = Kind::Estate,
            .length = 4.75f,
            .width = 1.82f,
            .wheelbase = 2.75f,
            .belt = 0.94f,
            .deck = 1.38f,
            .tail = 0.92f,
            .roof = 1.46f,
            .rearWindowBase = 0.03f,
            .roofBack = 0.07f,
            .roofFront = 0.62f,
            .windshieldBase = 0.73f};
}

// Shares its kind with offRoader(), so code that goes by the kind alone treats the two alike; only
// the measurements tell them apart.
CarShape crossover() {
    return {.kind = Kind::OffRoader,
            .length = 4.4f,
            .width = 1.85f,
            .wheelbase = 2.65f,
            .wheelRadius = 0.37f,
            .sill = 0.4f,
            .belt = 1.05f,
            .nose = 0.88f,
            .hood = 1.04f,
            .deck = 1.5f,
            .tail = 1.02f,
            .roof = 1.66f,
            .rearWindowBase = 0.04f,
            .roofBack = 0.16f,
            .roofFront = 0.63f,
            .windshieldBase = 0.75f,
            .rideTravel = 0.23f};
}

// No kind is set, so it has the same default kind as the saloon and differs from it only in its
// measurements.
CarShape limousine() {
    return {.length = 5.1f,
            .width = 1.9f,
            .wheelbase = 3.1f,
            .wheelRadius = 0.36f,
            .belt = 0.95f,
            .nose = 0.74f,
            .hood = 0.92f,
            .deck = 1.0f,
            .tail = 0.86f,
            .roof = 1.47f,
            .rearWindowBase = 0.2f,
            .roofBack = 0.33f,
            .roofFront = 0.62f,
            .windshieldBase = 0.72f};
}

CarShape van() {
    return {.kind = Kind::Van,
            .length = 5.0f,
            .width = 1.98f,
            .wheelbase = 3.2f,
            .wheelRadius = 0.36f,
            .frontShift = 0.2f,
            .sill = 0.38f,
            .belt = 1.1f,
            .nose = 0.9f,
            .hood = 1.12f,
            .deck = 2.05f,
            .tail = 1.98f,
            .roof = 2.1f,
            .rearWindowBase = 0.02f,
            .roofBack = 0.04f,
            .roofFront = 0.8f,
            .windshieldBase = 0.86f,
            .tumblehome = 0.06f,
            .rearGlass = false};
}

// Has the same kind as van(), but keeps the default rearGlass that van() turns off, and its tail
// drops to 1.05 where the van's stays at 1.98, near its roof.
CarShape minivan() {
    return {.kind = Kind::Van,
            .length = 4.8f,
            .width = 1.9f,
            .wheelbase = 2.9f,
            .wheelRadius = 0.35f,
            .frontShift = 0.1f,
            .sill = 0.36f,
            .belt = 1.02f,
            .nose = 0.82f,
            .hood = 1.02f,
            .deck = 1.7f,
            .tail = 1.05f,
            .roof = 1.78f,
            .rearWindowBase = 0.03f,
            .roofBack = 0.08f,
            .roofFront = 0.7f,
            .windshieldBase = 0.82f};
}

// The height behind the cab follows boxTop, while the cab's roof stays at 2.75. The box lorry's
// 3.3 gives a deck of 3.3 and a tail of 3.25, above the cab; the tipper's 2.4 gives 2.4 and 2.35,
// below it.
CarShape lorry(float boxTop) {
    return {.kind = Kind::Truck,
            .length = 8.2f,
            .width = 2.45f,
            .wheelbase = 4.6f,
            .wheelRadius = 0.52f,
            .wheelWidth = 0.34f,
            .frontShift = 0.5f,
            .sill = 0.7f,
            .belt = 1.65f,
            .nose = 1.35f,
            .hood = 1.6f,
            .deck = boxTop,
            .tail = boxTop - 0.05f,
            .roof = 2.75f,
            .rearWindowBase = 0.7f,
            .roofBack = 0.73f,
            .roofFront = 0.9f,
            .windshieldBase = 0.94f,
            .tumblehome = 0.08f,
            .rearAxles = 2,
            .rearGlass = false,
            .rideTravel = 0.25f};
}

// The wheelbase grows with the length and the heights stay fixed: 10.5 gives a wheelbase of 5.88,
// and 12 gives 6.72.
CarShape bus(float length) {
    return {.kind = Kind::Bus,
            .length = length,
            .width = 2.5f,
            .wheelbase = length * 0.56f,
            .wheelRadius = 0.5f,
            .wheelWidth = 0.32f,
            .frontShift = 0.6f,
            .sill = 0.62f,
            .belt = 1.4f,
            .nose = 1.2f,
            .hood = 1.35f,
            .deck = 3.05f,
            .tail = 3.0f,
            .roof = 3.1f,
            .rearWindowBase = 0.02f,
            .roofBack = 0.03f,
            .roofFront = 0.92f,
            .windshieldBase = 0.95f,
            .tumblehome = 0.05f,
            .rearGlass = false,
            .rideTravel = 0.22f};
}

// Price, mass, maxspeed and torque are plain numbers side by side, so the compiler won't notice
// two of them swapped. To set nitro a call must also name the livery, which is why Furia Nero
// passes Livery::Plain. Brake torque is worked out from the mass and never falls below 2000: 1150
// and 1400 both give 2000, while 7500 gives about 10714.
CarSpec car(std::string title, CarShape shape, Color paint, int price, float mass, float maxspeed, float torque,
            Drive drive, Livery livery = Livery::Plain, bool nitro = false) {
    // The title is taken by value so that it can be moved in here. Inside this function paint
    // means the parameter, which hides the namespace alias of the same name.
    CarSpec spec{.title = std::move(title),
                 .shape = shape,
                 .paint = paint,
                 .livery = livery,
                 .price = price,
                 .mass = mass,
                 .maxspeed = maxspeed,
                 .engineTorque = torque,
                 .drive = drive,
                 .nitro = nitro};
    // Heavier vehicles need more to stop, and turn their wheels less.
    spec.brakeTorque = 2000 * std::max(1.f, mass / 1400);
    // In the present table this reaches only the lorries and buses, from 7500 up; the heaviest of
    // the others is the Ambulance at 2600. Everything lighter keeps CarSpec's default steerAngle.
    if (mass > 3000) spec.steerAngle = 34;
    return spec;
}

// The table is built on the first call and stays in place until the program ends, so references to
// its entries remain valid. C++ makes that first call build it just once, even when several
// threads arrive together.
const List<CarSpec>& specs() {
    static const List<CarSpec> fleet = [] {
        // Order matters, because the position is the number: Lumen is 0, Regent 9, Taxi 10 and
        // Coach 31. Add new vehicles at the end and raise fleetSize to match. One inserted earlier
        // would renumber everything after it and push the blank entry off motorbikeNumber, 25; one
        // inserted among the first ten would also change which cars garageCars takes in.
        List<CarSpec> all{
            // The garage's ten. The first drives with the controller's own values.
            car("Lumen", saloon(), paint::blue, 0, 1400, 220, 2000, Drive::Rear),
            car("Pico", hatchback(), paint::orange, 5100, 1150, 185, 1700, Drive::Front),
            car("Vento GT", coupe(), paint::red, 26000, 1350, 250, 2300, Drive::Rear),
            car("Ridge", pickUp(), paint::silver, 18000, 1900, 185, 2700, Drive::Rear),
            car("Summit", offRoader(), paint::green, 32000, 2000, 195, 2700, Drive::All),
            car("Furia", supercar(), paint::yellow, 95000, 1300, 300, 2900, Drive::Rear, Livery::Stripe, true),
            car("Nomad", estate(), paint::teal, 4500, 1500, 210, 2050, Drive::Front),
            car("Comet RS", saloon(), paint::purple, 48000, 1500, 265, 2500, Drive::All, Livery::Stripe, true),
            car("Crest", crossover(), paint::sky, 22000, 1650, 205, 2200, Drive::Front),
            car("Regent", limousine(), paint::black, 62000, 1850, 240, 2600, Drive::Rear),
            // The city's variants.
            car("Taxi", saloon(), rgb(0xffc629), 0, 1400, 200, 2000, Drive::Rear, Livery::Taxi),
            car("Police", saloon(), paint::white, 0, 1450, 240, 2400, Drive::Rear, Livery::Police, true),
            car("Delivery Van", van(), paint::white, 0, 2400, 160, 2600, Drive::Rear),
            car("Ambulance", van(), paint::white, 0, 2600, 170, 2800, Drive::Rear, Livery::Ambulance),
            car("Pico Sport", hatchback(), paint::lime, 0, 1150, 195, 1800, Drive::Front, Livery::Stripe),
            car("Vento Classic", coupe(), paint::sky, 0, 1350, 235, 2200, Drive::Rear),
            car("Nomad Family", estate(), paint::silver, 0, 1550, 200, 2000, Drive::Front),
            car("Ridge Work", pickUp(), paint::orange, 0, 1950, 175, 2700, Drive::Rear),
            car("Ranger", offRoader(), rgb(0x6b7b4a), 0, 2050, 185, 2700, Drive::All),
            car("Police Patrol", crossover(), paint::white, 0, 1700, 220, 2400, Drive::All, Livery::Police, true),
            car("City Cab", hatchback(), rgb(0xffc629), 0, 1150, 180, 1700, Drive::Front, Livery::Taxi),
            car("Furia Nero", supercar(), paint::black, 0, 1300, 300, 2900, Drive::Rear, Livery::Plain, true),
            car("Comet", saloon(), paint::pink, 0, 1450, 230, 2200, Drive::Rear),
            car("Crest Trail", crossover(), paint::red, 0, 1650, 200, 2200, Drive::All),
            car("Regent Royal", limousine(), paint::white, 0, 1900, 230, 2600, Drive::Rear),
            CarSpec{}, // The motorbike.
            car("Box Lorry", lorry(3.3f), paint::white, 0, 7500, 120, 4500, Drive::Rear),
            car("People Carrier", minivan(), paint::blue, 0, 1900, 190, 2300, Drive::Front),
            car("Tipper", lorry(2.4f), rgb(0xf2b01e), 0, 8000, 110, 4800, Drive::Rear),
            car("City Bus", bus(10.5f), paint::red, 0, 9500, 100, 5000, Drive::Rear),
            car("Fire Engine", lorry(2.9f), rgb(0xd62828), 0, 8500, 130, 5000, Drive::Rear, Livery::Ambulance),
            car("Coach", bus(12), paint::teal, 0, 11000, 120, 5500, Drive::Rear),
        };
        return all;
    }();
    return fleet;
}

} // namespace

const CarSpec& fleetSpec(int number) {
    // The test comes before the cast below, since a negative number turned into std::size_t would
    // become a huge index. It goes by fleetSize, not by the list's length, so the two must be
    // equal. The motorbike's 25 passes and yields its blank spec.
    if (number < 0 || number >= fleetSize) fail("no vehicle number " + std::to_string(number));
    return specs()[std::size_t(number)];
}

// Numbers out of range give false instead of failing, so this can be asked of any int: 31 is a
// car, while 25, 32 and -1 are not.
bool isCar(int number) { return number >= 0 && number < fleetSize && number != motorbikeNumber; }

Template fleetTemplate(int number) {
    // This catches numbers out of range as well as the motorbike, so fleetSpec() below is only
    // asked for real cars and doesn't fail from here. For 40 the result is an empty template named
    // "40".
    if (!isCar(number)) return {std::to_string(number), {}};
    return carTemplate(number, fleetSpec(number));
}

} // namespace korvanta::content
