#pragma once

#include "platform/core/list.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "school/player_car.h"

namespace korvanta {
namespace ui {
class Image;
}
inline namespace storage {
class Preferences;
}
namespace vehicles {
class Zelt_Camera;
}
} // namespace korvanta

// The driving levels' helpers that do not score: the sign recogniser, the wrong-way zone and the barrier gates.
namespace korvanta::school {

/// Whether the school's traffic keeps to the left of the road, as in the Pakistani road style, which also holds when
/// both styles are set and when neither is.
bool keepsLeft(const Preferences& prefs);

/// Looks down the road ahead of the car and shows the traffic sign that it sees as an icon on the screen.
class camerarender final : public Behaviour {
public:
    static constexpr float sightDistance = 150; ///< Metres.

    List<Sprite> signs; ///< By sign: 1 give way, 2 stop, 3 signal, 4 roundabout, 5 one way, 6 left only ...
    Ref<ui::Image> warningimage, warningimage2; ///< The icons of the first and the second road style.

    /// The sign that `seen` is, by road style (0 first, 1 second); none for anything that is no sign.
    static std::optional<int> signOf(const Object& seen, int style);

private:
    void fixedUpdate() override;
    void showIn(const Ref<ui::Image>& icon, int sign);
};

/// A stretch of road driven the wrong way: warns and puts the vehicle back at the last respawn point at once.
class wrongwaychecker final : public Behaviour {
public:
    static inline Ref<wrongwaychecker> instance;

    Ref<Object> spawnpoint; ///< Set by the respawn points that the car passes.
    Ref<Object> wrongimage, wrongcanvas, fadescreen;
    Ref<Object> player; ///< What is being sent back.
    float timer = 0;
    MaterialPtr material; ///< The sky, given back when the zone is left.

    void Continue();

private:
    void start() override { instance = this; }
    void onTriggerEnter(Collider& other) override { inside.entered(other); }
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    Routine hideWarning();

    CarInside inside; ///< The car counts once, however many of its shapes are in.
};

/// A barrier that opens while a car that it knows of stands at it.
class gatecontroller final : public Behaviour {
public:
    Ref<Object> gatebar; ///< With an animator whose "gateclose" is 0 open and 1 closed.

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// A barrier that also opens and closes by itself every four seconds.
/// No scene places it: the school's gate opens for the car, with `gatecontroller`.
class gatecontroller1 final : public Behaviour {
public:
    Ref<Object> gatebar;

    void gateopen();
    void gateclose();

private:
    void start() override { gateopen(); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Switches between the gate's own camera and the car's follow camera.
/// No scene places it: the school's gate has no camera of its own.
class gatecameracontroller final : public Behaviour {
public:
    Ref<Object> camera;
    Ref<vehicles::Zelt_Camera> zelt;

    void cameraon();
    void cameraoff();
};

/// Keeps a sign turned towards the player.
/// No scene places it: the school's signs stand facing the road.
class SIGNSLOOKAT final : public Behaviour {
public:
    Ref<Object> player;

private:
    void update() override;
};

} // namespace korvanta::school
