#pragma once

#include "platform/core/list.h"

#include <string_view>

namespace korvanta::content {

/// The number dialled on the hero's phone for each vehicle, by vehicle number. None is 0, which a dial that is no
/// number reads as.
inline List<int> cheatCodes() {
    List<int> codes;
    for (int number = 0; number < 32; ++number) codes.push_back(701 + number);
    return codes;
}

/// A vehicle that the phone's second page brings at a tap.
struct QuickDial {
    std::string_view name;
    int code;
    bool behindAdvert; ///< Asks for a rewarded advert first, and comes whether or not it is watched.
};

inline constexpr QuickDial quickDials[] = {
    {"Police", 712, false},
    {"Fire Engine", 732, false},
    {"City Bus", 730, false},
    {"Furia", 706, true},
};

} // namespace korvanta::content
