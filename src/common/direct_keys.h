#pragma once

#include "platform/input/keys.h"

#include <array>
#include <string_view>

/// The keys that a behaviour reads for itself, beside the keys that the on-screen controls show as hints and press.
/// Every such read takes its key from this table, so that one list says what each of them does; the key check
/// holds it against the hints of every screen. Mouse buttons are the pointer, not keys, and are not listed.
namespace korvanta::common {

struct DirectKey {
    Key key = Key::None;
    std::string_view reader;  ///< The component that reads it, and when, where that is not always.
    std::string_view meaning; ///< What pressing or holding it does.
    /// The on-screen control that does the same, which may show this key as its hint, or several parted by "|";
    /// empty when none does.
    std::string_view control;
};

namespace directKeys {

// The open city.
/// A key that no screen shows, so that no stray press loses the car's place, a mission or a recording.
inline constexpr DirectKey reloadCity{Key::Home, "AIContoller", "reloads the city", {}};
/// The simple control mode's get-in and get-out request, held at a door or in the seat.
inline constexpr DirectKey enterOrLeave{Key::G, "DriveVehicle in the simple mode", "gets in or out", "Get in|Get out"};
/// Beside the get-off button, in either mode; nothing on the motorbike's screen shows F.
inline constexpr DirectKey bikeGetOff{Key::F, "DriveVehicle on the motorbike", "gets off", {}};
inline constexpr DirectKey vehicleView{Key::C, "VehicleCamera", "next camera view", "Camera"};
inline constexpr DirectKey crouch{Key::C, "ThirdPersonUserControl", "crouches", "Crouch"};
inline constexpr DirectKey bikeBoost{Key::LeftShift, "BikeControl", "boost", "Boost"};
inline constexpr DirectKey bikeBoostRight{Key::RightShift, "BikeControl", "boost", "Boost"};
inline constexpr DirectKey trafficGearUp{Key::PageUp, "VehicleControl", "gear up", {}};
inline constexpr DirectKey trafficGearDown{Key::PageDown, "VehicleControl", "gear down", {}};
inline constexpr DirectKey trafficBoost{Key::LeftShift, "VehicleControl", "boost", "Boost"};
inline constexpr DirectKey trafficBoostRight{Key::RightShift, "VehicleControl", "boost", "Boost"};
inline constexpr DirectKey climbUp{Key::W, "Climbing", "climbs", {}};
inline constexpr DirectKey climbJump{Key::Space, "Climbing", "jumps off the wall", "Jump"};

// The car kit's own keyboard, read only when its settings choose the keyboard over the on-screen controls.
inline constexpr DirectKey kitHandbrake{Key::Space, "Zelt_CarControllerV3", "handbrake", "Handbrake"};
inline constexpr DirectKey kitEngine{Key::I, "Zelt_CarControllerV3", "starts or stops the engine", {}};
inline constexpr DirectKey kitLowBeam{Key::L, "Zelt_CarControllerV3", "headlights", "Lights"};
inline constexpr DirectKey kitHighBeam{Key::K, "Zelt_CarControllerV3", "high beam", {}};
inline constexpr DirectKey kitRightBlinker{Key::E, "Zelt_CarControllerV3", "right blinker", "Right blinker"};
inline constexpr DirectKey kitLeftBlinker{Key::Q, "Zelt_CarControllerV3", "left blinker", "Left blinker"};
inline constexpr DirectKey kitHazards{Key::Z, "Zelt_CarControllerV3", "hazard lights", "Hazard lights"};
inline constexpr DirectKey kitGearUp{Key::LeftShift, "Zelt_CarControllerV3", "gear up", {}};
inline constexpr DirectKey kitGearDown{Key::LeftControl, "Zelt_CarControllerV3", "gear down", {}};
inline constexpr DirectKey kitNeutral{Key::N, "Zelt_CarControllerV3", "holds neutral", {}};
inline constexpr DirectKey kitBoost{Key::F, "Zelt_CarControllerV3", "nitro", "Nitro"};
inline constexpr DirectKey kitSlowMotion{Key::G, "Zelt_SceneManager", "slow motion", {}};
inline constexpr DirectKey kitRecord{Key::R, "Zelt_SceneManager", "records", "Record"};
inline constexpr DirectKey kitReplay{Key::P, "Zelt_SceneManager", "replays", "Replay"};
inline constexpr DirectKey kitCamera{Key::C, "Zelt_Camera", "next camera view", "Camera"};
inline constexpr DirectKey kitLookBack{Key::B, "Zelt_Camera", "looks back", {}};

// Elsewhere.
inline constexpr DirectKey orthographicView{Key::B, "zoom", "flat or deep view", {}};
inline constexpr DirectKey previousCar{Key::Left, "CarSelector", "previous car", "Previous car"};
inline constexpr DirectKey nextCar{Key::Right, "CarSelector", "next car", "Next car"};
inline constexpr DirectKey quitGame{Key::Escape, "MenuManager", "asks whether to quit", {}};
inline constexpr DirectKey frameAvatar{Key::F, "CameraController", "frames the avatar again", {}};

inline constexpr std::array all{
    reloadCity,    enterOrLeave,     bikeGetOff,   vehicleView,       crouch,         bikeBoost,  bikeBoostRight,
    trafficGearUp, trafficGearDown,  trafficBoost, trafficBoostRight, climbUp,        climbJump,  kitHandbrake,
    kitEngine,     kitLowBeam,       kitHighBeam,  kitRightBlinker,   kitLeftBlinker, kitHazards, kitGearUp,
    kitGearDown,   kitNeutral,       kitBoost,     kitSlowMotion,     kitRecord,      kitReplay,  kitCamera,
    kitLookBack,   orthographicView, previousCar,  nextCar,           quitGame,       frameAvatar};

} // namespace directKeys

} // namespace korvanta::common
