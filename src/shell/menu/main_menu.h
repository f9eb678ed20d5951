#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "vehicles/settings/vehicle_settings.h"

namespace korvanta::ui {
class Image;
class Text;
class Toggle;
} // namespace korvanta::ui

namespace korvanta::shell {

/// The main menu: the player and their progress, the control scheme and road style, and the ways out of it.
class MenuManager final : public Behaviour {
public:
    List<Ref<Object>> Character_Avatar; ///< A portrait for each of the creator's presets.
    Ref<Object> PlayerImg;              ///< For any other preset number.
    Ref<ui::Text> PlayerName, scoreText;
    Ref<ui::Text> levelnumber_text, parkinglevelnumber_text, parkinglevelsteeringnumber_text;
    Ref<ui::Image> levels, parkinglevels_progress, parkinglevels_steeringProgess;

    Ref<ui::Toggle> lefthandtoggle, righthnadtoggle; ///< The American and the Pakistani road style.
    Ref<Object> lefthandobject, righthandobject;     ///< Shown with each.
    Ref<ui::Toggle> touchToggle, tiltToggle, steeringToggle;

    Ref<Object> menuobj; ///< The back key opens the quit dialog only while this is shown.
    Ref<Object> quitdialog, nonet, Loading_Panel, VideoAdNotAvailbleMsg;
    bool clearpref = false; ///< Erases every preference at start.

    // What the garage's shops leave to the menu.
    Ref<Object> decalpanel, colorobj;
    List<Ref<Object>> buybtn, pricetag;
    bool decals = false, colorbool = false, skinbool = false, numberbool = false, flagbool = false;

    AudioClipPtr buttonlclick;
    Ref<AudioSource> source;

    void loadfreemode();
    void loadopenmode();
    void Load_AvatarSelection();
    void loadad();
    /// The quit dialog has opened.
    void quit();
    /// It was declined.
    void no();
    void Quit_YesBtn();
    void privacypolicey();
    void moregames();
    void noInternet() { nonet->setActive(true); }
    void click() { source->playOneShot(buttonlclick, 4); }

    void left();
    void right();
    void buttoncontrol() { chooseControls(Controller::TouchScreen); }
    void tilcontrol() { chooseControls(Controller::Gyro); }
    void steeringcontrol() { chooseControls(Controller::SteeringWheel); }
    void updatecontrols();

    void next(Ref<Object> panel) { panel->setActive(true); }
    void previous(Ref<Object> panel) { panel->setActive(false); }
    void decalclose();
    void back2() { flagbool = decals = colorbool = skinbool = numberbool = false; }
    void backfromstore();
    void back();

private:
    using Controller = vehicles::Zelt_Settings::MobileController;

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override { cancelCalls(); }
    void showAvatar();
    void showProgress();
    void restoreChoices();
    void chooseControls(Controller scheme);
    void followRoadStyle(bool american);

    bool closedecalbool = false;
};

} // namespace korvanta::shell
