#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::inline render {
class Camera;
}

// How a level hands over from its intro camera to play, and the hints and HUD parts that come up at its start.
namespace korvanta::parking {

/// The preference that picks a built-in briefing for `TextTyperScript`; nothing in the game writes it.
inline constexpr std::string_view briefingKey = "LogLevel";
/// The tag of the canvas that holds the driving controls.
inline constexpr std::string_view drivingCanvasTag = "zelt_canvas";

/// An intro camera: keeps the car camera, the player's camera and the driving controls out of the way until its
/// animation ends.
class starcam_script final : public Behaviour {
public:
    Ref<Object> stat_cam; ///< The intro camera, hidden at the end.

    /// Called by the end of the intro animation.
    void end_anim();

private:
    void onEnable() override;
    void start() override { holdBack(); }
    void holdBack();

    Ref<Object> carCamera, playerCamera, canvas; ///< Found by their tags.
};

/// Switches from a level's opening view to play: the view goes and the player's controls come up.
class switchgameplay final : public Behaviour {
public:
    Ref<Object> maincamera, playercontroller;

    void stargameplay();
};

/// As `switchgameplay`, for an opening view that is a camera to switch on.
/// No scene places it: the parking levels' opening view hands over with `switchgameplay`.
class SwitchtoGamePlay final : public Behaviour {
public:
    Ref<Camera> maincamera;
    Ref<Object> playercontroller;

    void stargameplay();
};

/// The engine hint, shown once until the open world resets its key.
/// No scene places it: the engine hint is the driving school's own.
class checkenginestart final : public Behaviour {
public:
    Ref<Object> enginepanel;

private:
    void onEnable() override;
};

/// Shows the map HUD in the playing scenes, not in the splash or the menu.
/// No scene places it: each scene builds its own HUD, with the map where it has one.
class checknavigation final : public Behaviour {
public:
    Ref<Object> hud;
    bool mapbool = true; ///< Look again in the first frame.

private:
    void start() override { check(); }
    void update() override;
    void check();
};

/// Fades the gameplay buttons in and out with the "showbtn" preference.
/// No scene places it: a level's buttons come with its playing screen.
class buttonactive_ongameplay final : public Behaviour {
public:
    /// Hides the buttons from now on.
    void delay();

private:
    void start() override;
    void update() override;
};

/// Types a level's briefing into its text a character at a time.
class TextTyperScript final : public Behaviour {
public:
    float delay = 0.1f; ///< Seconds a character.
    std::string fullText;
    std::string currentText;

private:
    void start() override;
    Routine typing();
};

/// Lights a decoration once the player is past the tenth driving level.
/// No scene places it: no level of ours has the decoration.
class activeshiner final : public Behaviour {
private:
    void onEnable() override;
};

/// Brings a vehicle on a moment after the level starts.
/// No scene places it: a parking level's car is there from its start.
class activevehicle final : public Behaviour {
public:
    Ref<Object> vehicelOBJ;

    void active_vehicle();

private:
    void start() override { callAfter("active_vehicle", 0.1f, &activevehicle::active_vehicle); }
    void onDisable() override { cancelCalls("active_vehicle"); }
};

/// Takes its object away ten seconds after it comes on.
class disapear final : public Behaviour {
private:
    void onEnable() override { startRoutine(vanishing()); }
    Routine vanishing();
};

} // namespace korvanta::parking
