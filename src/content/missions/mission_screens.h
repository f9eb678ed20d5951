#pragma once

#include "content/tables/time_challenges.h"
#include "platform/scene/scenes.h"

namespace korvanta::ui {
class Text;
}
namespace korvanta::openworld {
class openWorldManager;
}

namespace korvanta::content {

/// What the markers share: the offer, with its title, and the time challenge's clock.
struct MissionScreens {
    Ref<Object> offer;
    Ref<ui::Text> objective;
    Ref<Object> clock;
};

/// The missions' screens over the city's HUD: the offer with its start button, the clock, the completion and failure
/// panels with their ways back, and the advert screen. The manager is given its panels.
MissionScreens buildMissionScreens(Scene& scene, openworld::openWorldManager& manager);

} // namespace korvanta::content
