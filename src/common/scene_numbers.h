#pragma once

/// The build numbers of the scenes that the rules load or test for.
namespace korvanta::sceneNumbers {

inline constexpr int splash = 0;
inline constexpr int menu = 1;
inline constexpr int openWorld = 2;
inline constexpr int school = 4;     ///< The driving school's town, which lays out the chosen level.
inline constexpr int lastLesson = 7; ///< The last of the driving lessons, from the open world's number on.
inline constexpr int parking = 7;    ///< The parking levels.
inline constexpr int oneTap = 8;     ///< The one-tap parking levels, where the car stops when the pedal is let go.
inline constexpr int scuba = 10;
inline constexpr int archery = 20;
inline constexpr int creator = 22;

} // namespace korvanta::sceneNumbers
