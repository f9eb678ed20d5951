#pragma once

#include "content/screens/theme.h"

// What the theme's widgets are put together from.
namespace korvanta::ui::parts {

/// Gives the object a Layout, and lets it take the size of its content.
Layout& arrange(Object& object, Layout::Kind kind, float spacing, Margins padding = {});
Widget<Text> lettering(Parent parent, std::string_view text, Font font, float size);
/// Lettering that stays on one line, and shrinks where there is too little room.
Widget<Text> oneLine(Parent parent, std::string_view text, Font font, float size);
/// An unseen rectangle that catches the pointer.
Widget<Image> target(Parent parent, std::string_view name, Vec2 size);
/// A small picture of a key.
Widget<Image> keyCap(Parent parent, std::string_view text);

} // namespace korvanta::ui::parts
