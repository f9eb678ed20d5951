/*
 * Builds the phone's dialler: a number field over two tabbed pages, one with a keypad and one with
 * quick dials. Widgets hold no dialling logic; they pass digits and codes to the cheatcodedailler,
 * which is given the table of codes, the number field and the "Calling" row. Dialling starts
 * either from the number entered or from a code fixed to a quick dial.
 */
#include "content/screens/phone_dialler.h"

#include "content/tables/cheat_codes.h"
#include "openworld/phone/cheat_dialler.h"
#include "platform/ui/controls.h"

#include <array>

namespace korvanta::content {

using openworld::cheatcodedailler;

namespace {

constexpr Vec2 keySize{96, 56};

void addKeypad(ui::Parent page, cheatcodedailler& dialler) {
    const auto keys = ui::grid(page, 3, keySize, "Keypad").spacing(ui::style::gap);
    // Indexed by the digit itself, so Digit0 has to stay first although 0 is laid out near the
    // end.
    constexpr std::array<Key, 10> digitKeys{Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                            Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};
    const auto digit = [&](int number) {
        const std::string text = std::to_string(number);
        ui::button(keys, icons::none, text, ui::Tone::Plain)
            .named("Key " + text)
            .key(digitKeys[std::size_t(number)])
            .onClick(dialler, &cheatcodedailler::AddDigitToInput, text);
    };
    // The grid fills in the order of these calls, three to a row: 1 to 9 make three rows, then
    // Delete, 0 and Call make the fourth.
    for (int number = 1; number <= 9; ++number) digit(number);
    ui::iconButton(keys, icons::back, "Delete").key(Key::Backspace).onClick(dialler, &cheatcodedailler::clearnumber);
    digit(0);
    ui::iconButton(keys, icons::phone, "Call", ui::Tone::Good)
        .key(Key::Enter)
        .onClick(dialler, &cheatcodedailler::dail);
}

void addQuickDials(ui::Parent page, cheatcodedailler& dialler) {
    for (const QuickDial& quick : quickDials) {
        const auto button =
            ui::button(page, quick.behindAdvert ? icons::video : icons::car, quick.name, ui::Tone::Plain)
                .named(quick.name)
                .width(3 * keySize.x + 2 * ui::style::gap);
        // behindAdvert decides the icon and the method together, so a quick dial with the video
        // icon goes through dail_direct_reward and one with the car icon dials directly. Both pass
        // the same code.
        if (quick.behindAdvert)
            button.onClick(dialler, &cheatcodedailler::dail_direct_reward, quick.code);
        else
            button.onClick(dialler, &cheatcodedailler::dail_direct, quick.code);
    }
}

} // namespace

cheatcodedailler& addDialler(ui::Parent phone, Object& holder) {
    auto& dialler = holder.add<cheatcodedailler>();
    dialler.cheat_value = cheatCodes();
    const auto calling = ui::row(phone, "Calling").spacing(ui::style::gap).hidden();
    ui::icon(calling, icons::phone, 24).color(ui::style::good);
    ui::label(calling, "Calling…");
    dialler.proccessing = calling;
    const auto number = ui::inputField(phone, "Number", "Dial a code");
    number->digitsOnly = true;
    dialler.inputField = number;

    const auto bar = ui::tabBar(phone, "Pages");
    const auto keypad = ui::column(phone, "Keypad page");
    addKeypad(keypad, dialler);
    // Starts hidden because the keypad, the first tab's page, is the one on show. Both pages are
    // made before the tabs, which need them as arguments.
    const auto vehicles = ui::column(phone, "Vehicles page").spacing(ui::style::gap).hidden();
    addQuickDials(vehicles, dialler);
    ui::tab(bar, icons::grid, "Keypad", keypad).grow();
    ui::tab(bar, icons::car, "Vehicles", vehicles).grow();
    return dialler;
}

} // namespace korvanta::content
