/*
 * Builds the pieces that show something without taking input: lettering, icons, shapes, bars and
 * rings. Text goes through lettering, which asks isOnLight once for its colour and shadow, so the
 * surface below must have its final colour by then. Images go through shape, except in picture,
 * which is given a sprite. The widgets of chip, progressBar and progressRing pair an inner part,
 * as the main component, with the outer object, so the value is set through the one while the
 * other stands for the whole.
 */
#include "content/screens/parts.h"

namespace korvanta::ui {

using namespace style;

namespace {

Color trackColor(Parent parent) { return isOnLight(parent.object) ? well : glass.withAlpha(0.55f); }

/// A track with its filling, which is the main component.
Widget<Image> bar(Parent parent, std::string_view name, Tone tone) {
    const auto track = shape(parent, name, Shape::Pill, trackColor(parent)).size(280, 18);
    const auto filling = shape(track, "Fill", Shape::Pill, accent).fill();
    setTone(*filling, tone);
    return {*filling, track.object(), track.object()};
}

} // namespace

Widget<Text> parts::lettering(Parent parent, std::string_view text, Font font, float size) {
    Element& element = *area(parent, text.empty() ? "Text" : text).size(0, 0);
    element.hugsWidth = element.hugsHeight = true;
    const bool dark = isOnLight(parent.object);
    Text& words = element.object().add<Text>();
    words.text = text;
    words.font = font;
    words.size = size;
    // The lower limit never exceeds the size asked for: lettering of 46 may shrink to 18, while
    // lettering of 14 stays at 14.
    words.smallestSize = std::min(size, smallestText);
    words.color = dark ? ink : paper;
    words.shadow = dark ? colors::clear : textShadow;
    return Widget(words);
}

Widget<Text> parts::oneLine(Parent parent, std::string_view text, Font font, float size) {
    const auto words = lettering(parent, text, font, size).named("Label");
    words->wraps = false;
    return words;
}

Widget<Image> parts::keyCap(Parent parent, std::string_view text) {
    const auto cap = shape(parent, "Key hint", Shape::Rounded, ink.withAlpha(0.92f)).size(30, 28);
    // Twice the density halves the painted corner radius, from 14 to 7, to suit a cap only 28
    // high.
    cap->density *= 2;
    arrange(cap.object(), Layout::Kind::Row, 0, Margins::sides(7, 0));
    oneLine(cap, text, Font::Condensed, smallestKeyHint)->decorative = true;
    return cap;
}

Widget<Text> title(Parent parent, std::string_view text) {
    return parts::lettering(parent, text, Font::BlackItalic, 46);
}

Widget<Text> heading(Parent parent, std::string_view text) { return parts::lettering(parent, text, Font::Black, 28); }

Widget<Text> label(Parent parent, std::string_view text) { return parts::lettering(parent, text, Font::Medium, 24); }

Widget<Text> note(Parent parent, std::string_view text) {
    // Only the colour is replaced. The shadow that lettering chose still fits, as both ask about
    // the same parent.
    return parts::lettering(parent, text, Font::Medium, 20).color(isOnLight(parent.object) ? mutedInk : rgb(0xdbe6fa));
}

Widget<Text> icon(Parent parent, Icon glyph, float size) {
    const auto mark = parts::lettering(parent, glyph, Font::Icons, size).named("Icon").size(size, size);
    mark->decorative = true;
    // Lifts the lower limit that lettering has set for words, so a glyph may be drawn smaller than
    // that.
    mark->smallestSize = 0;
    mark->shadow.a /= 2;
    return mark;
}

Widget<Text> chip(Parent parent, Icon glyph, std::string_view text, Color iconColor) {
    const auto pill = shape(parent, "Chip", Shape::Pill, isOnLight(parent.object) ? navy : glass).size(0, 52).compact();
    // Without an icon the left padding grows from 10 to 20, to match the right.
    parts::arrange(pill.object(), Layout::Kind::Row, smallGap, {.left = glyph.empty() ? 20.f : 10.f, .right = 20});
    if (!glyph.empty()) icon(pill, glyph, 34).color(iconColor);
    return {*parts::oneLine(pill, text, Font::Black, 26), pill.object(), pill.object()};
}

Widget<Image> picture(Parent parent, std::string_view name, Sprite sprite, Vec2 size) {
    Image& image = area(parent, name).size(size.x, size.y).add<Image>();
    image.sprite = std::move(sprite);
    image.keepsAspect = true;
    return Widget(image);
}

Widget<Image> shape(Parent parent, std::string_view name, Shape outline, Color color) {
    Image& image = area(parent, name).add<Image>();
    // Sets the sprite, density, bleed and colour together, so a caller's own density or tone has
    // to be applied to the returned image, afterwards.
    setShape(image, outline, color);
    return Widget(image);
}

Widget<Image> progressBar(Parent parent, std::string_view name, float amount, Tone tone) {
    const auto made = bar(parent, name, tone);
    made->fill = Image::Fill::FromLeft;
    made->fillAmount = amount;
    return made;
}

Widget<Image> progressRing(Parent parent, std::string_view name, float amount, float diameter) {
    const auto track = shape(parent, name, Shape::Ring, trackColor(parent)).size(diameter, diameter).compact();
    const auto filling = shape(track, "Fill", Shape::Ring, accent).fill();
    setTone(*filling, Tone::Accent);
    filling->fill = Image::Fill::Clockwise;
    filling->fillAmount = amount;
    return {*filling, track.object(), track.object()};
}

Widget<Slider> gauge(Parent parent, std::string_view name, Tone tone) {
    const auto made = bar(parent, name, tone);
    Slider& value = made.add<Slider>();
    // `dims` is off as well, so that a bar which takes no input is not shown faded like a disabled
    // control.
    value.interactable = value.dims = false;
    value.fill = made->get<Element>();
    // Starts at 1, set only once the slider has the filling that shows it.
    value.setValue(1);
    return Widget(value);
}

} // namespace korvanta::ui
