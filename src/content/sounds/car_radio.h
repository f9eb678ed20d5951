#pragma once

#include "content/screens/widget.h"

namespace korvanta::vehicles {
class radiomanager;
}

namespace korvanta::content {

/// The car radio on `holder`: a source heard the same everywhere, with the five stations and the alarm. Its button
/// comes from radioButton.
vehicles::radiomanager& buildRadio(Object& holder);

/// The round radio button, bound to `radio`: N changes the station. Its icon rests with it after each change.
ui::Widget<ui::Button> radioButton(ui::Parent parent, vehicles::radiomanager& radio);

} // namespace korvanta::content
