#pragma once

/// The build numbers of the scenes that the rules load or test for.
namespace korvanta::sceneNumbers {

inline constexpr int splash = 0;
inline constexpr int menu = 1;
inline constexpr int openWorld = 2;
inline constexpr int creator = 22;

} // namespace korvanta::sceneNumbers
