/*
 * Builds the touch and keyboard controls for the hero on foot, together with his phone and his
 * outfit panel. buildOnFootHud lays the look pad and the stick on the canvas and puts the buttons
 * in an area of their own, so that they can be hidden as a group. Presses go to the GameControl,
 * straight to the hero, or into the input as a named button. Along the way it stores widgets in
 * fields of the hero and his charactor_custom, and it returns the parts that other rules show and
 * hide.
 */
#include "content/screens/on_foot.h"

#include "avatar/hero_outfits.h"
#include "avatar/keys.h"
#include "content/screens/garage/car_recolour.h"
#include "content/screens/phone_dialler.h"
#include "content/screens/theme.h"
#include "content/templates/hero.h"
#include "content/textures/artwork.h"
#include "hero/locomotion/third_person_character.h"
#include "hero/locomotion/third_person_user_control.h"
#include "openworld/phone/cheat_dialler.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "vehicles/control/game_control.h"

namespace korvanta::content {

using avatar::charactor_custom;
using hero::ThirdPersonCharacter;
using openworld::cheatcodedailler;
using vehicles::GameControl;

namespace {

constexpr Vec2 phoneSize{340, 630};
// The hidden height is -630 - 40 = -670, which puts the phone's top edge 40 pixels below the
// screen's. It follows phoneSize, so a taller phone still disappears completely.
constexpr float phoneShown = 24, phoneHidden = -phoneSize.y - 40; ///< Heights of its foot above the bottom edge.

/// Slides the phone up while "cellout" is set, and down again.
StateMachinePtr phoneSlide() {
    // Makes a clip of 0.35 seconds that moves the phone's foot from one height to the other.
    const auto slide = [](std::string name, float from, float to) {
        Clip clip{std::move(name), 0.35f};
        clip.drive({}, Curve{{0, from}, {0.35f, to}}, [](Object& phone, float height) {
            ui::Element& frame = *phone.get<ui::Element>();
            // Only the height is animated; the inset from the right edge is read back and kept.
            // The animated object must carry a ui::Element, as the phone's cover does.
            frame.setAnchoredPosition({frame.anchoredPosition().x, height});
        });
        return share(std::move(clip));
    };
    // Built on the first call and shared by every phone after that. Each state is named for where
    // its slide ends: setting "cellout" leaves Pocketed for Out, which plays the slide up, and
    // clearing it goes back.
    static const StateMachinePtr machine = share(StateMachine{
        {{"cellout"}},
        {{{{"Pocketed", slide("Phone down", phoneShown, phoneHidden), {{"Out", {when::set("cellout")}, 0}}},
           {"Out", slide("Phone up", phoneHidden, phoneShown), {{"Pocketed", {when::clear("cellout")}, 0}}}}}}});
    return machine;
}

Ref<Object> buildPhone(Object& canvas, ThirdPersonCharacter& hero, cheatcodedailler*& dialler) {
    const auto phone = ui::glassCover(canvas, "Phone screen", phoneSize.x)
                           .height(phoneSize.y)
                           .at(ui::at::bottomRight, {40, phoneHidden});
    phone.padding(ui::Margins::all(ui::style::gap)).spacing(ui::style::gap);
    // Fills the caller's pointer, and must come before the button below, which binds to the
    // dialler. The dialler itself goes on the canvas, so switching the phone off does not switch
    // it off.
    dialler = &addDialler(phone, canvas);
    ui::spacer(phone);
    // Shares P with the button that takes the phone out, so one key does both. It tells the hero
    // and the dialler separately, as that button does.
    hero.takeincell = ui::button(phone, icons::down, "Put away", ui::Tone::Plain)
                          .key(Key::P)
                          .onClick(hero, &ThirdPersonCharacter::takephonein, false)
                          .onClick(*dialler, &cheatcodedailler::takein);
    phone.object().add<Animator>(phoneSlide());
    phone.object().setActive(false);
    return phone;
}

/// A button that is held for as long as the named input button should be.
void holds(const ui::Widget<ui::Button>& button, Input& input, std::string_view name) {
    // The handlers keep a reference to the input and a view of the name, not copies, so both must
    // outlive the button. A name built on the spot would leave the view dangling.
    button.onPress([&input, name] { input.setButton(name, true); }).onRelease([&input, name] {
        input.setButton(name, false);
    });
}

/// The avatar's face as the menu shows it: the creator's preset, or the unknown face for a look of the player's own.
Sprite avatarPortrait(const Preferences& prefs) {
    const int preset = prefs.getInt(avatar::keys::presetNumber);
    // Presets count from 0, so a value equal to portraitCount is already out of range and, like a
    // negative one, gives the unknown face.
    return preset >= 0 && preset < artwork::portraitCount ? artwork::portrait(preset) : artwork::unknownPortrait();
}

/// The face of each hero model, of which the switcher shows the one that plays. The avatar's stands as the man's and
/// as the woman's, which the creator's gender chooses between.
List<Ref<Object>> portraits(Object& holder, std::string_view name, float diameter) {
    // A face's place in the list is its model number, so each model must push exactly one entry,
    // in order. All entries start hidden.
    List<Ref<Object>> faces;
    const Sprite avatar = avatarPortrait(holder.world().host().prefs);
    for (int model = 0; model < charactor_custom::modelCount; ++model) {
        const auto face = [&](Object& in, Sex sex, std::string_view called) {
            // Model 0 is the avatar and uses the sprite read above, whatever the sex; the other
            // models look up their own portrait.
            return ui::picture(in, called, model == 0 ? avatar : outfitPaints::portrait(heroPortrait(model, sex)),
                               Vec2{diameter})
                .at(ui::at::center);
        };
        const std::string called = std::string(name) + " " + heroName(model);
        if (model > 0) {
            faces.push_back(face(holder, Sex::Male, called).hidden());
            continue;
        }
        // The avatar's single entry is an area with two faces in it. Showing or hiding the area
        // leaves the choice between man and woman, made by SelectCharacter, untouched.
        const auto both = ui::area(holder, called).size(diameter, diameter).at(ui::at::center).hidden();
        auto& pick = both.add<avatar::SelectCharacter>();
        pick.MaleCharacter = face(both.object(), Sex::Male, "Man");
        pick.FeMaleCharacter = face(both.object(), Sex::Female, "Woman").hidden();
        faces.push_back(both);
    }
    return faces;
}

/// The hero's models and clothes: a button with his face opens a panel of the choices, which he keeps pressing. The
/// panel stands in the bottom left corner, under the minimap and clear of the hero, and takes the taps that land on
/// it; the back key stays the pause's.
Ref<Object> buildOutfit(Object& buttons, charactor_custom& outfits) {
    // The panel hangs from the on-foot buttons, so it goes away with them while the phone is out,
    // and its keys 1 to 6 and Enter do not compete with the phone's keypad.
    const auto panel = ui::glassCover(buttons, "Outfit", outfitPanelWidth)
                           .at(ui::at::bottomLeft, {ui::style::margin, ui::style::margin})
                           .hidden();
    panel.padding(ui::Margins::all(ui::style::gap)).spacing(ui::style::gap);
    const auto top = ui::row(panel, "Who").spacing(ui::style::gap);
    const auto face = ui::area(top, "Face").size(88, 88);
    outfits.sket = portraits(face.object(), "Portrait", 88);
    ui::title(top, "Outfit").grow();
    // Two columns of 166 take 332 of the panel's 380 pixels. The remaining 48 hold the padding on
    // both sides and the space between, so the gap can be at most 16.
    const auto choices = ui::grid(panel, 2, {166, 56}, "Choices").spacing(ui::style::gap);
    const auto choice = [&](ui::Icon glyph, std::string_view text, Key key, void (charactor_custom::*press)()) {
        ui::button(choices, glyph, text, ui::Tone::Plain).key(key).onClick(outfits, press);
    };
    choice(icons::people, "Hero", Key::Digit1, &charactor_custom::changecharactor);
    choice(icons::clothes, "Shirt", Key::Digit2, &charactor_custom::setshirt);
    choice(icons::face, "Mask", Key::Digit3, &charactor_custom::setmask);
    choice(icons::school, "Hat", Key::Digit4, &charactor_custom::sethats);
    choice(icons::cart, "Bag", Key::Digit5, &charactor_custom::setbag);
    choice(icons::sun, "Glasses", Key::Digit6, &charactor_custom::setglass);
    ui::button(panel, icons::check, "Done").key(Key::Enter).hides(panel);

    const auto open = ui::roundButton(buttons, icons::clothes, "Outfit", 84)
                          .at(ui::at::topRight, {148, 36})
                          .caption("Outfit")
                          .key(Key::O)
                          .shows(panel);
    // A second set of faces, since those in the panel belong to the panel. Both lists follow the
    // same model numbers.
    outfits.chimage = portraits(open.object(), "Face", 76);
    // At a car's door: the same panel, and a place for the wheels of the car at hand.
    outfits.customiztionbtn = ui::roundButton(buttons, icons::palette, "Customise", 84)
                                  .at(ui::at::bottomRight, {320, 330})
                                  .caption("Customise")
                                  .shows(panel)
                                  .hidden();
    // The Customise button ends at 330 + 84 = 414 pixels above the edge, so this area, at 450,
    // leaves 36 between them. It must be stored before the next line, which fills it through
    // wheelbtn.
    outfits.wheelbtn = ui::area(buttons, "Wheel change").size(84, 84).at(ui::at::bottomRight, {320, 450}).hidden();
    buildCarRecolour(buttons, *outfits.wheelbtn);
    return panel;
}

} // namespace

OnFootHud buildOnFootHud(Object& root, GameControl& control, ThirdPersonCharacter& hero) {
    const auto canvas = ui::screen(root);
    ui::lookPad(canvas);
    ui::joystick(canvas).at(ui::at::bottomLeft, {64, 56});

    const auto buttons = ui::area(canvas, "On-foot buttons").fill();
    const auto round = [&](ui::Icon glyph, std::string_view name, float diameter, Vec2 inset, Key key) {
        return ui::roundButton(buttons, glyph, name, diameter).at(ui::at::bottomRight, inset).caption(name).key(key);
    };
    round(icons::up, "Jump", 128, {48, 72}, Key::Space).onPress(control, &GameControl::Jumping);
    // Running lasts as long as the button is held: the press starts it and the release ends it, so
    // the two handlers belong together.
    round(icons::run, "Run", 100, {206, 48}, Key::LeftShift)
        .onPress(control, &GameControl::runing)
        .onRelease(control, &GameControl::runstop);
    // Crouching goes through the input as a named button, not through a method call, and stays set
    // until the release.
    holds(round(icons::down, "Crouch", 84, {214, 196}, Key::C), control.world().host().input,
          hero::ThirdPersonUserControl::crouchButton);
    // Roll, Flip and Dance stand in a column at steps of 118 pixels, which leaves 46 between discs
    // of 72 for the captions.
    round(icons::replay, "Roll", 72, {76, 250}, Key::Q).onPress(hero, &ThirdPersonCharacter::jumpup);
    round(icons::undo, "Flip", 72, {76, 368}, Key::V).onPress(hero, &ThirdPersonCharacter::backflip);
    round(icons::music, "Dance", 72, {76, 486}, Key::X).onPress(hero, &ThirdPersonCharacter::dance);
    const auto pullOut = ui::roundButton(buttons, icons::phone, "Phone", 84)
                             .at(ui::at::topRight, {40, 36})
                             .caption("Phone")
                             .key(Key::P)
                             .onClick(hero, &ThirdPersonCharacter::takephoneout, true);
    hero.takeoutcell = pullOut;
    cheatcodedailler* dialler = nullptr;
    hero.phoneui = buildPhone(canvas.object(), hero, dialler);
    // Attached only now because the dialler does not exist until buildPhone has run; until then
    // the pointer is null.
    pullOut.onClick(*dialler, &cheatcodedailler::takeout);
    // The hero's object must already carry a charactor_custom when the HUD is built, as the result
    // of get is used at once.
    const Ref<Object> outfit = buildOutfit(buttons.object(), *hero.object().get<charactor_custom>());
    return {canvas, buttons, hero.phoneui, outfit, *dialler};
}

} // namespace korvanta::content
