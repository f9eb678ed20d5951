#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
} // namespace korvanta

namespace korvanta::vehicles {

class Zelt_Camera;

/// The roll on a stunt course's last jump: the chassis plays one of four rolls on dummy wheels, the course pays once,
/// and the landing raises dust and swings the doors open.
class stuntrollvxr final : public Behaviour {
public:
    /// The chassis animator's bools, by the roll drawn: 1 to 4.
    static constexpr std::string_view rolls[] = {"rollanim", "sideroll", "mixroll", "roller"};
    /// The level reward of a course's last jump, in coins.
    static constexpr int reward = 5000;
    /// Above this, in MB, the traffic comes back when the car leaves the course.
    static constexpr int trafficMemory = 3072;

    static inline Ref<stuntrollvxr> instance;
    static inline PerScene<bool> inroll{false};     ///< A roll plays.
    static inline PerScene<bool> inair_slow{false}; ///< The car left a slow-motion ramp and has not landed.

    Ref<Animator> chasis;
    bool outroll = false, outroll2 = false; ///< Ask the doors to swing open, after a roll and after a slow ramp.
    int rand = 1;
    Ref<Zelt_Camera> camerna;
    Ref<Object> orginalwheelsmodel, dummywheelmodels;
    bool getcoin = true; ///< The course's reward is still to pay.
    Template dustparticle;
    AudioClipPtr crash;
    bool lastjump = false;
    bool levelclear = true; ///< The course's completion is still to report.

    /// Ends a roll on landing.
    void resetanim();
    /// Ends a slow-motion ramp's flight on landing.
    void resetdoors();
    /// Arms the reward and the report for a new course.
    void rearm() { getcoin = levelclear = true; }

private:
    void awake() override;
    void onTriggerEnter(Collider& other) override;
    void showDummyWheels(bool shown);
    void landingDust();
};

} // namespace korvanta::vehicles
