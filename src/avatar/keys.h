#pragma once

#include <string_view>

/// The preference keys of the character creator and the hero's look.
namespace korvanta::avatar::keys {

inline constexpr std::string_view creatorVisited = "FirstTime_Played";
inline constexpr std::string_view firstAvatarSaved = "1stTimeCharacterSelectionNew";
inline constexpr std::string_view userName = "UserName";
inline constexpr std::string_view presetNumber = "AvatarNumber";

} // namespace korvanta::avatar::keys
