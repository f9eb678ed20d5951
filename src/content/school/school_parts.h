#pragma once

#include "content/school/school_levels.h"
#include "platform/scene/scenes.h"

#include <functional>

namespace korvanta::vehicles {
class Zelt_CarControllerV3;
class Zelt_Camera;
class Zelt_UIDashboardDisplay;
} // namespace korvanta::vehicles
namespace korvanta::school {
class addpoints;
}

// The pieces that the driving school's scene is made of.
namespace korvanta::content::school {

/// The scene's objects that the level builder wires its rules to.
struct SchoolHud {
    Ref<Object> canvas;
    /// Makes a rule's plus (good) or minus panel with its words, which the rule shows and which hides again.
    std::function<Ref<Object>(std::string_view words, bool good)> xpPanel;
    Ref<Object> finishPanel;
    Ref<Object> wrongWayIcon, wrongWayCanvas;
    Ref<Object> signIcon, signIcon2;
    Ref<::korvanta::school::addpoints> scorer;
};

/// What the town holds for the level builder.
struct Town {
    Ref<Object> root;
    Ref<Object> americanProps, pakistaniProps, americanBridge, pakistaniBridge;
};

/// The small town of the school: a grid of streets with houses and shops, a river in the north and two bridges
/// over it, one for each road style, both hidden until a level that crosses the river shows one.
Town buildTown(Scene& scene);

/// The school's screen over the driving screen: the belt and engine buttons of both layouts, the tutorial's hints and
/// panels, the XP panels, the warnings, the sign icons and the finish panel.
SchoolHud buildSchoolHud(Scene& scene, const SchoolLevel& level, int number,
                         vehicles::Zelt_UIDashboardDisplay& dashboard);

/// Lays out one level in the town: the start, the turns, the rules, the signs and the finish.
void layOutLevel(Scene& scene, const SchoolLevel& level, int number, const SchoolHud& hud,
                 vehicles::Zelt_CarControllerV3& car, bool keepLeft);

/// The fly-over of the route before the level: from above the start to above the finish, then the car's camera.
void addIntroCamera(Scene& scene, const SchoolLevel& level, vehicles::Zelt_Camera& follow);

} // namespace korvanta::content::school
