#pragma once

#include <string>
#include <typeinfo>

namespace korvanta::inline scene {

/// A class's name as a developer would say it: without the game's and the folder's namespaces.
std::string typeName(const std::type_info& type);

} // namespace korvanta::inline scene
