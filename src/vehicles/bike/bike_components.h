#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

class BikeControl;

/// What the hero's way onto the motorbike needs of it: where he mounts, where he sits and how the camera follows it.
/// A rider that the scene seats on it is thrown off when the hero takes it.
class BikeComponents final : public Behaviour {
public:
    /// The follow camera's views and its place behind and above the motorbike.
    struct CameraViewSetting {
        List<Ref<Object>> cameraViews;
        float distance = 5, height = 1, Angle = 20;
    };

    /// Seconds that a thrown rider lies in the road before he goes.
    static constexpr float thrownRiderLasts = 10;

    Ref<Object> handleTrigger; ///< Where he stands to get on.
    /// The way round the front wheel that he walks, in order, when he comes to it from the right.
    List<Ref<Object>> wayFromRight;
    Ref<Object> sitPoint;
    Ref<Object> driver; ///< A rider other than the hero, seated by the scene.
    List<AudioClipPtr> deathSoundClips;
    bool driving = true; ///< Cleared by the hero's mounting: the rider then comes off.
    CameraViewSetting cameraViewSetting;

private:
    void update() override;
    void throwOffDriver();
};

/// The motorbike's record for its rider: where his hands and feet go, and whether anybody rides it. It stiffens the
/// front tyre a moment after the motorbike has settled.
class Status final : public Behaviour {
public:
    enum class VehicleStatus { EmptyOff, EmptyOn, AI, Player };

    /// Seconds after the start until the front tyre stiffens, and its grip then.
    static constexpr float settleTime = 1, frontStiffness = 1.2f;

    VehicleStatus vehicleStatus = VehicleStatus::EmptyOn;
    Ref<Object> rightHand, lefthand, rightFoot, leftFoot;
    Ref<Object> eventPointHitter;
    float bikeSuspention = 0.2f, wheelRadius = 0.3f; ///< m, given to the wheels when it starts.
    Ref<BikeControl> bikeControlScript;

    void Stiffness();

private:
    void start() override;
};

} // namespace korvanta::vehicles
