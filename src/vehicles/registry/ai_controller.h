#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta::hero {
class Health;
class PlayerCamera;
} // namespace korvanta::hero
namespace korvanta::ui {
class Slider;
}

namespace korvanta::vehicles {

class VehicleCamera;

/// The open world's registry, through which its parts find the hero, his cameras and the drivable car templates. It
/// draws where this visit starts, and puts the hero and his camera there.
class AIContoller final : public Behaviour {
public:
    /// The start points are drawn from 0 to this, less one; the later ones from 1.
    static constexpr int startPointCount = 6;

    static inline Ref<AIContoller> manager, instance;

    bool showStatus = true; ///< Count the frame rate.
    int maxVehicles = 8, maxHumans = 8;
    Ref<Object> player;                   ///< The hero.
    Ref<VehicleCamera> vehicleCamera;     ///< The main camera's driver for vehicles that are not kit cars.
    Ref<hero::PlayerCamera> playerCamera; ///< His orbit camera, on the main camera's object.
    Ref<Object> zeltcamera;               ///< The follow camera of the kit cars, active while he drives one.
    List<Template> vehiclesPrefabs;       ///< Drivable cars, by the type number of the traffic car that they replace.
    List<Template> humansPrefabs;         ///< People on foot, for the traffic's spawner to make.
    int currentVehicles = 0, currentHumans = 0;
    Ref<hero::Health> playerHealthScript; ///< The hero's hit points.
    Ref<ui::Slider> PlayerHealthSlider;   ///< And the bar that shows them.
    int frameCount = 0;
    float dt = 0, fps = 0;
    float updateRate = 10; ///< Frame-rate windows a second.
    int random = 0;        ///< The last start point drawn.
    /// By start point: where the hero and his camera, the direction arrow, the car marker and the bike marker stand.
    List<Ref<Object>> Playerspawnpoints, Arrowspawnpoints, selectcarpawnpoints, selectbikepawnpoints;
    Ref<Object> arrow_direction, selectcar_p; ///< Either may be absent.
    int value = 0;                            ///< The start point of this visit.
    bool randombool = false;                  ///< Later visits start at a point drawn at random.
    int Lenght = startPointCount;             ///< How many start points the draw orders.
    List<int> list;                           ///< The drawn order: 0, then the others shuffled.

private:
    void awake() override;
    void start() override;
    void update() override;

    void drawStartOrder();
    void findHealth();
};

} // namespace korvanta::vehicles
