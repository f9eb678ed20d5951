#pragma once

#include "common/keys.h"
#include "garage/keys.h"

/// The keys that only the three-car garage uses. The families that it shares with the menu's garage (a car's colour,
/// texture, flag, livery and tuning, the plate styles and the upgrades) are spelt in garage/keys.h.
namespace korvanta::small_garage::keys {

using namespace garage::keys;
using common::keys::money;

/// 1 once the gallery was asked whether the game may keep pictures in it.
inline constexpr std::string_view galleryAsked = "gallerypermission";
/// The highest horn number owned, from 1 on; nothing reads it.
inline constexpr std::string_view hornNumber = "hornnumber";

} // namespace korvanta::small_garage::keys
