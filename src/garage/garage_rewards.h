#pragma once

#include <string_view>
#include <vector>

namespace korvanta::garage {

/// The garage's rows of an earned advert's payout in the menu, in the order in which they are paid: each pays the
/// screen that asked, or that is open. Returns the names of the rows that were paid.
std::vector<std::string_view> payGarageRewards();

} // namespace korvanta::garage
