#pragma once

#include <string_view>

/// The preference keys of the hero.
namespace korvanta::hero::keys {

/// Which of the three hero models plays; 0 is the avatar made in the creator.
inline constexpr std::string_view heroModel = "currentcharactor";

} // namespace korvanta::hero::keys
