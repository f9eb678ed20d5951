#pragma once

#include <string_view>

namespace korvanta::hero {

/// The state with which the hero takes a blow of that kind; none for a kind that has none.
constexpr std::string_view heroReaction(int kind) {
    switch (kind) {
    case 0:
    case 1:
    case 3: return "player_hit1";
    case 2: return "player_hit2";
    default: return {};
    }
}

/// The state with which anyone else takes a blow of that kind: a kind of 0 or an unknown one shows nothing.
constexpr std::string_view foeReaction(int kind) {
    switch (kind) {
    case 1:
    case 3: return "Enemy1_Hit1";
    case 2: return "Enemy1_Hit2";
    default: return {};
    }
}

} // namespace korvanta::hero
