#pragma once

#include "content/screens/widget.h"
#include "platform/ui/joystick.h"

namespace korvanta::inline scene {
class Scene;
}

// The pieces that screens are written with. Each makes an object named after its wording, or as given.
//
//     const auto hud = ui::screen(scene, "Hud");
//     ui::roundButton(hud, icons::pause, "Pause").at(ui::at::topRight, {24, 24}).key(Key::Escape);
//     const auto offer = ui::dialog(hud, "Taxi run").hidden();
//     ui::label(offer, "Three fares are waiting.");
//     const auto answers = ui::row(offer);
//     ui::button(answers, icons::close, "Later", ui::Tone::Plain).grow().hides(offer);
//     ui::button(answers, icons::play, "Start").grow().onClick(manager, &openWorldManager::setlevel);
namespace korvanta::ui {

using icons::Icon;
using style::Tone;

// Surfaces

/// A canvas. What is pinned to it keeps clear of cut-outs.
Widget<Canvas> screen(Scene& scene, std::string_view name, int sortOrder = 0);
/// Makes `root` a canvas, as in a template.
Widget<Canvas> screen(Object& root, int sortOrder = 0);
/// An unseen area over the safe part of its parent, to be shown and hidden as a whole.
Widget<Element> page(Parent parent, std::string_view name);
/// A page with a CanvasGroup.
Widget<CanvasGroup> fadingPage(Parent parent, std::string_view name, float alpha = 1);
/// An unseen rectangle.
Widget<Element> area(Parent parent, std::string_view name);
/// Covers the whole window with the theme's picture, and catches the pointer.
Widget<Image> backdrop(Parent parent);
/// Covers the whole window with a colour, and catches the pointer.
Widget<Image> veil(Parent parent, std::string_view name, Color color = style::scrim);
/// A light card: a column as high as its content, which it stretches to its width.
Widget<Image> panel(Parent parent, std::string_view name, float width = 480);
/// The same in dark glass, for use over the 3D picture. The pointer passes through it.
Widget<Image> glassPanel(Parent parent, std::string_view name, float width = 320);
/// A glass panel that opens over other controls: it hides them and takes the taps that land on it.
Widget<Image> glassCover(Parent parent, std::string_view name, float width = 320);
/// A panel with a title in the middle of a veil. Its main component is the title.
Widget<Text> dialog(Parent parent, std::string_view title, float width = 620);
/// A page's title at the top left, and before it the button "Back", which is the main component and takes Escape.
Widget<Button> titleBar(Parent parent, std::string_view title);

// Arrangement. These are as large as their content unless they are sized or stretched.

Widget<Layout> row(Parent parent, std::string_view name = "Row");
Widget<Layout> column(Parent parent, std::string_view name = "Column");
Widget<Layout> grid(Parent parent, int columns, Vec2 cellSize, std::string_view name = "Grid");
/// Takes up the spare room of a row or a column.
Widget<Element> spacer(Parent parent);
Widget<Image> divider(Parent parent);
/// A column that scrolls. Give it a height, or let it grow.
Widget<ScrollList> list(Parent parent, std::string_view name);
/// A grid that scrolls, with as many columns as fit.
Widget<ScrollList> gridList(Parent parent, std::string_view name, Vec2 cellSize);
/// A row that scrolls sideways.
Widget<ScrollList> strip(Parent parent, std::string_view name);

// Words and pictures. Lettering is dark on a light surface, and white elsewhere.

Widget<Text> title(Parent parent, std::string_view text);
Widget<Text> heading(Parent parent, std::string_view text);
Widget<Text> label(Parent parent, std::string_view text);
Widget<Text> note(Parent parent, std::string_view text);
Widget<Text> icon(Parent parent, Icon glyph, float size = 32);
/// A dark pill with an icon and a value, such as the coins.
Widget<Text> chip(Parent parent, Icon glyph, std::string_view text, Color iconColor = style::gold);
Widget<Image> picture(Parent parent, std::string_view name, Sprite sprite, Vec2 size);
Widget<Image> shape(Parent parent, std::string_view name, style::Shape outline, Color color);
/// Its main component is the image whose `fillAmount` it shows.
Widget<Image> progressBar(Parent parent, std::string_view name, float amount = 0, Tone tone = Tone::Accent);
Widget<Image> progressRing(Parent parent, std::string_view name, float amount = 0, float diameter = 96);
/// A bar that shows a slider's value and takes no input, such as health.
Widget<Slider> gauge(Parent parent, std::string_view name, Tone tone = Tone::Good);

// Controls

Widget<Button> button(Parent parent, Icon glyph, std::string_view text, Tone tone = Tone::Accent);
/// A square button with only an icon.
Widget<Button> iconButton(Parent parent, Icon glyph, std::string_view name, Tone tone = Tone::Plain);
/// A large button with its icon above its wording. More can be put into it, below.
Widget<Button> tile(Parent parent, Icon glyph, std::string_view text, Tone tone = Tone::Light);
/// A disc of glass, for use over the 3D picture.
Widget<Button> roundButton(Parent parent, Icon glyph, std::string_view name, float diameter = 80);
/// A pad of glass to be held; it makes no click.
Widget<Button> pedal(Parent parent, Icon glyph, std::string_view name, Vec2 size = {112, 152});
/// Holds tabs, of which the first starts chosen.
Widget<Layout> tabBar(Parent parent, std::string_view name = "Tabs");
/// `shown`, if given, is active exactly while this tab is chosen.
Widget<Toggle> tab(Parent bar, Icon glyph, std::string_view text, Ref<Object> shown = {});
Widget<Toggle> toggle(Parent parent, std::string_view text, bool on = false);
/// Of the choices in one parent, one is on at a time.
Widget<Toggle> choice(Parent parent, std::string_view text, bool on = false);
Widget<Slider> slider(Parent parent, std::string_view name, float min = 0, float max = 1, float value = 0);
/// A lever that stops at `steps` places, such as the gear lever.
Widget<ScrollBar> lever(Parent parent, std::string_view name, int steps);
Widget<InputField> inputField(Parent parent, std::string_view name, std::string_view placeholder, int limit = 24);
/// With W, A, S, D and the arrow keys.
Widget<Joystick> joystick(Parent parent, std::string_view name = "Joystick");
/// Unseen, over all of its parent. Build it before the controls that lie on it.
Widget<LookPad> lookPad(Parent parent, std::string_view name = "Look pad");

} // namespace korvanta::ui
