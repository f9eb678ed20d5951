#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/list.h"
#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace audio {
class AudioSource;
}
inline namespace render {
class Camera;
}
} // namespace korvanta

namespace korvanta::ui {
class Image;
class Text;
} // namespace korvanta::ui

// The bow of the archery range: drawing, aiming and loosing arrows.
namespace korvanta::archery {

class ArcherMovement;

/// The bow: a touch draws it, releasing looses an arrow, and a perfect aim looses the slow-motion arrow.
class ArcherController final : public Behaviour {
public:
    static inline Ref<ArcherController> instance;
    /// The slow-motion arrow is flying, and its slow phase has begun.
    static inline PerScene<bool> isSlowMoTrue{false}, EndSlowMobullet{false};
    /// The physics step of the range, put back whenever slow motion ends.
    static inline PerScene<float> normalStep{0.02f};

    /// Seconds of drawing per unit of `resetloading`.
    static constexpr float drawRate = 0.8f;
    /// The strength below which a released touch, or mouse button, looses nothing.
    static constexpr float touchLoose = 0.5f, mouseLoose = 0.8f;
    /// Metres within which the aim ray looks for a bull's-eye.
    static constexpr float aimReach = 1000;
    static constexpr float releasedFieldOfView = 60;

    Ref<Object> arrowSpawnPoint; ///< Its forward ray decides a perfect aim.
    Ref<Object> points;          ///< Where arrows are made, and how they point.
    Template slowmoarrow;
    List<Template> arrows; ///< The two looks of the normal arrow.
    Vec2 touchStartPos;
    float arrowSpeed = 10; ///< m/s
    Ref<ArcherMovement> mousescript;
    bool aiming = false;
    Ref<Animator> anim_archer;
    Ref<Camera> cam;
    int duration = 1; ///< Seconds of the draw's zoom.
    float startTime = 0;
    int initialFOV = 60, targetFOV = 40;
    Ref<Object> loading; ///< The draw indicator.
    bool firebool = false;
    int Spread = 0;
    Ref<Camera> NormalCamera;
    Vec2 Offset;
    bool isSlowMo = false;
    bool actioncambool = false;
    Ref<ui::Text> boolcheck;
    Vec3 windEffect;
    float resetloading = 0; ///< The draw strength, 0..1.
    Ref<ui::Image> timervalue;
    AudioClipPtr drawbow, shootarrow;
    Ref<AudioSource> asource;

    /// The bow ready again, with its camera.
    void restvalues();
    /// The bow's camera off while an arrow's camera films.
    void arrow_action();
    /// Ends slow motion: time runs at its own pace again with the range's physics step.
    static void endSlowMotion(World& world);

private:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void update() override;
    void holdSlowMotion();
    void followTouch();
    void followMouse();
    void beginDraw(float volume);
    void letGo(float needed);
    /// Lets the draw down without loosing.
    void relax();
    Routine ChangeFOV();
    void FireArrow();
    void fireAndRelax();
};

/// Turns the bow by dragging a finger.
class ArcherMovement final : public Behaviour {
public:
    float sensitivityX = 15, sensitivityY = 15;
    float minimumX = -360, maximumX = 360, minimumY = -60, maximumY = 60;
    float rotationX = 0, rotationY = 0;
    bool isDragging = false;
    Vec2 lastDragPos;
    Quat originalRotation;

private:
    void start() override;
    void update() override;
};

/// Empties the draw indicator's ring while the bow is held drawn; when it runs out the bow looses by itself.
class drawHoldTimer final : public Behaviour {
public:
    Ref<ui::Image> ring;
    float holdSeconds = 4; ///< How long the bow can be held drawn.

private:
    void update() override;
};

} // namespace korvanta::archery
