#pragma once

#include "platform/core/color.h"
#include "platform/render/mesh.h"
#include "platform/scene/template.h"

#include <algorithm>

namespace korvanta::content {

/// What a car's body looks like, in metres, its origin on the ground below the middle of the wheelbase.
/// Heights of the top are given at the points along its length where the body changes line.
struct CarShape {
    enum class Kind { Saloon, Hatchback, Coupe, Estate, PickUp, OffRoader, Supercar, Van, Bus, Truck };

    Kind kind = Kind::Saloon;
    float length = 4.4f, width = 1.8f;
    float wheelbase = 2.65f, wheelRadius = 0.34f, wheelWidth = 0.24f;
    float frontShift = 0.05f; ///< How much more of the overhang is in front.
    float sill = 0.3f, belt = 0.92f, nose = 0.7f, hood = 0.88f, deck = 0.95f, tail = 0.82f, roof = 1.42f;
    /// Along the length as shares from the back (0) to the front (1).
    float rearWindowBase = 0.2f, roofBack = 0.36f, roofFront = 0.62f, windshieldBase = 0.72f;
    float tumblehome = 0.14f; ///< How much narrower the roof is than the shoulders, each side.
    int rearAxles = 1;
    bool rearGlass = true;   ///< False for a flat back, such as a van's or a lorry's.
    float rideTravel = 0.2f; ///< Suspension travel.
};

/// Everything that tells one car of the fleet from another: its look and how it drives.
struct CarSpec {
    std::string title; ///< What the garage calls it.
    CarShape shape;
    Color paint;
    enum class Livery { Plain, Taxi, Police, Stripe, Ambulance } livery = Livery::Plain;
    int price = 0; ///< Coins.
    float mass = 1400;
    float maxspeed = 220, engineTorque = 2000, brakeTorque = 2000;
    enum class Drive { Front, Rear, All } drive = Drive::Rear;
    bool nitro = false;
    float steerAngle = 40;
};

/// The car's meshes: near and far bodies, wheels and the parts that move.
struct CarMeshes {
    MeshPtr body, farBody;         ///< Sections: paint, glass, trim, chrome.
    MeshPtr mirrors;               ///< The mirrors' housings, in the paint.
    MeshPtr wheelLeft, wheelRight; ///< Sections: tyre, rim. The hub at the origin, the axle along X.
    MeshPtr farWheel;
    MeshPtr doorLeft, doorRight; ///< Hinged at their front edge, at the origin. Sections: paint, handle, trim, glass.
    MeshPtr interior;            ///< Sections: seats, dash, instruments, roof lining.
    MeshPtr steeringWheel;       ///< Turning about Z, in the driver's hands.
    MeshPtr headlamp, taillamp, indicator;
};

/// Where each side of the painted body lies in its texture, by `BodyRegion`.
enum BodyRegion { bodyTop, bodyLeft, bodyRight, bodyFront, bodyBack };
inline const Rect bodyRegions[] = {
    {{0, 0.32f}, {1, 0.62f}}, // the top, along the car's length
    {{0, 0}, {0.49f, 0.3f}},  // the left side, the front to the left, as it is seen from outside
    {{0.51f, 0}, {1, 0.3f}},  // the right side, the front to the right
    {{0, 0.64f}, {0.49f, 1}}, // the front
    {{0.51f, 0.64f}, {1, 1}}, // the back
};

/// The z of the body's back end.
inline float rearEnd(const CarShape& shape) {
    return -shape.wheelbase / 2 - (shape.length - shape.wheelbase) / 2 + shape.frontShift;
}
/// The z of the driver's seat: a little behind the foot of the windscreen, in the front door's opening.
inline float driverSeatZ(const CarShape& shape) { return rearEnd(shape) + shape.length * shape.windshieldBase - 0.95f; }

/// The height of the top of the dash: no higher than the foot of the windscreen, so that the bonnet shows over it.
inline float dashTop(const CarShape& shape) { return std::min(shape.belt - 0.02f, shape.hood + 0.01f); }

/// Where the doors are cut out of the sides: their hinge at the front edge and their length, both in metres along Z.
/// The door stays clear of the front wheel's arch.
struct DoorSpan {
    float hinge, length;
};
inline DoorSpan doorSpan(const CarShape& shape) {
    const float hinge = std::min(rearEnd(shape) + shape.length * shape.windshieldBase - 0.12f,
                                 shape.wheelbase / 2 - shape.wheelRadius - 0.12f);
    return {hinge, std::clamp((shape.windshieldBase - shape.roofBack) * shape.length * 0.55f, 0.8f, 1.2f)};
}
/// Metres: the volume at a door in which the hero is offered the car. Along the whole door and a little behind it, so
/// that the offer comes as he walks up to the door from either end.
constexpr Vec3 doorHandleReach{0.8f, 1.6f, 1.8f};

/// The middle of the face of the front or the rear number plate, 1 cm proud of the body.
Vec3 platePosition(const CarShape& shape, bool front);

/// Builds the meshes of a car, once for each shape and paint.
CarMeshes buildCarMeshes(const CarSpec& spec);

/// The template of a drivable car, named by its number.
Template carTemplate(int number, const CarSpec& spec);

} // namespace korvanta::content
