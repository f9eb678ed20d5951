#pragma once

#include "platform/scene/behaviour.h"

#include <optional>

namespace korvanta::ui {
class InputField;
}

namespace korvanta::openworld {

/// The phone's dialler: it gathers the digits typed on the keypad, and dials them, or a fixed code, to have the
/// open world bring the vehicle of that code to the hero.
class cheatcodedailler final : public Behaviour {
public:
    /// Seconds from a dial to the spawn, from the spawn to the phone going away, and on to the display's clearing.
    static constexpr float spawnDelay = 1, putAwayDelay = 1, clearDelay = 0.5f;
    /// Seconds from the put-away button to the pull-out button's return.
    static constexpr float pocketDelay = 2;

    Ref<ui::InputField> inputField; ///< The number display.
    std::string currentText;        ///< The digits typed so far.
    List<int> cheat_value;          ///< Entry i dials vehicle i of the open world's list.
    Ref<Object> proccessing;        ///< Shown while a dial runs.
    Ref<Object> charactorchangebtn; ///< The hero switch, shown again when the phone goes away.
    Ref<Object> dailerpanel;

    void AddDigitToInput(std::string digit);
    /// The call button: dials the number typed.
    void dail();
    /// A fixed-code button.
    void dail_direct(int code);
    /// A fixed-code button behind a rewarded advert, which spawns whether or not the advert is watched.
    void dail_direct_reward(int code);
    void clearnumber();
    void takeout();
    void takein();
    void delay();

    /// The digits as a number; none when they are no decimal integer or too long for one.
    static std::optional<int> readNumber(std::string_view text);

private:
    void playOnHero(const char* state) const;
    void begin(int number, bool direct);
    Routine dialling(bool direct);
};

} // namespace korvanta::openworld
