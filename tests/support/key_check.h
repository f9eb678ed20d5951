#pragma once

#include "platform/scene/world.h"
#include "platform/ui/survey.h"

#include <string>
#include <vector>

namespace korvanta::inline support {

/// One line for each key that means two things on the screen as it stands: two controls in reach that show it as
/// their hint, or a control that shows it and a behaviour that reads it for itself, there and then, to another end.
/// The keys that behaviours read are those of the direct-key table; one whose reader the check cannot judge is a
/// fault too.
std::vector<std::string> keyClashes(World& world, const std::vector<ui::Shown>& shown);
std::vector<std::string> keyClashes(World& world);

} // namespace korvanta::inline support
