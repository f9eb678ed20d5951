#pragma once

#include <array>
#include <string_view>

/// The preference keys of the character creator and the hero's look.
namespace korvanta::avatar::keys {

inline constexpr std::string_view creatorVisited = "FirstTime_Played";
inline constexpr std::string_view firstAvatarSaved = "1stTimeCharacterSelectionNew";
inline constexpr std::string_view userName = "UserName";
inline constexpr std::string_view presetNumber = "AvatarNumber";
inline constexpr std::string_view gender = "GenderSelected";
inline constexpr std::string_view avatarSelected = "AvatarSelected";
inline constexpr std::string_view firstGender = "1stTimeGenderSelected";
inline constexpr std::string_view firstPreset = "FirstTimePresetSelected";
inline constexpr std::string_view coins = "Coins";

// The outfit of the hero model that plays, by the index of each item in its list.
inline constexpr std::string_view shirt = "shirttext";
inline constexpr std::string_view mask = "masktext"; ///< 0 is no mask.
inline constexpr std::string_view hat = "hats";      ///< 0 is no hat.
inline constexpr std::string_view bag = "bagsvalue"; ///< 0 is no bag.

/// 1 when that preset is owned, in preset order: three men, then three women.
inline constexpr std::array<std::string_view, 6> presetOwned{"MaleWhite",   "MaleAsian",   "MaleBlack",
                                                             "FemaleWhite", "FemaleAsian", "FemaleBlack"};

// A lock key is a gender word, an item name or option number, and lockSuffix; 1 means locked.
inline constexpr std::string_view maleWord = "Male", femaleWord = "FeMale", lockSuffix = "Locked";

} // namespace korvanta::avatar::keys

namespace korvanta::avatar {

/// The gender codes that "GenderSelected" holds.
inline constexpr int noGender = 0, maleCode = 1, femaleCode = 2;

} // namespace korvanta::avatar
