#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class InputField;
class Slider;
class Text;
} // namespace korvanta::ui

namespace korvanta::services {
class ConsentService;
} // namespace korvanta::services

namespace korvanta::shell {

/// The settings screen. The audio source on its object is the music whose volume it sets.
class options final : public Behaviour {
public:
    Ref<ui::InputField> PlayerNameInput;
    Ref<ui::Text> drivername; ///< May be empty.
    Ref<ui::Slider> VolumeSlider;
    List<Ref<Object>> avators; ///< The driver's pictures.
    Ref<Object> personadsdialog;
    Ref<Object> checktick; ///< Shown while personalised adverts are accepted.
    std::string PlayerName;
    int QualitySelected = 0; ///< The level last chosen. A choice holds for the run in which it was made.

    void ChangeVolume(float volume);
    void setquality_game(int level);
    /// The picture changes at the next `display`.
    void setavator(int index);
    void display();
    void personalads() { personadsdialog->setActive(true); }
    void personalizeok();
    void personalizecancel();
    void ok();
    void tutorialoff();

private:
    void start() override;
    void update() override;
    void showTick();
    services::ConsentService& consent();
};

} // namespace korvanta::shell
