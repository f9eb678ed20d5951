#pragma once

#include "content/screens/on_foot.h"
#include "hero/camera/player_camera.h"
#include "hero/locomotion/third_person_character.h"
#include "platform/animation/animator.h"
#include "platform/audio/speakers.h"
#include "platform/physics/body.h"
#include "support/driver.h"
#include "support/world_test.h"
#include "vehicles/control/game_control.h"

namespace korvanta::hero {

/// A sunny yard to try the hero in: flat paving, a ramp up to a deck, a kerb, a wall, and a tower whose roof is a ledge
/// to fall from. He stands at the origin facing +Z, the camera behind him, his HUD on the screen and touch controls on.
class ProvingGround : public WorldTest, public Driver {
protected:
    static constexpr float rampRise = 1.6f, rampRun = 7; ///< Metres, to the +X side.
    static constexpr Vec3 rampFoot{4, 0, 0};
    static constexpr float kerbHeight = 0.15f;
    static constexpr Vec3 kerbFront{0, 0, 7}; ///< It runs 6 m across and 5 m deep from here.
    static constexpr float wallZ = 18;
    static constexpr float canopyHeight = 1.3f; ///< Of its underside; it stands 4 m square over here.
    static constexpr Vec3 canopyCenter{-6, 0, 12};
    static constexpr float towerHeight = 20;
    static constexpr Vec3 towerCenter{-16, 0, 6}; ///< Its roof is 8 m square.

    enum class Sound { Silent, Heard };

    /// `Heard` plays the sound into a loopback, for `loudest` to listen to.
    explicit ProvingGround(DeviceProfile profile = {}, Sound sound = Sound::Silent);

    using WorldTest::world;

    /// Takes the hero to `position`, facing `heading` degrees, with the camera behind him, and lets him settle.
    void place(Vec3 position, float heading);
    float speed() const { return length(body->m_Rigidbody->velocity() * Vec3{1, 0, 1}); }
    Vec3 heroAt() const { return hero->position(); }
    /// Left and right ankles, in the world.
    std::pair<Vec3, Vec3> feet() const;
    /// Plays on for `seconds`, and gives the loudest sample heard.
    float loudest(float seconds);

    float ankleHeight = 0; ///< Standing.
    Ref<Object> hero;
    Ref<ThirdPersonCharacter> body;
    Ref<Animator> animator;
    Ref<PlayerCamera> camera;
    Ref<vehicles::GameControl> control;
    content::OnFootHud hud;
    Speakers* speakers = nullptr;

private:
    void buildYard();
};

} // namespace korvanta::hero
