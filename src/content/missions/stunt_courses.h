#pragma once

#include "platform/scene/scenes.h"
#include "platform/scene/template.h"

namespace korvanta::openworld {
class openWorldManager;
}
namespace korvanta::ui {
class Text;
}

namespace korvanta::content {

/// A sky stunt course of that level, laid out along +Z from its start: decks with glowing rails, ramps with their
/// guided flights, boost pads, slow-motion ramps, checkpoints, a fall zone under it, and a roll jump or an end point.
Template stuntCourse(int level);
/// Metres from its start to its end.
float stuntCourseLength(int level);

/// The stunt missions of the city: a marker for each course, the courses with their start points, the spiral down
/// into the park where every course ends, the roadside stunts' finishes, their panels and the stunt camera.
void addStuntMissions(Scene& scene, openworld::openWorldManager& manager, const Ref<Object>& offer,
                      const Ref<ui::Text>& objective);

} // namespace korvanta::content
