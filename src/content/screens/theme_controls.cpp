/*
 * Builds controls out of shapes, lettering and a component such as Button, Toggle or Slider. A
 * raised face gets its tone before its icon and words, since lettering picks dark or white from
 * the surface it finds at that moment. A control with a starting value is handed the parts it
 * moves or shows first, and the value after them. The widget returned has the control as its main
 * component, so the caller can go on to set it up.
 */
#include "content/screens/parts.h"

namespace korvanta::ui {

using namespace style;
using enum Layout::Kind;

namespace {

constexpr float lip = 4; ///< The dark edge under a raised face, which its content stays above.

// Turns a finished face into a button. The widget it returns has the Button as its main component,
// no longer the image, so changes to the image come before this call.
Widget<Button> pressable(const Widget<Image>& face) {
    face->catchesPointer = true;
    return Widget(face.add<Button>());
}

Widget<Image> raised(Parent parent, std::string_view name, Tone tone) {
    const auto face = shape(parent, name, Shape::Raised, paper);
    // Replaces the paper colour that shape has set. It must come before any lettering on the face,
    // which is coloured once, by what isOnLight sees.
    setTone(*face, tone);
    return face;
}

/// A line with its wording on the left, that is tapped anywhere.
Widget<Toggle> toggleLine(Parent parent, std::string_view text) {
    const auto line = parts::target(parent, text, {0, smallestTarget});
    parts::arrange(line.object(), Row, gap).align = at::left;
    Toggle& state = line.add<Toggle>();
    state.sinks = false;
    return Widget(state);
}

Widget<Image> switchFace(Parent parent, std::string_view name, Color color, Vec2 knobSide) {
    const auto track = shape(parent, name, Shape::Pill, color).fill();
    // In a socket 40 high the 32-unit knob has (40 - 32) / 2 = 4 units above and below it, the
    // same as the 4 at its side.
    shape(track, "Knob", Shape::Knob, paper).size(32, 32).at(knobSide, {4, 0});
    return track;
}

} // namespace

Widget<Button> button(Parent parent, Icon glyph, std::string_view text, Tone tone) {
    const auto face = raised(parent, text, tone).size(150, controlHeight);
    parts::arrange(face.object(), Row, 10, {.left = 22, .right = glyph.empty() ? 22.f : 28.f, .bottom = lip});
    if (!glyph.empty()) icon(face, glyph, 32);
    parts::oneLine(face, text, Font::Black, 25)->shadow.a /= 2;
    return pressable(face);
}

Widget<Button> iconButton(Parent parent, Icon glyph, std::string_view name, Tone tone) {
    const auto face = raised(parent, name, tone).size(controlHeight, controlHeight).compact();
    // The bright face is 4 units shorter than the whole button, so its middle lies 2 units off the
    // button's own.
    icon(face, glyph, 36).at(at::center, {0, lip / 2});
    return pressable(face);
}

Widget<Button> tile(Parent parent, Icon glyph, std::string_view text, Tone tone) {
    const auto face = raised(parent, text, tone).size(168, 148);
    parts::arrange(face.object(), Column, smallGap, {12, 12, 12, 12 + lip});
    if (!glyph.empty()) icon(face, glyph, 60).color(tone == Tone::Light ? accent : paper);
    parts::oneLine(face, text, Font::Black, 24)->shadow.a /= 2;
    return pressable(face);
}

Widget<Button> roundButton(Parent parent, Icon glyph, std::string_view name, float diameter) {
    const auto face = shape(parent, name, Shape::GlassDisc, paper).size(diameter, diameter).compact();
    icon(face, glyph, std::round(diameter * 0.52f));
    return pressable(face);
}

Widget<Button> pedal(Parent parent, Icon glyph, std::string_view name, Vec2 size) {
    const auto face = shape(parent, name, Shape::GlassPad, paper).size(size.x, size.y).compact();
    icon(face, glyph, std::round(std::min(size.x, size.y) * 0.55f));
    const auto pad = pressable(face);
    pad->silent = true;
    return pad;
}

Widget<Layout> tabBar(Parent parent, std::string_view name) {
    const auto bar = shape(parent, name, Shape::Rounded, navy).size(0, 0);
    // A lower density enlarges the painted corners: 14 * 2 pixels at 1.5 to a unit give a radius
    // of 18.7. That is close to the tabs' 14 plus the padding of 5, so the two curves run
    // parallel.
    bar->density *= 0.75f;
    return Widget(parts::arrange(bar.object(), Row, 4, Margins::all(5)));
}

Widget<Toggle> tab(Parent bar, Icon glyph, std::string_view text, Ref<Object> shown) {
    // Looked up before this tab adds its own Toggle, or no tab would ever count as the first.
    // Inactive ones are searched too, so a hidden tab still keeps the next from starting chosen.
    const bool first = !bar.object.getInChildren<Toggle>(Search::IncludeInactive);
    const auto face = parts::target(bar, text, {110, smallestTarget}).grow();
    parts::arrange(face.object(), Row, smallGap, Margins::sides(18, 0));
    const auto chosen = shape(face, "Chosen", Shape::Rounded, accent).fill();
    setTone(*chosen, Tone::Accent);
    if (!glyph.empty()) icon(face, glyph, 28);
    parts::oneLine(face, text, Font::Bold, 22)->shadow.a /= 2;

    const Widget state(face.add<Toggle>());
    state->group = bar.object;
    state->whenOn = chosen;
    state->page = shown;
    // Comes after the group, the highlight and the page are set, so that the starting state can
    // reach them.
    state->setOn(first, Notify::No);
    return state;
}

Widget<Toggle> toggle(Parent parent, std::string_view text, bool on) {
    const auto line = toggleLine(parent, text);
    label(line, text).named("Label").align(at::left).grow();
    const auto socket = area(line, "Switch").size(74, 40);
    const auto lit = switchFace(socket, "On", accent, at::right);
    setTone(*lit, Tone::Accent);
    line->whenOn = lit;
    line->whenOff = switchFace(socket, "Off", rgb(0xaab7cf), at::left);
    line->setOn(on, Notify::No);
    return line;
}

Widget<Toggle> choice(Parent parent, std::string_view text, bool on) {
    const auto line = toggleLine(parent, text).spacing(12);
    const auto ring = shape(line, "Ring", Shape::Ring, rgb(0xaab7cf)).size(34, 34);
    // The margin of -1 makes the disc 36 wide over the ring's 34, so that it covers the ring's
    // edge.
    const auto lit = shape(ring, "Chosen", Shape::Disc, accent).fill(Margins::all(-1));
    setTone(*lit, Tone::Accent);
    icon(lit, icons::check, 26);
    label(line, text).named("Label").align(at::left);
    // The parent itself is the group, so two independent sets of choices need two parents.
    line->group = parent.object;
    line->whenOn = lit;
    line->setOn(on, Notify::No);
    return line;
}

Widget<Slider> slider(Parent parent, std::string_view name, float min, float max, float value) {
    constexpr float knob = 36, thickness = 12;
    const auto zone = parts::target(parent, name, {280, smallestTarget});
    const auto track = shape(zone, "Track", Shape::Pill, isOnLight(parent.object) ? well : glass);
    // The track is one knob narrower than its zone, 280 - 36 = 244 at first, which leaves 18 units
    // at each end for the half of the knob that stands out there.
    track.element().setAnchors(at::left, at::right).setExtraSize({-knob, thickness});
    const auto filling = shape(track, "Fill", Shape::Pill, accent).fill();
    setTone(*filling, Tone::Accent);
    const auto handle = shape(track, "Handle", Shape::Knob, paper).size(knob, knob);
    shape(handle, "Dot", Shape::Disc, accent).size(14, 14);

    Slider& control = zone.add<Slider>();
    control.minValue = min;
    control.maxValue = max;
    control.fill = filling;
    control.knob = handle;
    control.setValue(value, Notify::No);
    return Widget(control);
}

Widget<ScrollBar> lever(Parent parent, std::string_view name, int steps) {
    const auto slot = shape(parent, name, Shape::GlassPad, paper).size(76, smallestTarget * static_cast<float>(steps));
    slot->catchesPointer = true;
    const auto handle = raised(area(slot, "Track").fill(Margins::all(smallGap)), "Handle", Tone::Accent).fill();
    icon(handle, icons::menu, 28).at(at::center, {0, lip / 2});

    ScrollBar& control = slot.add<ScrollBar>();
    control.vertical = true;
    control.steps = steps;
    // The handle takes one step's share of the track, a third of it with three steps. `steps` must
    // be at least 1.
    control.size = 1 / static_cast<float>(steps);
    control.knob = handle;
    control.setValue(0);
    return Widget(control);
}

Widget<InputField> inputField(Parent parent, std::string_view name, std::string_view placeholder, int limit) {
    const auto rim = shape(parent, name, Shape::Rounded, rgb(0xb9c6de)).size(360, controlHeight);
    rim->catchesPointer = true;
    const auto inside = shape(rim, "Inside", Shape::Rounded, paper).fill(Margins::all(2));
    // Brings the corner radius from 14 down to 12, the rim's own less the margin of 2, so the rim
    // stays equally wide around the corners.
    inside->density *= 14.f / 12;
    icon(inside, icons::edit, 26).color(mutedInk).at(at::right, {gap, 0});
    // Shared by the words and the placeholder, so that both start at the same place. The right
    // side clears the icon, which takes up 16 + 26 = 42 units, by 10 more.
    const Margins line{.left = 18, .right = 52};
    const auto words = parts::oneLine(inside, "", Font::Bold, 26).align(at::left).fill(line);

    InputField& field = rim.add<InputField>();
    field.characterLimit = limit;
    field.label = words;
    field.placeholder = note(inside, placeholder).named("Placeholder").textSize(24).align(at::left).fill(line);
    field.caret = shape(words, "Caret", Shape::Pill, accent).size(3, 32).at(at::left).hidden();
    return Widget(field);
}

Widget<Joystick> joystick(Parent parent, std::string_view name) {
    constexpr Vec2 up{0, 1}, right{1, 0};
    const auto base = shape(parent, name, Shape::GlassDisc, paper.withAlpha(0.75f)).size(200, 200);
    base->catchesPointer = true;
    // The top and bottom sides have an x of 0.5 and their arrows are moved in vertically; the
    // other two are moved in sideways.
    for (const auto& [glyph, side] : {std::pair{icons::collapse, at::top},
                                      {icons::expand, at::bottom},
                                      {icons::previous, at::left},
                                      {icons::next, at::right}})
        icon(base, glyph, 32).color(paper.withAlpha(0.7f)).at(side, side.x == 0.5f ? 12.f * up : 12.f * right);
    const auto handle = shape(base, "Handle", Shape::Disc, paper).size(88, 88);
    setTone(*handle, Tone::Light);
    setTone(*shape(handle, "Dot", Shape::Disc, accent).size(30, 30), Tone::Accent);
    parts::keyCap(base, "WASD").at(at::topRight, {-6, 4});

    base.add<Shortcut>().bindings = {{Key::W, up},  {Key::S, -up},    {Key::A, -right},    {Key::D, right},
                                     {Key::Up, up}, {Key::Down, -up}, {Key::Left, -right}, {Key::Right, right}};
    Joystick& stick = base.add<Joystick>();
    stick.knob = handle;
    return Widget(stick);
}

Widget<LookPad> lookPad(Parent parent, std::string_view name) {
    return Widget(parts::target(parent, name, {}).fill().add<LookPad>());
}

} // namespace korvanta::ui
