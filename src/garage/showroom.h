#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer.h"

#include <array>

namespace korvanta {
inline namespace animation {
class Animator;
}
} // namespace korvanta

// The small parts of the showroom: the car's wheels for tuning, the camera and its views, and two animation hooks.
namespace korvanta::garage {

/// On every car model: it makes the car the current one when shown, and lists its wheels for tuning.
class get_targets final : public Behaviour {
public:
    static inline Ref<get_targets> instance; ///< The car last shown.

    int carnum = 0;
    Ref<Object> point_parent, wheelcolliderparent;
    List<Ref<Object>> targets, wheelcolliders; ///< The same wheel at the same index: 0 and 2 on the left.

    /// What showing the model does; a name that is no number reads as car 0.
    void gettires();

private:
    void onEnable() override { gettires(); }
};

/// The showroom camera: it glides to one of ten views, with a short fade, and keeps the chosen car in sight.
class CameraController1 final : public Behaviour {
public:
    static constexpr int viewCount = 10;
    /// The sides of a car that the livery cursor can be put on: top, right, left, front and back.
    static constexpr int zoneCount = 5;
    using Zones = std::array<Vec2, zoneCount>;
    static constexpr float fadeSeconds = 0.7f;

    List<Ref<Object>> views;
    int currentView = 0;
    float transitionSpeed = 0;
    bool deactivatelookat = false, resetpos = false, initbool = false, platebool = false;
    Ref<Object> pointer; ///< The livery painter, whose cursor the zones place.
    float xpos = 0, ypos = 0;
    List<Zones> zones; ///< By car: where the cursor goes on each side, from the car's own unwrap.
    Ref<Object> fadescreen;
    Ref<Object> target;
    int i = 0;

    /// Glides to view `view`.
    void delay1(int view);
    /// Places the livery cursor on a zone of the car: "top", "right", "left", "front" or "back".
    void camposition(const std::string& zone);
    void camposition_Y(float /*y*/) {}
    void boolset(int value) { initbool = value != 0; }
    void delay();
    void delay2() { platebool = true; }
    void delaynew();
    void enableboolcam() { platebool = false, setEnabled(true); }
    void disablecameracontroller();
    void targetget(int value) { i = value; }

    /// The cursor's place on a zone of a car; empty for a car or zone not in the table.
    std::optional<Vec2> zoneOf(int car, std::string_view zone) const;

private:
    float restingYaw = 0; ///< The pivot's, before any drag turned it.

    void awake() override;
    void update() override;
    void lateUpdate() override;
    void fade();
    Routine hideFade();
    Routine switchOff();
    Ref<Object> chosenCar() const;
};

/// Turns the camera's pivot when the player drags across the showroom.
class DragCamera final : public Behaviour, public ui::DragHandler {
public:
    /// Degrees down and up that the pivot may lean, in all.
    static constexpr float leastPitch = -12, mostPitch = 30;

    float sensitivity = 1;
    float minX = -10, maxX = 10, minY = -10, maxY = 10;
    Ref<Object> camera;
    Vec2 lastDragPosition;

    void onDrag(const ui::PointerEvent& event) override;

private:
    void update() override;
    void turn(Vec3 by);
};

/// Shows and hides the tyres on the parts page's animation.
/// No scene places it: the parts page shows and hides its tyres itself.
class wheelshowanim final : public Behaviour {
public:
    static inline Ref<wheelshowanim> instance;
    static constexpr float delaySeconds = 0.1f;

    Ref<Animator> animator;

    Routine tireshow();
    Routine tirehide();

private:
    void awake() override;
    void update() override;
    Routine setShown(bool shown);
};

/// Slides the tyre panel onto its place and back.
/// No scene places it: nothing starts its slide: the parts page shows its tyre panel in place.
class moveontirepanel final : public Behaviour {
public:
    static inline Ref<moveontirepanel> instance;
    static constexpr float startDelay = 0.5f;

    Vec3 targetPosition;
    float time = 0.3f;   ///< Seconds over which it slides.
    float speed = 0.03f; ///< Seconds for which it moves before it is placed.

    Routine MoveToPosition();
    Routine MoveToPositionback();

private:
    void awake() override;

    Vec3 restPosition;
};

} // namespace korvanta::garage
