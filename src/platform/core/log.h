#pragma once

#include <string_view>

namespace korvanta::log {

/// The game's own switch for the debug log.
void setEnabled(bool enabled);
/// Keeps the debug log on whatever the game's switch says, and prints stops.
void setVerbose(bool verbose);
bool isVerbose();

void debug(std::string_view line);
void warning(std::string_view line);
/// Something that the player should know about. Always printed, as one line on stderr.
void problem(std::string_view line);

} // namespace korvanta::log
