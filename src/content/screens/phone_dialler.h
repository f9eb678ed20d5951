#pragma once

#include "content/screens/theme.h"

namespace korvanta::openworld {
class cheatcodedailler;
}

namespace korvanta::content {

/// The phone's dialler under `phone`: the number, a keypad with its call button, and a page of vehicles at a tap.
/// Its rule goes on `holder`, which stays active while the phone comes and goes, so that a dial under way ends.
openworld::cheatcodedailler& addDialler(ui::Parent phone, Object& holder);

} // namespace korvanta::content
